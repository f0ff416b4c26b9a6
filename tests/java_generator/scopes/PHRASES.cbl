      * Conditional phrases of arithmetic, CALL and STRING.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PHRASES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-A                PIC 9(4).
       01  WS-B                PIC 9(4).
       01  WS-C                PIC 9(4).
       01  WS-R                PIC 9(4).
       01  WS-RC               PIC S9(4) COMP.
       01  WS-STATUS           PIC X.
       01  WS-TRUNC            PIC X.
       01  WS-FIRST            PIC X(10).
       01  WS-LAST             PIC X(10).
       01  WS-NAME             PIC X(21).
       PROCEDURE DIVISION.
       MAIN-PARA.
           ADD WS-A TO WS-B ON SIZE ERROR MOVE 'E' TO WS-STATUS END-ADD
           COMPUTE WS-C = WS-A * WS-B
               ON SIZE ERROR DISPLAY 'TOO BIG ' WS-C
               NOT ON SIZE ERROR PERFORM SHOW-C
           END-COMPUTE
           DIVIDE WS-A INTO WS-B GIVING WS-C REMAINDER WS-R
               SIZE ERROR MOVE 0 TO WS-C.
           CALL 'SUBPROG' USING WS-A WS-B RETURNING WS-RC
               ON EXCEPTION DISPLAY 'NO SUBPROG'
           END-CALL
           STRING WS-FIRST DELIMITED BY SPACE
                  ' ' DELIMITED BY SIZE
                  WS-LAST DELIMITED BY '  '
               INTO WS-NAME
               ON OVERFLOW MOVE 'Y' TO WS-TRUNC
           END-STRING
           STOP RUN RETURNING WS-RC.
       SHOW-C.
           DISPLAY WS-C.
