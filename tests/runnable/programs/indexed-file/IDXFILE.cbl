      *> An indexed customer file with an alternate key that allows
      *> duplicates: loaded out of order, listed by either key, read
      *> by key, changed, deleted, and positioned with START.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXFILE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT CUST-FILE ASSIGN TO 'CUST.IDX'
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS CUST-ID
               ALTERNATE RECORD KEY IS CUST-CITY WITH DUPLICATES
               FILE STATUS IS WS-FS.
           SELECT LIST-FILE ASSIGN TO 'LIST.TXT'
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  CUST-FILE.
       01  CUST-REC.
           05 CUST-ID            PIC X(4).
           05 CUST-CITY          PIC X(6).
           05 CUST-BAL           PIC S9(5)V99.
       FD  LIST-FILE.
       01  LIST-REC              PIC X(30).
       WORKING-STORAGE SECTION.
       01  WS-FS                 PIC XX.
       01  WS-DATA.
           05 FILLER PIC X(17) VALUE 'C300ROME  0001050'.
           05 FILLER PIC X(17) VALUE 'C100PARIS 0020000'.
           05 FILLER PIC X(17) VALUE 'C400OSLO  0000075'.
           05 FILLER PIC X(17) VALUE 'C200ROME  0000300'.
           05 FILLER PIC X(17) VALUE 'C500PARIS 0100000'.
           05 FILLER PIC X(17) VALUE 'C100LIMA  0000001'.
       01  WS-TABLE REDEFINES WS-DATA.
           05 WS-ENTRY PIC X(17) OCCURS 6 TIMES.
       01  WS-I                  PIC 9.
       01  WS-EOF                PIC X.
       01  WS-BAL-OUT            PIC -ZZ,ZZ9.99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT CUST-FILE LIST-FILE.
           PERFORM VARYING WS-I FROM 1 BY 1 UNTIL WS-I > 6
               MOVE WS-ENTRY (WS-I) TO CUST-REC
               WRITE CUST-REC
                   INVALID KEY DISPLAY 'DUPLICATE ' CUST-ID ' ' WS-FS
                   NOT INVALID KEY DISPLAY 'WRITTEN ' CUST-ID ' ' WS-FS
               END-WRITE
           END-PERFORM.
           CLOSE CUST-FILE.
           OPEN I-O CUST-FILE.
           PERFORM LIST-ALL.
           MOVE 'C200' TO CUST-ID.
           READ CUST-FILE KEY IS CUST-ID
               INVALID KEY DISPLAY 'NOT FOUND'
               NOT INVALID KEY DISPLAY 'FOUND ' CUST-REC.
           SUBTRACT 1000 FROM CUST-BAL.
           REWRITE CUST-REC.
           DISPLAY 'REWRITE ' WS-FS.
           MOVE 'C999' TO CUST-ID.
           READ CUST-FILE INVALID KEY DISPLAY 'NO C999 ' WS-FS.
           MOVE 'C400' TO CUST-ID.
           DELETE CUST-FILE RECORD.
           DISPLAY 'DELETE ' WS-FS.
           DELETE CUST-FILE INVALID KEY DISPLAY 'DELETE AGAIN ' WS-FS.
           MOVE 'PARIS' TO CUST-CITY.
           READ CUST-FILE KEY IS CUST-CITY.
           DISPLAY 'FIRST IN PARIS ' CUST-ID ' ' WS-FS.
           MOVE 'P' TO CUST-CITY.
           START CUST-FILE KEY IS NOT LESS THAN CUST-CITY.
           DISPLAY 'START CITY ' WS-FS.
           MOVE 'N' TO WS-EOF.
           PERFORM UNTIL WS-EOF = 'Y'
               READ CUST-FILE NEXT
                   AT END MOVE 'Y' TO WS-EOF
                   NOT AT END
                       MOVE CUST-BAL TO WS-BAL-OUT
                       DISPLAY CUST-CITY ' ' CUST-ID ' ' WS-BAL-OUT
               END-READ
           END-PERFORM.
           MOVE 'C250' TO CUST-ID.
           START CUST-FILE KEY > CUST-ID.
           READ CUST-FILE NEXT.
           DISPLAY 'AFTER C250 ' CUST-ID.
           CLOSE CUST-FILE LIST-FILE.
           STOP RUN.
       LIST-ALL.
           MOVE 'N' TO WS-EOF.
           PERFORM UNTIL WS-EOF = 'Y'
               READ CUST-FILE NEXT RECORD
                   AT END MOVE 'Y' TO WS-EOF
                   NOT AT END
                       MOVE CUST-REC TO LIST-REC
                       WRITE LIST-REC
               END-READ
           END-PERFORM.
