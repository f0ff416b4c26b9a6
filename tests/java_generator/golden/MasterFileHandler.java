package com.migrated.io;

import java.io.*;
import java.nio.file.*;

public class MasterFileHandler {

    private String filePath;
    private String fileStatus = "00";

    public MasterFileHandler() {
        this.filePath = "";
        this.fileStatus = "00";
    }

    public void open(String mode) {
        // TODO: Implement method body
    }

    public void close() {
        // TODO: Implement method body
    }

    public String readRecord() {
        // TODO: Implement method body
    }

    public void writeRecord(String record) {
        // TODO: Implement method body
    }

    public String getFileStatus() {
        // TODO: Implement method body
    }

}