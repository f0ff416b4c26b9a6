      * The program starts after its declaratives.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECLS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO 'IN.DAT'
               FILE STATUS IS WS-FS.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC              PIC X(80).
       WORKING-STORAGE SECTION.
       01  WS-FS               PIC XX.
       PROCEDURE DIVISION.
       DECLARATIVES.
       IN-ERROR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON IN-FILE.
       IN-ERROR-PARA.
           DISPLAY 'I/O ERROR ' WS-FS.
       END DECLARATIVES.
       MAIN-LOGIC SECTION.
       START-UP.
           OPEN INPUT IN-FILE.
           GO      TO FINISH.
       FINISH.
           CLOSE IN-FILE.
           STOP RUN.
