      *================================================================*
      * CUSTINQ - ONLINE CUSTOMER INQUIRY (PSEUDO-CONVERSATIONAL)      *
      * TRANSACTION CINQ.  READS THE CUSTOMER FILE BY KEY AND SHOWS    *
      * THE RECORD ON MAP CINQM1 OF MAPSET CINQMS.                     *
      *================================================================*
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CUSTINQ.
       AUTHOR. ONLINE SYSTEMS GROUP.
       DATE-WRITTEN. 2019-03-11.
       ENVIRONMENT DIVISION.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-RESP                  PIC S9(8) COMP.
       01  WS-RESP2                 PIC S9(8) COMP.
       01  WS-ABSTIME               PIC S9(15) COMP-3.
       01  WS-USERID                PIC X(8).
       01  WS-MESSAGE               PIC X(60).
       01  WS-CUST-KEY              PIC X(8).
       01  WS-COMMAREA.
           05  CA-STATE             PIC X.
               88  CA-FIRST-TIME    VALUE SPACE.
               88  CA-SHOWING       VALUE 'S'.
           05  CA-LAST-KEY          PIC X(8).
       01  CUST-RECORD.
           05  CUST-ID              PIC X(8).
           05  CUST-NAME            PIC X(30).
           05  CUST-CITY            PIC X(20).
           05  CUST-BALANCE         PIC S9(7)V99 COMP-3.
       01  CINQM1I.
           05  CUSTIDI              PIC X(8).
       01  CINQM1O.
           05  CUSTIDO              PIC X(8).
           05  NAMEO                PIC X(30).
           05  CITYO                PIC X(20).
           05  MSGO                 PIC X(60).
       LINKAGE SECTION.
       01  DFHCOMMAREA              PIC X(9).
       PROCEDURE DIVISION.
       MAIN-PARA.
           EXEC CICS HANDLE CONDITION
                NOTFND(CUSTOMER-NOT-FOUND)
                ERROR(GENERAL-ERROR)
           END-EXEC
           EXEC CICS HANDLE AID
                PF3(END-SESSION)
                CLEAR(END-SESSION)
           END-EXEC
           IF EIBCALEN = 0
               PERFORM SEND-EMPTY-MAP
           ELSE
               MOVE DFHCOMMAREA TO WS-COMMAREA
               PERFORM RECEIVE-AND-READ
           END-IF
           EXEC CICS RETURN
                TRANSID('CINQ')
                COMMAREA(WS-COMMAREA)
                LENGTH(9)
           END-EXEC.
       SEND-EMPTY-MAP.
           MOVE SPACES TO CINQM1O
           MOVE 'ENTER A CUSTOMER NUMBER' TO MSGO
           EXEC CICS SEND MAP('CINQM1')
                MAPSET('CINQMS')
                FROM(CINQM1O)
                ERASE
           END-EXEC.
       RECEIVE-AND-READ.
           EXEC CICS RECEIVE MAP('CINQM1')
                MAPSET('CINQMS')
                INTO(CINQM1I)
                RESP(WS-RESP)
           END-EXEC
           MOVE CUSTIDI TO WS-CUST-KEY
           EXEC CICS READ DATASET('CUSTMAS')
                INTO(CUST-RECORD)
                RIDFLD(WS-CUST-KEY)
                RESP(WS-RESP)
                RESP2(WS-RESP2)
           END-EXEC
           MOVE CUST-ID TO CUSTIDO
           MOVE CUST-NAME TO NAMEO
           MOVE CUST-CITY TO CITYO
           MOVE 'CUSTOMER FOUND' TO MSGO
           MOVE WS-CUST-KEY TO CA-LAST-KEY
           PERFORM WRITE-AUDIT
           EXEC CICS SEND MAP('CINQM1')
                MAPSET('CINQMS')
                FROM(CINQM1O)
                DATAONLY
           END-EXEC.
       WRITE-AUDIT.
           EXEC CICS ASKTIME ABSTIME(WS-ABSTIME) END-EXEC
           EXEC CICS ASSIGN USERID(WS-USERID) END-EXEC
           STRING WS-USERID ' ' WS-CUST-KEY DELIMITED BY SIZE
               INTO WS-MESSAGE
           EXEC CICS WRITEQ TS QUEUE('CINQAUDT')
                FROM(WS-MESSAGE)
                LENGTH(60)
           END-EXEC.
       CUSTOMER-NOT-FOUND.
           MOVE 'CUSTOMER NOT ON FILE' TO MSGO
           EXEC CICS SEND MAP('CINQM1')
                MAPSET('CINQMS')
                FROM(CINQM1O)
                DATAONLY
           END-EXEC
           EXEC CICS RETURN TRANSID('CINQ') COMMAREA(WS-COMMAREA)
           END-EXEC.
       GENERAL-ERROR.
           EXEC CICS SYNCPOINT ROLLBACK END-EXEC
           EXEC CICS ABEND ABCODE('CINQ') END-EXEC.
       END-SESSION.
           EXEC CICS SEND TEXT FROM(WS-MESSAGE) ERASE END-EXEC
           EXEC CICS XCTL PROGRAM('MAINMENU') END-EXEC.
