       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECLFILE.
      * A USE AFTER ERROR procedure: it runs for the failures no
      * AT END / INVALID KEY phrase handles, and the program goes on.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO 'MISSING.DAT'
               FILE STATUS IS WS-FS.
           SELECT OUT-FILE ASSIGN TO 'OUT.DAT'
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC                PIC X(10).
       FD  OUT-FILE.
       01  OUT-REC               PIC X(10).
       WORKING-STORAGE SECTION.
       01  WS-FS                 PIC XX.
       01  WS-ERRORS             PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       DECLARATIVES.
       IN-ERROR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON IN-FILE.
       IN-ERROR-PARA.
           ADD 1 TO WS-ERRORS.
           DISPLAY 'ERROR ON IN-FILE: ' WS-FS.
       OUT-ERROR SECTION.
           USE AFTER ERROR PROCEDURE ON OUT-FILE.
       OUT-ERROR-PARA.
           DISPLAY 'ERROR ON OUT-FILE'.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-PARA.
           OPEN INPUT IN-FILE.
           READ IN-FILE AT END DISPLAY 'AT END PHRASE'.
           READ IN-FILE.
           OPEN OUTPUT OUT-FILE.
           MOVE 'WRITTEN' TO OUT-REC.
           WRITE OUT-REC.
           OPEN OUTPUT OUT-FILE.
           CLOSE OUT-FILE.
           CLOSE OUT-FILE.
           DISPLAY 'ERRORS ' WS-ERRORS.
           STOP RUN.
