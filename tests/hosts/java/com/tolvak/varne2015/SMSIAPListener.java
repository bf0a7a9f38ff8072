package com.tolvak.varne2015;

final class SMSIAPListener {
    static native void validateOrder(String productId, String tradeId, String code, String platform);
}
