      ******************************************************************
      * FILEUTIL - housekeeping for the nightly extract folder.
      * Checks that the extract exists, copies it to the archive,
      * removes the work copy and pauses between retries using the
      * runtime library routines.
      ******************************************************************
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILEUTIL.
       AUTHOR. DATA-CENTRE-OPS.

       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RUN-LOG ASSIGN TO "fileutil.log"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS WS-LOG-STATUS.

       DATA DIVISION.
       FILE SECTION.
       FD  RUN-LOG.
       01  LOG-RECORD                 PIC X(120).

       WORKING-STORAGE SECTION.
       01  WS-LOG-STATUS              PIC XX.
       01  WS-PATHS.
           05  WS-EXTRACT-PATH        PIC X(80)
               VALUE "/data/extract/daily.dat".
           05  WS-ARCHIVE-PATH        PIC X(80)
               VALUE "/data/archive/daily.dat".
       01  WS-FILE-INFO.
           05  WS-FILE-SIZE           PIC X(8) COMP-X.
           05  WS-FILE-DATE           PIC X(4) COMP-X.
           05  WS-FILE-TIME           PIC X(4) COMP-X.
       01  WS-RESULT                  PIC S9(9) COMP-5.
           88  WS-CALL-OK             VALUE 0.
           88  WS-CALL-FAILED         VALUE 1 THRU 999999999.
       01  WS-RETRY-COUNT             PIC 9(2) VALUE 0.
       01  WS-SLEEP-NANOS             PIC 9(18) COMP-5
               VALUE 500000000.

       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN EXTEND RUN-LOG
           PERFORM FILE-CHECK-EXTRACT
           IF WS-CALL-OK
               PERFORM FILE-COPY-ARCHIVE
               PERFORM FILE-DELETE-WORK
           ELSE
               MOVE "EXTRACT MISSING" TO LOG-RECORD
               WRITE LOG-RECORD
           END-IF
           CLOSE RUN-LOG
           STOP RUN.

       FILE-CHECK-EXTRACT.
           PERFORM UNTIL WS-CALL-OK OR WS-RETRY-COUNT > 5
               CALL "CBL_CHECK_FILE_EXIST" USING WS-EXTRACT-PATH
                                                 WS-FILE-INFO
                   RETURNING WS-RESULT
               END-CALL
               IF WS-CALL-FAILED
                   ADD 1 TO WS-RETRY-COUNT
                   CALL "CBL_GC_NANOSLEEP" USING WS-SLEEP-NANOS
                   END-CALL
               END-IF
           END-PERFORM.

       FILE-COPY-ARCHIVE.
           CALL "CBL_COPY_FILE" USING WS-EXTRACT-PATH
                                      WS-ARCHIVE-PATH
               RETURNING WS-RESULT
           END-CALL
           MOVE "EXTRACT ARCHIVED" TO LOG-RECORD
           WRITE LOG-RECORD.

       FILE-DELETE-WORK.
           CALL "CBL_DELETE_FILE" USING WS-EXTRACT-PATH
               RETURNING WS-RESULT
           END-CALL
           MOVE "WORK COPY REMOVED" TO LOG-RECORD
           WRITE LOG-RECORD.
