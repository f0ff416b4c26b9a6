      * CICS commands with RESP and COMMAREA.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CICSRESP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-RESP             PIC S9(8) COMP.
       01  WS-RESP2            PIC S9(8) COMP.
       01  WS-COMM             PIC X(100).
       01  CUST-KEY            PIC X(8).
       01  CUST-REC            PIC X(200).
       PROCEDURE DIVISION.
       MAIN-PARA.
           EXEC CICS READ FILE('CUSTF') INTO(CUST-REC) RIDFLD(CUST-KEY)
                RESP(WS-RESP) RESP2(WS-RESP2)
           END-EXEC.
           IF WS-RESP > 0
              EXEC CICS XCTL PROGRAM('ERRPGM') COMMAREA(WS-COMM)
              END-EXEC
           END-IF.
           EXEC CICS RETURN TRANSID('CINQ') COMMAREA(WS-COMM)
                LENGTH(100)
           END-EXEC.
