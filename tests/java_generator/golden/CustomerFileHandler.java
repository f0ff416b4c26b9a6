package com.migrated.io;

import java.io.*;
import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.nio.file.*;

/**
 * File handler for COBOL file: CUSTOMER-FILE
 */
public class CustomerFileHandler {

    private String filePath;
    private String fileStatus = "00";
    private BufferedReader reader;
    private BufferedWriter writer;

    public CustomerFileHandler() {
        this.filePath = "";
        this.fileStatus = "00";
    }

    /**
     * Open the file (INPUT/OUTPUT/I-O/EXTEND)
     */
    public void open(String mode) {
        // TODO: Implement method body
    }

    /**
     * Close the file
     */
    public void close() {
        // TODO: Implement method body
    }

    /**
     * Read a record from the file
     */
    public String readRecord() {
        // TODO: Implement method body
    }

    /**
     * Write a record to the file
     */
    public void writeRecord(String record) {
        // TODO: Implement method body
    }

    /**
     * Get the file status code
     */
    public String getFileStatus() {
        // TODO: Implement method body
    }

}