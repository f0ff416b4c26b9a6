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
    
        public String getWsCode() {
            return this.wsCode;
        }
    
        public void setWsCode(String wsCode) {
            this.wsCode = wsCode;
        }
    
        public BigDecimal getWsQty() {
            return this.wsQty;
        }
    
        public void setWsQty(BigDecimal wsQty) {
            this.wsQty = wsQty;
        }
    
        @Override
        public String toString() {
            return "WsDetail{" +
                "wsCode='" + wsCode + '\'' +
                ", wsQty=" + wsQty +
                "}'";
        }
    
    }

    public class WsPad {
    
    
        public WsPad() {
        }
    
        @Override
        public String toString() {
            return "WsPad{" +
                "}'";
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

    public String getWsName() {
        return this.wsName;
    }

    public void setWsName(String wsName) {
        this.wsName = wsName;
    }

    public BigDecimal getWsAmt() {
        return this.wsAmt;
    }

    public void setWsAmt(BigDecimal wsAmt) {
        this.wsAmt = wsAmt;
    }

    public List<WsDetail> getWsDetail() {
        return this.wsDetail;
    }

    public void setWsDetail(List<WsDetail> wsDetail) {
        this.wsDetail = wsDetail;
    }

    public WsPad getWsPad() {
        return this.wsPad;
    }

    public void setWsPad(WsPad wsPad) {
        this.wsPad = wsPad;
    }

    @Override
    public String toString() {
        return "WsRec{" +
            "wsName='" + wsName + '\'' +
            ", wsAmt=" + wsAmt +
            ", wsDetail=" + wsDetail +
            ", wsPad=" + wsPad +
            "}'";
    }

}