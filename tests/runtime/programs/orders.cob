      * A small order report: tables, edited totals, STRING, a PERFORM
      * range left by GO TO, a CALL BY REFERENCE and the exit status.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ORDERS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ORDER-TABLE.
          05 ORDER-LINE OCCURS 4 TIMES.
             10 ORDER-QTY   PIC 9(3).
             10 ORDER-PRICE PIC S9(5)V99 COMP-3.
       01 IDX           PIC 9(2) COMP.
       01 LINE-TOTAL    PIC S9(7)V99.
       01 GRAND-TOTAL   PIC S9(9)V99 VALUE 0.
       01 SHOWN-TOTAL   PIC $$$,$$$,$$9.99CR.
       01 MESSAGE-TEXT  PIC X(40) VALUE SPACES.
       01 TAX-RATE      PIC V999 VALUE .075.
       01 TAX           PIC S9(7)V99.
       01 FLAG          PIC X VALUE 'N'.
          88 LARGE-ORDER VALUE 'Y'.
       PROCEDURE DIVISION.
       MAIN-LINE.
           MOVE 2 TO ORDER-QTY (1)  MOVE 19.99 TO ORDER-PRICE (1)
           MOVE 1 TO ORDER-QTY (2)  MOVE -5.50 TO ORDER-PRICE (2)
           MOVE 10 TO ORDER-QTY (3) MOVE 123.45 TO ORDER-PRICE (3)
           MOVE 0 TO ORDER-QTY (4)  MOVE 0 TO ORDER-PRICE (4)
           PERFORM ADD-LINES THRU ADD-LINES-EXIT
           COMPUTE TAX ROUNDED = GRAND-TOTAL * TAX-RATE
           MOVE GRAND-TOTAL TO SHOWN-TOTAL
           STRING 'TOTAL ' DELIMITED BY SIZE
                  SHOWN-TOTAL DELIMITED BY SIZE
                  INTO MESSAGE-TEXT
           DISPLAY MESSAGE-TEXT
           DISPLAY 'TAX ' TAX ' ' GRAND-TOTAL
           IF LARGE-ORDER
               DISPLAY 'LARGE'
           END-IF
           CALL 'BUMPER' USING GRAND-TOTAL
           DISPLAY 'AFTER CALL ' GRAND-TOTAL
           MOVE 3 TO RETURN-CODE
           STOP RUN.
       ADD-LINES.
           MOVE 1 TO IDX.
       ADD-ONE.
           IF ORDER-QTY (IDX) = 0
               GO TO ADD-LINES-EXIT
           END-IF
           COMPUTE LINE-TOTAL = ORDER-QTY (IDX) * ORDER-PRICE (IDX)
           ADD LINE-TOTAL TO GRAND-TOTAL
           DISPLAY IDX ' ' ORDER-QTY (IDX) ' ' LINE-TOTAL
           IF LINE-TOTAL > 1000
               SET LARGE-ORDER TO TRUE
           END-IF
           ADD 1 TO IDX
           GO TO ADD-ONE.
       ADD-LINES-EXIT.
           EXIT.
