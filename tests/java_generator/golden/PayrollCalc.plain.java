package com.migrated;

// TODO: Add CICS service interface imports
import java.math.BigDecimal;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.SQLException;
import java.util.ArrayList;
import java.util.List;
import java.util.Scanner;

public class PayrollCalc {

    // COBOL: EXEC-SQL-CONNECTION
    private Connection connection;
    // COBOL: SQLCODE
    private int sqlCode = 0;
    // COBOL: WS-COUNT PIC 9(4)
    private int wsCount = 0;
    // COBOL: WS-RATE PIC S9(5)V99
    private BigDecimal wsRate = new BigDecimal("1.25");
    // COBOL: WS-NAME PIC X(10)
    private String wsName = "";
    // COBOL: WS-AMT PIC 9(5)V99
    private BigDecimal wsAmt;
    // COBOL: WS-CODE PIC X(4)
    private String wsCode;
    // COBOL: WS-QTY PIC 9(3)
    private BigDecimal wsQty;
    // COBOL: WS-STATUS PIC X
    private String wsStatus = "A";
    // COBOL: WS-ITEMS PIC 9(5)
    private List<Integer> wsItems = new ArrayList<>();
    // COBOL: LS-TOTAL PIC 9(12)
    private long lsTotal = 123;

    public PayrollCalc() {
        this.sqlCode = 0;
        this.wsCount = 0;
        this.wsRate = new BigDecimal("1.25");
        this.wsName = "";
        this.wsAmt = BigDecimal.ZERO;
        this.wsCode = "";
        this.wsQty = BigDecimal.ZERO;
        this.wsStatus = "A";
        this.wsItems = new ArrayList<>();
        this.lsTotal = 123;
    }

    public void mainPara() {
        // TODO: PERFORM CUST-READ
        // TODO: STOP RUN
    }

    public void custRead() {
        // TODO: READ CUSTOMER-FILE
    }

    public void custWrite() {
        // TODO: Implement method body
    }

    public void custClose() {
        // TODO: CLOSE CUSTOMER-FILE
    }

    public static void main(String[] args) {
        PayrollCalc program = new PayrollCalc();
        program.mainPara();
    }

}