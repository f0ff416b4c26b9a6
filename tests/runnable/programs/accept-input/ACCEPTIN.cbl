       IDENTIFICATION DIVISION.
       PROGRAM-ID. ACCEPTIN.
      * ACCEPT from standard input: a line per ACCEPT, cut to the
      * field, a number into a numeric item, then the end of input.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-LINE               PIC X(15).
       01  WS-NUMBER             PIC 9(4).
       PROCEDURE DIVISION.
           ACCEPT WS-LINE.
           DISPLAY '[' WS-LINE ']'.
           ACCEPT WS-LINE.
           DISPLAY '[' WS-LINE ']'.
           ACCEPT WS-NUMBER.
           DISPLAY WS-NUMBER.
           MOVE 'UNCHANGED' TO WS-LINE.
           ACCEPT WS-LINE.
           DISPLAY '[' WS-LINE ']'.
           STOP RUN.
