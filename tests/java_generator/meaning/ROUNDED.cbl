      * ROUNDED after a receiver belongs to that receiver.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ROUNDED.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-A                PIC 9(4)V99.
       01  WS-B                PIC 9(4)V99.
       01  WS-C                PIC 9(4).
       01  WS-Q                PIC 9(4).
       01  WS-R                PIC 9(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           ADD WS-A TO WS-B GIVING WS-C ROUNDED.
           MULTIPLY 2 BY WS-A ROUNDED.
           SUBTRACT 1 FROM WS-A ROUNDED WS-B.
           COMPUTE WS-C ROUNDED = WS-A + WS-B.
           COMPUTE WS-Q WS-R ROUNDED = WS-A / 3.
           DIVIDE WS-A INTO WS-B GIVING WS-Q ROUNDED REMAINDER WS-R.
           GOBACK.
