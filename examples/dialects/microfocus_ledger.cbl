      $SET SOURCEFORMAT"FIXED" NOTRUNC
      ******************************************************************
      * LEDGPOST - posts the day's journal lines to the ledger totals.
      ******************************************************************
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LEDGPOST.

       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT JOURNAL-FILE ASSIGN TO "JOURNAL.DAT"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS WS-JOURNAL-STATUS.

       DATA DIVISION.
       FILE SECTION.
       FD  JOURNAL-FILE.
       01  JOURNAL-RECORD.
           05  JR-ACCOUNT             PIC 9(6).
           05  JR-AMOUNT              PIC S9(9)V99.
           05  JR-SIDE                PIC X.
               88  JR-DEBIT           VALUE "D".
               88  JR-CREDIT          VALUE "C".

       WORKING-STORAGE SECTION.
       01  WS-JOURNAL-STATUS          PIC XX.
           88  WS-JOURNAL-OK          VALUE "00".
           88  WS-JOURNAL-EOF         VALUE "10".
       01  WS-TOTALS.
           05  WS-DEBIT-TOTAL         PIC S9(11)V99 VALUE 0.
           05  WS-CREDIT-TOTAL        PIC S9(11)V99 VALUE 0.
           05  WS-LINE-COUNT          BINARY-LONG VALUE 0.
       01  WS-FLAGS.
           05  WS-TRACE-LEVEL         PIC X COMP-X VALUE 0.

       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT JOURNAL-FILE
           PERFORM POST-READ-LINE
           PERFORM POST-ONE-LINE UNTIL WS-JOURNAL-EOF
           PERFORM POST-REPORT-TOTALS
           CLOSE JOURNAL-FILE
           STOP RUN.

       POST-READ-LINE.
           READ JOURNAL-FILE
               AT END SET WS-JOURNAL-EOF TO TRUE
           END-READ.

       POST-ONE-LINE.
           ADD 1 TO WS-LINE-COUNT
           IF JR-DEBIT
               ADD JR-AMOUNT TO WS-DEBIT-TOTAL
           ELSE
               ADD JR-AMOUNT TO WS-CREDIT-TOTAL
           END-IF
           PERFORM POST-READ-LINE.

       POST-REPORT-TOTALS.
           DISPLAY "LINES POSTED: " WS-LINE-COUNT
           DISPLAY "DEBITS:       " WS-DEBIT-TOTAL
           DISPLAY "CREDITS:      " WS-CREDIT-TOTAL.
