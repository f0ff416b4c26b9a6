       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLER.
      * CANCEL resets a called program's storage; a program name held
      * in an item; ON EXCEPTION for a program that does not exist.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  PROG-NAME         PIC X(8) VALUE 'COUNTER'.
       01  TOTAL             PIC 9(3) VALUE 0.
       01  MISSING           PIC X    VALUE 'N'.
       PROCEDURE DIVISION.
           CALL 'COUNTER' USING TOTAL BY CONTENT 'A'
           CALL PROG-NAME USING BY REFERENCE TOTAL BY CONTENT 'B'
           CANCEL 'COUNTER'
           CALL 'COUNTER' USING TOTAL BY CONTENT 'C'
           CALL 'NOSUCHPG' USING TOTAL
               ON EXCEPTION MOVE 'Y' TO MISSING
               NOT ON EXCEPTION MOVE 'X' TO MISSING
           END-CALL
           DISPLAY 'MISSING ' MISSING
           DISPLAY 'TOTAL ' TOTAL
           STOP RUN.
