      * In-line PERFORM in each of its forms, with EXIT PERFORM.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LOOPS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-I                PIC 9(3).
       01  WS-J                PIC 9(3).
       01  WS-N                PIC 9(3) VALUE 4.
       01  WS-TOTAL            PIC 9(7).
       01  WS-COUNT            PIC 9(7).
       01  WS-CODE             PIC 9.
       01  WS-DONE             PIC X.
           88  DONE            VALUE 'Y'.
       01  WS-SKIP             PIC X.
           88  SKIP-ENTRY      VALUE 'Y'.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING WS-I FROM 1 BY 1 UNTIL WS-I > 10
                   AFTER WS-J FROM 1 BY 1 UNTIL WS-J > 5
               ADD WS-I TO WS-TOTAL
           END-PERFORM
           PERFORM WITH TEST AFTER UNTIL DONE
               PERFORM READ-NEXT
           END-PERFORM
           PERFORM 3 TIMES
               PERFORM WS-N TIMES
                   ADD 1 TO WS-COUNT
               END-PERFORM
               PERFORM PRINT-LINE 2 TIMES
           END-PERFORM
           PERFORM UNTIL DONE
               PERFORM READ-NEXT
               IF SKIP-ENTRY EXIT PERFORM CYCLE END-IF
               EVALUATE WS-CODE
                   WHEN 9 EXIT PERFORM
               END-EVALUATE
               ADD WS-CODE TO WS-TOTAL
           END-PERFORM
           PERFORM
               MOVE 0 TO WS-COUNT
               IF WS-N < 1 EXIT PERFORM END-IF
               COMPUTE WS-COUNT = WS-TOTAL / WS-N
           END-PERFORM
           PERFORM VARYING WS-I FROM 1 BY 1 UNTIL WS-I > WS-N
               IF WS-TOTAL > 1000 EXIT PERFORM END-IF
               DISPLAY WS-I
           END-PERFORM.
           STOP RUN.
       READ-NEXT.
           MOVE 'Y' TO WS-DONE.
       PRINT-LINE.
           DISPLAY WS-COUNT.
