      * Two READs of a file, two STRINGs and two SQL statements in one
      * paragraph; sections whose statements stand under no paragraph.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DUPLICATES.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO 'IN.DAT'.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC              PIC X(80).
       WORKING-STORAGE SECTION.
       01  WS-A                PIC X(10).
       01  WS-B                PIC X(10).
       01  WS-OUT              PIC X(30).
       01  WS-EOF              PIC X.
       PROCEDURE DIVISION.
       MAIN-LOGIC SECTION.
           PERFORM READ-ALL.
           STOP RUN.
       READ-ALL SECTION.
           READ IN-FILE AT END MOVE 'Y' TO WS-EOF END-READ.
           IF WS-EOF NOT = 'Y'
               READ IN-FILE INTO WS-A END-READ
           END-IF.
           STRING WS-A DELIMITED BY SIZE INTO WS-OUT.
           STRING WS-B DELIMITED BY SIZE INTO WS-OUT.
           EXEC SQL
               SELECT NAME INTO :WS-A FROM CUST WHERE ID = :WS-B
           END-EXEC.
           EXEC SQL
               SELECT CITY INTO :WS-B FROM CUST WHERE ID = :WS-A
           END-EXEC.
