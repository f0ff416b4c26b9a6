      * A qualified name is one reference wherever it stands.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. QUALIFIED.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CUST-REC.
           05  CUST-NAME       PIC X(20).
           05  CUST-ADDR.
               10  CITY        PIC X(20).
       01  TOTALS.
           05  CNT             PIC 9(4).
       01  WS-A                PIC X(20).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE WS-A TO CUST-NAME OF CUST-REC.
           MOVE CITY OF CUST-ADDR OF CUST-REC TO WS-A.
           MOVE CITY IN CUST-ADDR TO CUST-NAME OF CUST-REC WS-A.
           ADD 1 TO CNT OF TOTALS.
           IF CNT OF TOTALS > 10
              AND CITY OF CUST-ADDR IN CUST-REC = SPACES
               DISPLAY CUST-NAME OF CUST-REC ' ' CNT IN TOTALS
           END-IF.
           GOBACK.
