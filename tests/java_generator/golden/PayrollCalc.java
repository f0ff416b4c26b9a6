package com.migrated;

// TODO: Add CICS service interface imports
import com.migrated.io.CustomerFileHandler;
import com.migrated.io.MasterFileHandler;
import com.migrated.model.WsRec;
import java.math.BigDecimal;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.SQLException;
import java.util.ArrayList;
import java.util.List;
import java.util.Scanner;

/**
 * Main class migrated from COBOL program: PAYROLL-CALC
 */
public class PayrollCalc {

    /** JDBC connection for embedded SQL */
    // COBOL: EXEC-SQL-CONNECTION
    private Connection connection;
    /** SQLCODE return value */
    // COBOL: SQLCODE
    private int sqlCode = 0;
    // COBOL: WS-COUNT PIC 9(4)
    private int wsCount = 0;
    // COBOL: WS-RATE PIC S9(5)V99
    private BigDecimal wsRate = new BigDecimal("1.25");
    // COBOL: WS-REC
    private WsRec wsRec = new WsRec();
    // COBOL: WS-STATUS PIC X
    private String wsStatus = "A";
    // COBOL: WS-ITEMS PIC 9(5)
    private List<Integer> wsItems = new ArrayList<>();
    // COBOL: LS-TOTAL PIC 9(12)
    private long lsTotal = 123;
    private CustomerFileHandler customerFileHandler = new CustomerFileHandler();
    private MasterFileHandler masterFileHandler = new MasterFileHandler();

    public PayrollCalc() {
        this.sqlCode = 0;
        this.wsCount = 0;
        this.wsRate = new BigDecimal("1.25");
        this.wsRec = new WsRec();
        this.wsStatus = "A";
        this.wsItems = new ArrayList<>();
        this.lsTotal = 123;
        this.customerFileHandler = new CustomerFileHandler();
        this.masterFileHandler = new MasterFileHandler();
    }

    /**
     * Migrated from COBOL paragraph: MAIN-PARA
     */
    public void mainPara() {
        // TODO: PERFORM CUST-READ
        // TODO: STOP RUN
    }

    /**
     * Migrated from COBOL paragraph: CUST-READ
     */
    public void custRead() {
        // TODO: READ CUSTOMER-FILE
    }

    /**
     * Migrated from COBOL paragraph: CUST-WRITE
     */
    public void custWrite() {
        // TODO: Implement method body
    }

    /**
     * Migrated from COBOL paragraph: CUST-CLOSE
     */
    public void custClose() {
        // TODO: CLOSE CUSTOMER-FILE
    }

    public static void main(String[] args) {
        PayrollCalc program = new PayrollCalc();
        program.mainPara();
    }

}