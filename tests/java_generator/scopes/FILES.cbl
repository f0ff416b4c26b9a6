      * File verbs with their conditional phrases, with and without
      * scope terminators.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILES.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO 'IN.DAT'.
           SELECT MASTER-FILE ASSIGN TO 'MASTER.DAT'
               ORGANIZATION IS INDEXED
               RECORD KEY IS MS-KEY.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC              PIC X(80).
       FD  MASTER-FILE.
       01  MS-REC.
           05  MS-KEY          PIC X(8).
           05  MS-DATA         PIC X(72).
       WORKING-STORAGE SECTION.
       01  WS-EOF              PIC X VALUE 'N'.
           88  END-OF-INPUT    VALUE 'Y'.
       01  WS-COUNT            PIC 9(4) VALUE 0.
       01  WS-LINE             PIC X(80).
       01  WS-STATUS           PIC X.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT IN-FILE I-O MASTER-FILE.
           READ IN-FILE AT END MOVE 'Y' TO WS-EOF.
           PERFORM UNTIL END-OF-INPUT
               ADD 1 TO WS-COUNT
               READ IN-FILE INTO WS-LINE
                   AT END MOVE 'Y' TO WS-EOF
                   NOT AT END PERFORM CHECK-MASTER
               END-READ
           END-PERFORM.
           CLOSE IN-FILE MASTER-FILE.
           STOP RUN.
       CHECK-MASTER.
           MOVE WS-LINE TO MS-KEY.
           READ MASTER-FILE KEY IS MS-KEY
               INVALID KEY DISPLAY 'NEW ' MS-KEY
                           WRITE MS-REC FROM WS-LINE
                               INVALID KEY MOVE 'W' TO WS-STATUS
                           END-WRITE
               NOT INVALID KEY REWRITE MS-REC FROM WS-LINE
           END-READ.
           DELETE MASTER-FILE RECORD INVALID KEY MOVE 'D' TO WS-STATUS.
