package com.tolvak.varne2015;

final class MMIAPListener {
    static native void validateOrderMM(String payCode, String orderId, String tradeId, int kind);
}
