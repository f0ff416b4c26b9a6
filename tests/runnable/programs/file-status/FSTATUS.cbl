      * FILE STATUS after every kind of misuse, and how ASSIGN names
      * reach the file system: environment variables, a data item,
      * an OPTIONAL file that is not there.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FSTATUS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MAPPED-FILE ASSIGN TO OUTDD
               FILE STATUS IS WS-FS.
           SELECT NAMED-FILE ASSIGN TO WS-FILE-NAME
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS WS-FS.
           SELECT OPTIONAL MAYBE-FILE ASSIGN TO 'NOT-THERE.DAT'
               FILE STATUS IS WS-FS.
           SELECT MISSING-FILE ASSIGN TO 'ABSENT.DAT'
               FILE STATUS IS WS-FS.
           SELECT DOTTED-FILE ASSIGN TO 'PLAIN.OUT'
               FILE STATUS IS WS-FS.
           SELECT NODIR-FILE ASSIGN TO 'nodir/x.dat'
               FILE STATUS IS WS-FS.
       DATA DIVISION.
       FILE SECTION.
       FD  MAPPED-FILE.
       01  MAPPED-REC              PIC X(6).
       FD  NAMED-FILE.
       01  NAMED-REC               PIC X(6).
       FD  MAYBE-FILE.
       01  MAYBE-REC               PIC X(6).
       FD  MISSING-FILE.
       01  MISSING-REC             PIC X(6).
       FD  DOTTED-FILE.
       01  DOTTED-REC              PIC X(6).
       FD  NODIR-FILE.
       01  NODIR-REC               PIC X(6).
       WORKING-STORAGE SECTION.
       01  WS-FS                   PIC XX.
       01  WS-FILE-NAME            PIC X(20) VALUE 'named.txt'.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT MISSING-FILE.
           DISPLAY 'OPEN MISSING ' WS-FS.
           CLOSE MISSING-FILE.
           DISPLAY 'CLOSE NOT OPEN ' WS-FS.
           OPEN EXTEND MISSING-FILE.
           DISPLAY 'EXTEND MISSING ' WS-FS.
           OPEN I-O MISSING-FILE.
           DISPLAY 'I-O MISSING ' WS-FS.
           OPEN OUTPUT NODIR-FILE.
           DISPLAY 'OUTPUT IN NO FOLDER ' WS-FS.
           READ MISSING-FILE.
           DISPLAY 'READ NOT OPEN ' WS-FS.
           WRITE MISSING-REC.
           DISPLAY 'WRITE NOT OPEN ' WS-FS.
           OPEN INPUT MAYBE-FILE.
           DISPLAY 'OPEN OPTIONAL ' WS-FS.
           READ MAYBE-FILE AT END DISPLAY 'OPTIONAL AT END ' WS-FS.
           CLOSE MAYBE-FILE.
           OPEN OUTPUT MAPPED-FILE.
           DISPLAY 'OPEN MAPPED ' WS-FS.
           OPEN OUTPUT MAPPED-FILE.
           DISPLAY 'OPEN TWICE ' WS-FS.
           MOVE 'MAPPED' TO MAPPED-REC.
           WRITE MAPPED-REC.
           READ MAPPED-FILE.
           DISPLAY 'READ OUTPUT ' WS-FS.
           REWRITE MAPPED-REC.
           DISPLAY 'REWRITE OUTPUT ' WS-FS.
           CLOSE MAPPED-FILE.
           OPEN I-O MAPPED-FILE.
           REWRITE MAPPED-REC.
           DISPLAY 'REWRITE BEFORE READ ' WS-FS.
           READ MAPPED-FILE.
           MOVE 'CHANGE' TO MAPPED-REC.
           REWRITE MAPPED-REC.
           DISPLAY 'REWRITE ' WS-FS.
           WRITE MAPPED-REC.
           DISPLAY 'WRITE I-O ' WS-FS.
           CLOSE MAPPED-FILE.
           OPEN OUTPUT NAMED-FILE.
           MOVE 'NAMED' TO NAMED-REC.
           WRITE NAMED-REC.
           CLOSE NAMED-FILE.
           MOVE 'second.txt' TO WS-FILE-NAME.
           OPEN OUTPUT NAMED-FILE.
           WRITE NAMED-REC.
           CLOSE NAMED-FILE.
           DISPLAY 'NAMED ' WS-FS.
           OPEN OUTPUT DOTTED-FILE.
           MOVE 'DOTTED' TO DOTTED-REC.
           WRITE DOTTED-REC.
           CLOSE DOTTED-FILE.
           DISPLAY 'DOTTED ' WS-FS.
           STOP RUN.
