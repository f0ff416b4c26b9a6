       IDENTIFICATION DIVISION.
       PROGRAM-ID. VARREC.
      * Variable-length records: a file whose FD has records of two
      * sizes, and one with RECORD VARYING ... DEPENDING ON; written,
      * then read back with the length each record had.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT TWO-SIZES ASSIGN TO 'TWOSIZES.DAT'
               FILE STATUS IS WS-FS.
           SELECT VARYING-FILE ASSIGN TO 'VARYING.DAT'
               FILE STATUS IS WS-FS.
           SELECT TEXT-FILE ASSIGN TO 'VARYING.TXT'
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  TWO-SIZES.
       01  HEADER-REC.
           05 HDR-TYPE           PIC X.
           05 HDR-DATE           PIC 9(8).
       01  DETAIL-REC.
           05 DET-TYPE           PIC X.
           05 DET-AMOUNT         PIC 9(5)V99.
           05 DET-NOTE           PIC X(12).
       FD  VARYING-FILE
           RECORD IS VARYING IN SIZE FROM 2 TO 30 CHARACTERS
           DEPENDING ON WS-LEN.
       01  VARYING-REC           PIC X(30).
       FD  TEXT-FILE
           RECORD VARYING FROM 1 TO 30 DEPENDING ON WS-TEXT-LEN.
       01  TEXT-REC              PIC X(30).
       WORKING-STORAGE SECTION.
       01  WS-FS                 PIC XX.
       01  WS-LEN                PIC 9(4) COMP.
       01  WS-TEXT-LEN           PIC 9(4).
       01  WS-I                  PIC 99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT TWO-SIZES.
           MOVE 'H' TO HDR-TYPE. MOVE 20240131 TO HDR-DATE.
           WRITE HEADER-REC.
           MOVE 'D' TO DET-TYPE. MOVE 123.45 TO DET-AMOUNT.
           MOVE 'FIRST DETAIL' TO DET-NOTE.
           WRITE DETAIL-REC.
           MOVE 'H' TO HDR-TYPE. MOVE 20240229 TO HDR-DATE.
           WRITE HEADER-REC.
           CLOSE TWO-SIZES.
           OPEN INPUT TWO-SIZES.
           PERFORM 4 TIMES
               MOVE ALL '*' TO DETAIL-REC
               READ TWO-SIZES
               DISPLAY WS-FS ' [' DETAIL-REC ']'
           END-PERFORM.
           CLOSE TWO-SIZES.
           OPEN OUTPUT VARYING-FILE TEXT-FILE.
           PERFORM VARYING WS-I FROM 1 BY 7 UNTIL WS-I > 30
               MOVE ALL 'ABCDEFGHIJ' TO VARYING-REC
               MOVE WS-I TO WS-LEN
               IF WS-LEN < 2 MOVE 2 TO WS-LEN END-IF
               WRITE VARYING-REC
               MOVE VARYING-REC TO TEXT-REC
               MOVE WS-LEN TO WS-TEXT-LEN
               WRITE TEXT-REC
           END-PERFORM.
           MOVE 40 TO WS-LEN.
           WRITE VARYING-REC.
           DISPLAY 'TOO LONG ' WS-FS.
           CLOSE VARYING-FILE TEXT-FILE.
           OPEN INPUT VARYING-FILE.
           MOVE SPACES TO VARYING-REC.
           PERFORM UNTIL WS-FS NOT = '00'
               READ VARYING-FILE
               IF WS-FS = '00'
                   DISPLAY WS-LEN ' ' VARYING-REC
               END-IF
           END-PERFORM.
           CLOSE VARYING-FILE.
           STOP RUN.
