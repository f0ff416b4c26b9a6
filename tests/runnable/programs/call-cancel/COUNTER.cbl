       IDENTIFICATION DIVISION.
       PROGRAM-ID. COUNTER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS             PIC 9(2) VALUE 0.
       LINKAGE SECTION.
       01  LK-TAG            PIC X.
       01  LK-TOTAL          PIC 9(3).
       PROCEDURE DIVISION USING LK-TOTAL
                                LK-TAG.
           ADD 1 TO CALLS
           ADD CALLS TO LK-TOTAL
           DISPLAY 'CALL ' LK-TAG ' NUMBER ' CALLS ' TOTAL ' LK-TOTAL
           GOBACK.
