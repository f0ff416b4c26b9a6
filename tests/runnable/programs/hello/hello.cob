       IDENTIFICATION DIVISION.
       PROGRAM-ID. HELLO.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WS-NAME     PIC X(10) VALUE 'WORLD'.
       01 WS-COUNT    PIC 9(3)  VALUE 0.
       01 WS-TOTAL    PIC S9(5)V99 VALUE -12.5.
       01 WS-EDIT     PIC ZZ,ZZ9.99-.
       01 WS-TABLE.
          05 WS-ITEM  PIC 99 OCCURS 5 TIMES.
       01 I           PIC 9.
       01 WS-FLAG     PIC X VALUE 'N'.
          88 DONE     VALUE 'Y'.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY 'HELLO, ' WS-NAME.
           PERFORM ADD-ONE 3 TIMES.
           DISPLAY 'COUNT ' WS-COUNT.
           MOVE WS-TOTAL TO WS-EDIT.
           DISPLAY WS-TOTAL ' ' WS-EDIT.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
              COMPUTE WS-ITEM (I) = I * I + 1
           END-PERFORM.
           DISPLAY WS-TABLE.
           IF WS-COUNT = 3 AND WS-NAME NOT = SPACES
              DISPLAY 'THREE'
           ELSE
              DISPLAY 'NOT THREE'
           END-IF.
           SET DONE TO TRUE.
           IF DONE DISPLAY 'DONE' END-IF.
           EVALUATE WS-COUNT
              WHEN 1 THRU 2 DISPLAY 'LOW'
              WHEN 3 DISPLAY 'MID'
              WHEN OTHER DISPLAY 'HIGH'
           END-EVALUATE.
           GO TO END-PARA.
       SKIPPED.
           DISPLAY 'NOT HERE'.
       END-PARA.
           DIVIDE WS-COUNT INTO WS-TOTAL ROUNDED.
           DISPLAY WS-TOTAL.
           STOP RUN.
       ADD-ONE.
           ADD 1 TO WS-COUNT.
