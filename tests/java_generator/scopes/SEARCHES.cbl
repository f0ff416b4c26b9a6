      * SEARCH and SEARCH ALL with AT END and WHEN branches.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEARCHES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-TABLE.
           05  WS-ENTRY        OCCURS 10 INDEXED BY WS-IDX.
               10  WS-KEY      PIC X(4).
                   88  KEY-EMPTY   VALUE SPACES.
               10  WS-VAL      PIC 9(5).
       01  WS-WANTED           PIC X(4).
       01  WS-MATCH            PIC X.
           88  KEY-MATCHES     VALUE 'Y'.
       01  WS-FOUND            PIC X.
       01  WS-RESULT           PIC 9(5).
       PROCEDURE DIVISION.
       MAIN-PARA.
           SET WS-IDX TO 1.
           SEARCH WS-ENTRY VARYING WS-IDX
               AT END MOVE 'N' TO WS-FOUND
               WHEN KEY-MATCHES
                   MOVE 'Y' TO WS-FOUND
               WHEN KEY-EMPTY
                   NEXT SENTENCE
           END-SEARCH.
           SEARCH ALL WS-ENTRY WHEN KEY-MATCHES
               MOVE WS-WANTED TO WS-RESULT.
           GOBACK.
