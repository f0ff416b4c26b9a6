       IDENTIFICATION DIVISION.
       PROGRAM-ID. MERGEREG.
      * MERGE of two ordered files: equal keys come from the files in
      * the order USING names them; one run to a file, one through an
      * OUTPUT PROCEDURE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT EAST-FILE ASSIGN TO 'east.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT WEST-FILE ASSIGN TO 'west.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT ALL-FILE ASSIGN TO 'all.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT MERGE-WORK ASSIGN TO 'MRGWORK'.
       DATA DIVISION.
       FILE SECTION.
       FD  EAST-FILE.
       01  EAST-REC              PIC X(8).
       FD  WEST-FILE.
       01  WEST-REC              PIC X(8).
       FD  ALL-FILE.
       01  ALL-REC               PIC X(8).
       SD  MERGE-WORK.
       01  MERGE-REC.
           05 MR-NUMBER          PIC 9(3).
           05 MR-REGION          PIC X(5).
       WORKING-STORAGE SECTION.
       01  WS-EOF                PIC X VALUE 'N'.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MERGE MERGE-WORK ON ASCENDING KEY MR-NUMBER
               USING EAST-FILE WEST-FILE
               GIVING ALL-FILE.
           MERGE MERGE-WORK ON ASCENDING KEY MR-NUMBER
               USING WEST-FILE EAST-FILE
               OUTPUT PROCEDURE IS LIST-MERGED.
           STOP RUN.
       LIST-MERGED.
           PERFORM UNTIL WS-EOF = 'Y'
               RETURN MERGE-WORK
                   AT END MOVE 'Y' TO WS-EOF
                   NOT AT END DISPLAY MR-REGION MR-NUMBER
               END-RETURN
           END-PERFORM.
