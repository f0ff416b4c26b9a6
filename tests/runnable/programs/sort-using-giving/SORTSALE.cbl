       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTSALE.
      * SORT USING / GIVING over line sequential files: a major
      * alphanumeric key ascending, a signed numeric key descending,
      * records with equal keys in their input order.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SALES-IN ASSIGN TO 'sales.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT SALES-OUT ASSIGN TO 'sorted.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT SALES-SEQ ASSIGN TO 'sorted.dat'.
           SELECT SORT-WORK ASSIGN TO 'SORTWORK'.
       DATA DIVISION.
       FILE SECTION.
       FD  SALES-IN.
       01  IN-REC                PIC X(13).
       FD  SALES-OUT.
       01  OUT-REC               PIC X(13).
       FD  SALES-SEQ.
       01  SEQ-REC               PIC X(13).
       SD  SORT-WORK.
       01  SORT-REC.
           05 SR-REGION          PIC X.
           05 SR-WEEK            PIC 9(4).
           05 SR-AMOUNT          PIC S9(4) SIGN LEADING SEPARATE.
           05 SR-TAG             PIC X(3).
       PROCEDURE DIVISION.
           SORT SORT-WORK
               ON ASCENDING KEY SR-REGION
               ON DESCENDING KEY SR-AMOUNT
               ASCENDING SR-WEEK
               USING SALES-IN
               GIVING SALES-OUT SALES-SEQ.
           DISPLAY 'SORTED'.
           STOP RUN.
