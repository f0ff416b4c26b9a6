      * Sections, PERFORM THRU, GO TO DEPENDING ON, NEXT SENTENCE,
      * EXIT PARAGRAPH, abbreviated conditions and SIZE ERROR.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FLOW.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WS-N        PIC 9 VALUE 0.
       01 WS-SMALL    PIC 99 VALUE 95.
       01 WS-TRACE    PIC X(30) VALUE SPACES.
       01 WS-X        PIC S9(3) VALUE -7.
       PROCEDURE DIVISION.
       MAIN-SECTION SECTION.
       START-HERE.
           PERFORM STEP-A THRU STEP-C.
           PERFORM COUNTING.
           MOVE 2 TO WS-N.
           GO TO CHOICE-1 CHOICE-2 DEPENDING ON WS-N.
           DISPLAY 'FELL THROUGH'.
       CHOICE-1.
           DISPLAY 'CHOICE 1'.
       CHOICE-2.
           DISPLAY 'CHOICE 2'.
           IF WS-N = 1 OR 2 OR 3 AND WS-X NEGATIVE
               NEXT SENTENCE
           ELSE
               DISPLAY 'NOT SKIPPED'.
           DISPLAY 'AFTER SENTENCE'.
           ADD 10 TO WS-SMALL
               ON SIZE ERROR DISPLAY 'SIZE ERROR ' WS-SMALL
               NOT ON SIZE ERROR DISPLAY 'NO ERROR'
           END-ADD.
           IF WS-X IS NOT GREATER THAN -8 OR WS-X < -6
               DISPLAY 'ABBREVIATED ' WS-X
           END-IF.
           STOP RUN.
       STEP-A.
           DISPLAY 'A'.
       STEP-B.
           DISPLAY 'B'.
           EXIT PARAGRAPH.
           DISPLAY 'NOT B'.
       STEP-C.
           DISPLAY 'C'.
       OTHER-SECTION SECTION.
       COUNTING.
           PERFORM 3 TIMES
               ADD 1 TO WS-N
           END-PERFORM.
           DISPLAY 'N ' WS-N.
