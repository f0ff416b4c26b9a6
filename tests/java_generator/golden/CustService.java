package com.migrated.service;

/**
 * Service class for related operations: CUST-*
 */
public class CustService {


    public CustService() {
    }

    /**
     * Migrated from: CUST-READ
     */
    public void custRead() {
        // TODO: READ CUSTOMER-FILE
    }

    /**
     * Migrated from: CUST-WRITE
     */
    public void custWrite() {
        // TODO: Implement method body
    }

    /**
     * Migrated from: CUST-CLOSE
     */
    public void custClose() {
        // TODO: CLOSE CUSTOMER-FILE
    }

}