       IDENTIFICATION DIVISION.
       PROGRAM-ID. TEXTOPS.
      * STRING, UNSTRING and INSPECT with their optional phrases.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  LINE-IN          PIC X(40)
               VALUE 'ALPHA, BETA,,GAMMA;  DELTA'.
       01  W1               PIC X(8).
       01  W2               PIC X(8).
       01  W3               PIC X(8).
       01  W4               PIC X(3).
       01  D1               PIC X(2).
       01  D2               PIC X(2).
       01  C1               PIC 99.
       01  C2               PIC 99.
       01  PTR              PIC 99.
       01  TALLY-N          PIC 99 VALUE 0.
       01  OUT-LINE         PIC X(20).
       01  SHORT-OUT        PIC X(6).
       01  CNT              PIC 999.
       01  CNT2             PIC 999.
       01  WORD-A           PIC X(20) VALUE 'BANANA-SPLIT-BANANA'.
       PROCEDURE DIVISION.
           MOVE 1 TO PTR
           UNSTRING LINE-IN DELIMITED BY ',' OR ALL ' ' OR ';'
               INTO W1 DELIMITER IN D1 COUNT IN C1
                    W2 DELIMITER IN D2 COUNT IN C2
                    W3
               WITH POINTER PTR TALLYING IN TALLY-N
               ON OVERFLOW DISPLAY 'UNSTRING OVERFLOW'
               NOT ON OVERFLOW DISPLAY 'UNSTRING FITS'
           END-UNSTRING
           DISPLAY '[' W1 '][' D1 '][' C1 '][' W2 '][' D2 '][' C2 ']'
           DISPLAY '[' W3 '] ' PTR ' ' TALLY-N
           UNSTRING LINE-IN DELIMITED BY ','
               INTO W4
               ON OVERFLOW DISPLAY 'OVERFLOW ' W4
           END-UNSTRING
           MOVE SPACES TO OUT-LINE
           MOVE 3 TO PTR
           STRING 'AB' 'CD  ' DELIMITED BY SPACE
                  W1 DELIMITED BY SIZE
                  INTO OUT-LINE WITH POINTER PTR
           END-STRING
           DISPLAY '[' OUT-LINE '] ' PTR
           STRING 'TOO LONG TEXT' DELIMITED BY SIZE INTO SHORT-OUT
               ON OVERFLOW DISPLAY 'STRING OVERFLOW [' SHORT-OUT ']'
               NOT ON OVERFLOW DISPLAY 'NO OVERFLOW'
           END-STRING
           MOVE 0 TO CNT CNT2
           INSPECT WORD-A TALLYING CNT FOR ALL 'AN'
                               CNT2 FOR CHARACTERS BEFORE INITIAL '-'
           DISPLAY CNT ' ' CNT2
           MOVE 0 TO CNT
           INSPECT WORD-A TALLYING CNT FOR LEADING 'B'
           DISPLAY CNT
           INSPECT WORD-A REPLACING ALL 'A' BY 'o' AFTER INITIAL '-'
           DISPLAY WORD-A
           INSPECT WORD-A REPLACING FIRST 'B' BY 'b'
                                    LEADING 'b' BY 'x'
           DISPLAY WORD-A
           INSPECT WORD-A REPLACING CHARACTERS BY '*'
               BEFORE INITIAL 'N'
           DISPLAY WORD-A
           INSPECT WORD-A CONVERTING 'ABCNLPST-' TO 'abcnlpst_'
               AFTER INITIAL 'S'
           DISPLAY WORD-A
           STOP RUN.
