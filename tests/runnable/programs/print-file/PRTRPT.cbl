000100 IDENTIFICATION DIVISION.                                         PRTRPT
000200 PROGRAM-ID. PRTRPT.                                              PRTRPT
000300* A report written the way batch programs print: a record         PRTRPT
000400* sequential file with AFTER/BEFORE ADVANCING, page breaks and    PRTRPT
000500* a second run that extends it.                                   PRTRPT
000600 ENVIRONMENT DIVISION.                                            PRTRPT
000700 CONFIGURATION SECTION.                                           PRTRPT
000800 SPECIAL-NAMES.                                                   PRTRPT
000900     C01 IS TOP-OF-PAGE.                                          PRTRPT
001000 INPUT-OUTPUT SECTION.                                            PRTRPT
001100 FILE-CONTROL.                                                    PRTRPT
001200     SELECT PRINT-FILE ASSIGN TO PRINTOUT.                        PRTRPT
001300     SELECT LIST-FILE ASSIGN TO 'LISTING.TXT'                     PRTRPT
001400         ORGANIZATION IS LINE SEQUENTIAL.                         PRTRPT
001500 DATA DIVISION.                                                   PRTRPT
001600 FILE SECTION.                                                    PRTRPT
001700 FD  PRINT-FILE                                                   PRTRPT
001800     LABEL RECORDS ARE STANDARD.                                  PRTRPT
001900 01  PRINT-REC                   PIC X(40).                       PRTRPT
002000 FD  LIST-FILE.                                                   PRTRPT
002100 01  LIST-REC                    PIC X(30).                       PRTRPT
002200 WORKING-STORAGE SECTION.                                         PRTRPT
002300 01  HEADING-LINE.                                                PRTRPT
002400     02 FILLER                   PIC X(10) VALUE 'TEST'.          PRTRPT
002500     02 HEAD-PAGE                PIC Z9.                          PRTRPT
002600 01  DETAIL-LINE.                                                 PRTRPT
002700     02 FILLER                   PIC X     VALUE SPACE.           PRTRPT
002800     02 DET-NAME                 PIC X(12).                       PRTRPT
002900     02 DET-RESULT               PIC X(5).                        PRTRPT
003000 01  WS-COUNT                    PIC 99    VALUE ZERO.            PRTRPT
003100 01  WS-LINES                    PIC 9     VALUE 3.               PRTRPT
003200 PROCEDURE DIVISION.                                              PRTRPT
003300 MAIN-LINE.                                                       PRTRPT
003400     OPEN OUTPUT PRINT-FILE LIST-FILE.                            PRTRPT
003500     MOVE 1 TO HEAD-PAGE.                                         PRTRPT
003600     WRITE PRINT-REC FROM HEADING-LINE AFTER ADVANCING PAGE.      PRTRPT
003700     WRITE LIST-REC FROM HEADING-LINE AFTER ADVANCING PAGE.       PRTRPT
003800     PERFORM PRINT-DETAIL 4 TIMES.                                PRTRPT
003900     MOVE SPACES TO PRINT-REC LIST-REC.                           PRTRPT
004000     WRITE PRINT-REC AFTER ADVANCING 2 LINES.                     PRTRPT
004100     WRITE LIST-REC AFTER 2.                                      PRTRPT
004200     MOVE 2 TO HEAD-PAGE.                                         PRTRPT
004300     WRITE PRINT-REC FROM HEADING-LINE AFTER TOP-OF-PAGE.         PRTRPT
004400     WRITE LIST-REC FROM HEADING-LINE AFTER TOP-OF-PAGE.          PRTRPT
004500     MOVE 'OVERPRINT' TO PRINT-REC LIST-REC.                      PRTRPT
004600     WRITE PRINT-REC AFTER ADVANCING 0 LINES.                     PRTRPT
004700     WRITE LIST-REC AFTER ADVANCING 0 LINES.                      PRTRPT
004800     MOVE 'LAST BEFORE' TO PRINT-REC LIST-REC.                    PRTRPT
004900     WRITE PRINT-REC BEFORE ADVANCING WS-LINES LINES.             PRTRPT
005000     WRITE LIST-REC BEFORE ADVANCING WS-LINES LINES.              PRTRPT
005100     MOVE 'PLAIN' TO PRINT-REC LIST-REC.                          PRTRPT
005200     WRITE PRINT-REC.                                             PRTRPT
005300     WRITE LIST-REC.                                              PRTRPT
005400     CLOSE PRINT-FILE LIST-FILE.                                  PRTRPT
005500     OPEN EXTEND PRINT-FILE LIST-FILE.                            PRTRPT
005600     MOVE 'EXTENDED' TO PRINT-REC LIST-REC.                       PRTRPT
005700     WRITE PRINT-REC AFTER ADVANCING 1 LINE.                      PRTRPT
005800     WRITE LIST-REC AFTER ADVANCING 1 LINE.                       PRTRPT
005900     CLOSE PRINT-FILE LIST-FILE.                                  PRTRPT
006000     DISPLAY 'LINES PRINTED ' WS-COUNT.                           PRTRPT
006100     STOP RUN.                                                    PRTRPT
006200 PRINT-DETAIL.                                                    PRTRPT
006300     ADD 1 TO WS-COUNT.                                           PRTRPT
006400     MOVE 'DETAIL' TO DET-NAME.                                   PRTRPT
006500     MOVE WS-COUNT TO DET-RESULT.                                 PRTRPT
006600     WRITE PRINT-REC FROM DETAIL-LINE AFTER ADVANCING 1 LINE.     PRTRPT
006700     WRITE LIST-REC FROM DETAIL-LINE BEFORE ADVANCING 1 LINE.     PRTRPT
