package com.migrated.enums;

/**
 * Enum derived from COBOL 88-level conditions on: WS-STATUS
 */
public enum WsStatusType {
    STATUS_OK,
    STATUS_ERROR;
}