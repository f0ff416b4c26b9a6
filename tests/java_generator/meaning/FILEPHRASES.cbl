      * Each file opens in its own mode; lock and replacing phrases
      * name no item.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILEPHRASES.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO 'IN.DAT'.
           SELECT OUT-FILE ASSIGN TO 'OUT.DAT'.
           SELECT LOG-FILE ASSIGN TO 'LOG.DAT'.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC              PIC X(80).
       FD  OUT-FILE.
       01  OUT-REC             PIC X(80).
       FD  LOG-FILE.
       01  LOG-REC             PIC X(80).
       WORKING-STORAGE SECTION.
       01  WS-REC.
           05  WS-NUM          PIC 9(4).
           05  WS-TXT          PIC X(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT IN-FILE OUTPUT OUT-FILE EXTEND LOG-FILE.
           INITIALIZE WS-REC REPLACING NUMERIC DATA BY ZERO.
           INITIALIZE WS-REC.
           CLOSE IN-FILE OUT-FILE WITH LOCK.
           CLOSE LOG-FILE.
           GOBACK.
