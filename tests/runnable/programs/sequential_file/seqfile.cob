      * Writes a sequential file, reads it back to its end, and tallies.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQFILE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT DATA-FILE ASSIGN TO "SEQDATA"
               FILE STATUS IS WS-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  DATA-FILE.
       01  DATA-REC.
           05 REC-KEY   PIC 9(3).
           05 REC-NAME  PIC X(7).
       WORKING-STORAGE SECTION.
       01  WS-STATUS    PIC XX.
       01  WS-COUNT     PIC 9(3) VALUE ZERO.
       01  WS-EOF       PIC X VALUE 'N'.
           88 AT-EOF    VALUE 'Y'.
       PROCEDURE DIVISION.
           OPEN OUTPUT DATA-FILE.
           PERFORM VARYING WS-COUNT FROM 1 BY 1 UNTIL WS-COUNT > 3
               MOVE WS-COUNT TO REC-KEY
               MOVE "ITEM" TO REC-NAME
               WRITE DATA-REC
           END-PERFORM.
           CLOSE DATA-FILE.
           MOVE ZERO TO WS-COUNT.
           OPEN INPUT DATA-FILE.
           PERFORM UNTIL AT-EOF
               READ DATA-FILE
                   AT END SET AT-EOF TO TRUE
                   NOT AT END
                       ADD 1 TO WS-COUNT
                       DISPLAY REC-KEY " " REC-NAME " " WS-STATUS
               END-READ
           END-PERFORM.
           CLOSE DATA-FILE.
           DISPLAY "READ " WS-COUNT " STATUS " WS-STATUS.
           STOP RUN.
