package com.migrated.model;

import java.math.BigDecimal;
import java.util.ArrayList;
import java.util.List;

/**
 * Data class migrated from COBOL group item: WS-REC
 */
public class WsRec {

    public class WsDetail {
    
        // COBOL: WS-CODE PIC X(4)
        private String wsCode;
        // COBOL: WS-QTY PIC 9(3)
        private BigDecimal wsQty;
    
        public WsDetail() {
            this.wsCode = "";
            this.wsQty = BigDecimal.ZERO;
        }
    
    }

    public class WsPad {
    
    
        public WsPad() {
        }
    
    }

    // COBOL: WS-NAME PIC X(10)
    private String wsName = "";
    // COBOL: WS-AMT PIC 9(5)V99
    private BigDecimal wsAmt;
    // COBOL: WS-DETAIL
    private List<WsDetail> wsDetail = new ArrayList<>();
    // COBOL: WS-PAD
    private WsPad wsPad;

    public WsRec() {
        this.wsName = "";
        this.wsAmt = BigDecimal.ZERO;
        this.wsDetail = new ArrayList<>();
    }

}