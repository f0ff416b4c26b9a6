      * Stacked WHENs share their statements; a text subject is
      * compared by value.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALUATES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-CODE             PIC X.
       01  WS-N                PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           EVALUATE WS-N
               WHEN 1
               WHEN 2
                   DISPLAY 'LOW'
               WHEN 3
                   DISPLAY 'MID'
               WHEN OTHER
                   DISPLAY 'HIGH'
           END-EVALUATE.
           EVALUATE WS-CODE
               WHEN 'A' THRU 'C'
                   MOVE 1 TO WS-N
               WHEN 'X'
               WHEN 'Y'
                   MOVE 2 TO WS-N
               WHEN NOT SPACE
                   MOVE 3 TO WS-N
               WHEN OTHER
                   MOVE 0 TO WS-N
           END-EVALUATE.
           GOBACK.
