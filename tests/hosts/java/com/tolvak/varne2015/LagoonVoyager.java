package com.tolvak.varne2015;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * A small stand-in for the Android activity that plays a newcomer's first purchase. It lacks most of the methods
 * that the game calls, and one of those it has throws: the game must carry on regardless.
 */
public final class LagoonVoyager {
    private static final LagoonVoyager INSTANCE = new LagoonVoyager();
    private static final int DOWN = 0, MOVE = 1, UP = 2;

    private final List<String[]> purchases = new ArrayList<>();
    private int exceptionsThrown;

    // What the game calls.

    public static Object myInstance() { return INSTANCE; }

    public boolean isReachable() { return true; }

    public void steupAlarmForSignGift(boolean on, String text) {
        ++exceptionsThrown;
        throw new IllegalStateException("no alarms here");
    }

    public void buyProduct(String id, int quantity, String extra, String total, String name, String description,
                           int method, String customer) {
        purchases.add(new String[] {id, total, description});
    }

    // What calls the game.

    static native void nativePrepare(String dataDirectory);
    static native void nativeInit(int width, int height);
    static native boolean nativeFrame(double seconds);
    static native boolean nativeHasEnded();
    static native void nativeTouch(int phase, int finger, float x, float y);
    static native boolean nativeWantsText();
    static native void nativeText(String text);
    static native void nativeAccelerometer(float x, float y);
    static native void nativeBackground();
    static native void nativeForeground();

    static native void passAndroidID(String id);
    static native void validateOrder(String orderId, int kind);
    static native void validateOrderUnicomApp(String payCode, String orderId, String tradeId, int kind);
    static native String loadBaseUrl();
    static native String loadParam(String key);
    static native boolean updateInWifiOnly();
    static native boolean needForceUpdate(String version);
    static native boolean trySilentUpdate(String version);
    static native void pauseGame();
    static native void resumeGame();
    static native boolean shouldExitApp();
    static native void pressedReturnKey();
    static native void purchaseFinishedTelecom(String id, String trade, String code, String platform);
    static native void purchaseFinishedHuaWei(String id, String trade, String code, String platform, String message);
    static native void didReceiveSkuDetails(String details);
    static native int getChannelCode();
    static native boolean isPassTelecomReview();
    static native boolean DEBUGLOGENABLED();
    static native void UnityAdsPlayOver(int kind);

    private static void play(int seconds) {
        for (int twelfth = 0; twelfth < seconds * 12; ++twelfth) nativeFrame(1.0 / 12);
    }

    private static void tap(int[] points, int index) {
        for (int phase : new int[] {DOWN, MOVE, UP}) nativeTouch(phase, 0, points[2 * index], points[2 * index + 1]);
        play(3);
    }

    /** Takes the data folder and four points: the first map, the gift's close button, the shop, a product. */
    public static void main(String[] arguments) {
        int[] points = Arrays.stream(arguments).skip(1).mapToInt(Integer::parseInt).toArray();
        System.loadLibrary("lagoonvoyager");
        nativePrepare(arguments[0]);
        passAndroidID("0123456789abcdef");
        nativeInit(1136, 640);
        play(7);
        nativeInit(1136, 640); // as after a lost drawing context
        for (int index = 0; index < 4; ++index) tap(points, index);

        assert INSTANCE.purchases.size() == 1 : "buyProduct was not called";
        String[] purchase = INSTANCE.purchases.get(0);
        assert purchase[1].equals("0.99") && purchase[2].startsWith("在商城中金钻页签下") : Arrays.toString(purchase);
        purchaseFinishedHuaWei(purchase[0], "交易1", "1", "huawei", null);
        SMSIAPListener.validateOrder(purchase[0], "交易2", "1", "sms");
        purchaseFinishedTelecom(purchase[0], "", "0", "telecom");
        play(1);

        assert loadParam("game_about_content").equals("礁湖🐟") && loadParam("钥匙🔑").equals("海");
        assert loadParam("\uD83D").equals("替") && loadParam("\uDC1F").equals("替") : "half a pair crossed";
        assert INSTANCE.exceptionsThrown > 0 : "the throwing method was never called";
        assert getChannelCode() == 10025 && shouldExitApp() && !DEBUGLOGENABLED() && loadBaseUrl().isEmpty();
        assert !needForceUpdate("1.0") && !trySilentUpdate("1.0") && !nativeWantsText() && !nativeHasEnded();

        // None of these has anything to act on; each must be there, and harmless.
        updateInWifiOnly();
        isPassTelecomReview();
        pressedReturnKey();
        pauseGame();
        resumeGame();
        didReceiveSkuDetails("not JSON");
        UnityAdsPlayOver(0);
        validateOrder("order", 1);
        validateOrderUnicomApp("code", "order", "trade", 1);
        MMIAPListener.validateOrderMM("code", "order", "trade", 1);
        nativeText("字");
        nativeAccelerometer(0.5f, 0);
        nativeBackground();
        assert !nativeFrame(1) : "a frame ran in the background";
        nativeForeground();
        play(1);
        nativeBackground();
    }
}
