       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOPERR.
      * A READ past the end with no AT END, no FILE STATUS and no USE
      * procedure stops the run: the status, the output so far and the
      * records already written must be those of cobc.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LOG-FILE ASSIGN TO 'LOG.TXT'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT IN-FILE ASSIGN TO 'LOG.TXT'
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  LOG-FILE.
       01  LOG-REC               PIC X(20).
       FD  IN-FILE.
       01  IN-REC                PIC X(20).
       PROCEDURE DIVISION.
           OPEN OUTPUT LOG-FILE.
           MOVE 'ONE' TO LOG-REC. WRITE LOG-REC.
           CLOSE LOG-FILE.
           OPEN INPUT IN-FILE EXTEND LOG-FILE.
           READ IN-FILE.
           DISPLAY 'READ ' IN-REC.
           MOVE 'TWO' TO LOG-REC. WRITE LOG-REC.
           READ IN-FILE.
           DISPLAY 'NOT REACHED'.
           STOP RUN.
