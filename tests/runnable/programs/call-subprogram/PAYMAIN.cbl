       IDENTIFICATION DIVISION.
       PROGRAM-ID. PAYMAIN.
      * CALL of a separately compiled program: BY REFERENCE items it
      * changes, BY CONTENT items it cannot, and its RETURN-CODE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-GROSS              PIC 9(5)V99 VALUE 1234.50.
       01  WS-TAX                PIC 9(5)V99 VALUE 0.
       01  WS-RATE               PIC V999    VALUE .200.
       01  WS-CALLS              PIC 9       VALUE 0.
       PROCEDURE DIVISION.
           PERFORM 2 TIMES
               CALL 'TAXCALC' USING BY REFERENCE WS-GROSS WS-TAX
                                    BY CONTENT WS-RATE
               ADD 1 TO WS-CALLS
               DISPLAY 'TAX ' WS-TAX ' RATE ' WS-RATE
                   ' RC ' RETURN-CODE
           END-PERFORM.
           MOVE 0 TO RETURN-CODE.
           STOP RUN.
