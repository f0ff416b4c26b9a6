      * EVALUATE with statements on the WHEN lines, nested EVALUATEs and
      * stacked WHENs.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALUATES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-CODE             PIC 9.
       01  WS-AMT              PIC 9(5).
       01  WS-TEXT             PIC X(10).
       01  WS-SIZE             PIC X(5).
       PROCEDURE DIVISION.
       MAIN-PARA.
           EVALUATE WS-CODE
               WHEN 1 MOVE 'A' TO WS-TEXT
               WHEN 2
                   EVALUATE TRUE
                       WHEN WS-AMT > 100 MOVE 'BIG' TO WS-SIZE
                       WHEN WS-AMT > 10
                       WHEN WS-AMT > 5 MOVE 'MID' TO WS-SIZE
                       WHEN OTHER MOVE 'SMALL' TO WS-SIZE
                   END-EVALUATE
                   DISPLAY WS-SIZE
               WHEN OTHER
                   DISPLAY 'CODE ' WS-CODE
           END-EVALUATE
           EVALUATE TRUE
               WHEN OTHER
                   MOVE SPACES TO WS-TEXT
           END-EVALUATE.
           GOBACK.
