      * CPU-bound loop of arithmetic, moves, subscripts and comparisons:
      * the runtime benchmark's COBOL side (runtime_bench.sh).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ARITHLOOP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 I          PIC 9(8) VALUE 0.
       01 X          PIC S9(7)V99 VALUE 0.
       01 TOTAL      PIC S9(15)V99 COMP-3 VALUE 0.
       01 Y          PIC 9(5) VALUE 0.
       01 TXT        PIC X(20) VALUE SPACES.
       01 Q          PIC 9(8) COMP VALUE 0.
       01 R          PIC 9(4) COMP VALUE 0.
       01 CNT        PIC 9(8) VALUE 0.
       01 EDITED     PIC ZZ,ZZZ,ZZ9.99-.
       01 TBL.
          05 ENTRY-AMT PIC S9(9)V99 OCCURS 100 TIMES.
       PROCEDURE DIVISION.
       MAIN-PARA.
           INITIALIZE TBL.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3000000
               COMPUTE X = I * 1.5 / 3
               ADD X TO TOTAL
               MOVE I TO Y
               MOVE Y TO TXT
               DIVIDE I BY 100 GIVING Q REMAINDER R
               ADD 1 TO R
               ADD X TO ENTRY-AMT (R)
               IF X > 1000
                   ADD 1 TO CNT
               END-IF
               MOVE X TO EDITED
           END-PERFORM.
           DISPLAY TOTAL ' ' CNT ' ' ENTRY-AMT (5) ' ' TXT ' ' EDITED.
           STOP RUN.
