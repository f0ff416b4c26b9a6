      * Sentences without scope terminators, as older programs write them.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SENTENCES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-A                PIC 9.
       01  WS-B                PIC X(10).
           88  WS-EMPTY        VALUE SPACES.
       01  WS-TEXT             PIC X(10).
       01  WS-COUNT            PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           IF WS-A > 1 MOVE 'ONE' TO WS-TEXT ADD 1 TO WS-COUNT
           ELSE MOVE 'OTHER' TO WS-TEXT.
           IF WS-A > 2
               DISPLAY 'TWO'
           ELSE IF WS-A > 3
               DISPLAY 'THREE'
           ELSE
               DISPLAY 'MANY' WS-A.
           IF WS-EMPTY NEXT SENTENCE
           ELSE MOVE WS-B TO WS-TEXT.
           MOVE 1 TO WS-A. MOVE 'X' TO WS-B. DISPLAY WS-A WS-B.
           PERFORM NEXT-PARA.
           STOP RUN.
       NEXT-PARA.
           IF WS-COUNT > 5
               DISPLAY 'MORE THAN FIVE'
               IF WS-COUNT > 9 MOVE 9 TO WS-COUNT.
           SUBTRACT 1 FROM WS-COUNT.
