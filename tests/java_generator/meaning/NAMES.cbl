      * One COBOL name gives one Java name in every statement.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NAMES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  I                   PIC 9(4).
       01  QTY                 PIC 9(4).
       01  TOTAL2              PIC 9(6).
       01  X                   PIC X.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3
               ADD I TO TOTAL2
           END-PERFORM.
           COMPUTE TOTAL2 = QTY * 2 + ZERO.
           COMPUTE TOTAL2 = QTY ** 2 - 1.5E-3.
           MOVE LOW-VALUES TO X.
           IF X = LOW-VALUES OR HIGH-VALUES
               MOVE ZERO TO QTY
           END-IF.
           IF QTY = ZEROS AND TOTAL2 NOT = QTY
               CONTINUE
           END-IF.
           GOBACK.
