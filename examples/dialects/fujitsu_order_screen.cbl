      ******************************************************************
      * ORDENTRY - order entry screen for the branch terminals.
      * Customer names are held in national (double-byte) fields.
      ******************************************************************
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ORDENTRY.

       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SOURCE-COMPUTER. PRIMERGY.
       OBJECT-COMPUTER. PRIMERGY.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-ORDER.
           05  WS-ORDER-NO            PIC 9(8).
           05  WS-CUST-NAME           PIC N(20).
           05  WS-ITEM-CODE           PIC X(10).
           05  WS-QUANTITY            PIC 9(5).
           05  WS-ORDER-STATUS        PIC X.
               88  ORDER-OPEN         VALUE "O".
               88  ORDER-SHIPPED      VALUE "S".
               88  ORDER-CANCELLED    VALUE "C".
       01  WS-ANSWER                  PIC X VALUE SPACE.

       SCREEN SECTION.
       01  ORDER-SCREEN.
           05  TITLE-LINE  LINE 1  COL 25 VALUE "ORDER ENTRY".
           05  NO-LABEL    LINE 3  COL 5  VALUE "ORDER NO".
           05  IN-ORDER-NO LINE 3  COL 20 PIC 9(8) TO WS-ORDER-NO.
           05  NAME-LABEL  LINE 5  COL 5  VALUE "CUSTOMER".
           05  IN-CUST     LINE 5  COL 20 PIC N(20) TO WS-CUST-NAME.
           05  ITEM-LABEL  LINE 7  COL 5  VALUE "ITEM".
           05  IN-ITEM     LINE 7  COL 20 PIC X(10) TO WS-ITEM-CODE.
           05  QTY-LABEL   LINE 9  COL 5  VALUE "QUANTITY".
           05  IN-QTY      LINE 9  COL 20 PIC 9(5) TO WS-QUANTITY.

       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM ORDER-ACCEPT
           PERFORM ORDER-CONFIRM
           PERFORM ORDER-FINISH
           STOP RUN.

       ORDER-ACCEPT.
           DISPLAY ORDER-SCREEN
           ACCEPT ORDER-SCREEN
           SET ORDER-OPEN TO TRUE.

       ORDER-CONFIRM.
           DISPLAY "CONFIRM ORDER (Y/N)?"
           ACCEPT WS-ANSWER
           IF WS-ANSWER = "Y"
               DISPLAY "ORDER " WS-ORDER-NO " ACCEPTED"
           ELSE
               SET ORDER-CANCELLED TO TRUE
           END-IF.

       ORDER-FINISH.
           IF ORDER-CANCELLED
               DISPLAY "ORDER CANCELLED"
           ELSE
               DISPLAY "ORDER SAVED"
           END-IF.
