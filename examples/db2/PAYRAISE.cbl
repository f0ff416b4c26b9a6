      *================================================================*
      * PAYRAISE - ANNUAL SALARY ADJUSTMENT, DB2 BATCH                  *
      * WALKS THE EMPLOYEES OF ONE DEPARTMENT WITH A CURSOR, RAISES    *
      * EACH SALARY BY THE RATE OF THE EMPLOYEE'S GRADE AND LOGS THE   *
      * CHANGE.  COMMITS EVERY 100 ROWS.                               *
      *================================================================*
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PAYRAISE.
       AUTHOR. PAYROLL BATCH TEAM.
       DATE-WRITTEN. 2018-11-02.
       ENVIRONMENT DIVISION.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
           EXEC SQL INCLUDE SQLCA END-EXEC.
       01  WS-DEPT                  PIC X(4) VALUE 'D100'.
       01  WS-EMP-ID                PIC 9(6).
       01  WS-EMP-NAME              PIC X(30).
       01  WS-GRADE                 PIC X(2).
       01  WS-SALARY                PIC S9(7)V99 COMP-3.
       01  WS-RATE                  PIC S9V9999 COMP-3.
       01  WS-NEW-SALARY            PIC S9(7)V99 COMP-3.
       01  WS-ROW-COUNT             PIC 9(7) VALUE 0.
       01  WS-SINCE-COMMIT          PIC 9(3) VALUE 0.
       01  WS-EOF                   PIC X VALUE 'N'.
           88  END-OF-EMPLOYEES     VALUE 'Y'.
       PROCEDURE DIVISION.
       MAIN-PARA.
           EXEC SQL
               DECLARE EMP_CURSOR CURSOR FOR
               SELECT EMP_ID, EMP_NAME, GRADE, SALARY
                 FROM EMPLOYEE
                WHERE DEPT_ID = :WS-DEPT
                ORDER BY EMP_ID
           END-EXEC
           EXEC SQL WHENEVER SQLERROR GO TO SQL-ERROR END-EXEC
           DISPLAY 'PAYRAISE STARTED FOR DEPARTMENT ' WS-DEPT
           PERFORM OPEN-CURSOR
           PERFORM PROCESS-EMPLOYEE UNTIL END-OF-EMPLOYEES
           PERFORM CLOSE-CURSOR
           EXEC SQL COMMIT WORK END-EXEC
           DISPLAY 'EMPLOYEES UPDATED: ' WS-ROW-COUNT
           STOP RUN.
       OPEN-CURSOR.
           EXEC SQL
               OPEN EMP_CURSOR USING :WS-DEPT
           END-EXEC.
       PROCESS-EMPLOYEE.
           EXEC SQL
               FETCH EMP_CURSOR
                INTO :WS-EMP-ID, :WS-EMP-NAME, :WS-GRADE, :WS-SALARY
           END-EXEC
           IF SQLCODE = 100
               MOVE 'Y' TO WS-EOF
           ELSE
               PERFORM RAISE-SALARY
           END-IF.
       RAISE-SALARY.
           EXEC SQL
               SELECT RATE
                 INTO :WS-RATE
                 FROM GRADE_RATE
                WHERE GRADE = :WS-GRADE
                  AND VALID_YEAR = YEAR(CURRENT DATE)
           END-EXEC
           COMPUTE WS-NEW-SALARY = WS-SALARY * (1 + WS-RATE)
           EXEC SQL
               UPDATE EMPLOYEE
                  SET SALARY = :WS-NEW-SALARY
                WHERE EMP_ID = :WS-EMP-ID
           END-EXEC
           EXEC SQL
               INSERT INTO SALARY_LOG (EMP_ID, OLD_SALARY, NEW_SALARY)
               VALUES (:WS-EMP-ID, :WS-SALARY, :WS-NEW-SALARY)
           END-EXEC
           ADD 1 TO WS-ROW-COUNT
           ADD 1 TO WS-SINCE-COMMIT
           IF WS-SINCE-COMMIT >= 100
               EXEC SQL COMMIT END-EXEC
               MOVE 0 TO WS-SINCE-COMMIT
           END-IF.
       CLOSE-CURSOR.
           EXEC SQL CLOSE EMP_CURSOR END-EXEC.
       SQL-ERROR.
           DISPLAY 'SQL ERROR, SQLCODE ' SQLCODE
           EXEC SQL ROLLBACK END-EXEC
           STOP RUN.
