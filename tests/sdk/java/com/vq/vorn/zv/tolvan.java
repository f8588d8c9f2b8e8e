package com.vq.vorn.zv;

public class tolvan {
    public static void ZVInitSDK() { throw new IllegalStateException("a channel that fails"); }
    public static void ZVLogin() { App.record("ZVLogin"); }
    public static void ZVLogoutStatic() { App.record("ZVLogoutStatic"); }
    public static void ZVExitStatic() { App.record("ZVExitStatic"); }
    public static void ZVPay(String id, String nick, float amount, int server) {
        App.record("ZVPay", id, nick, amount, server);
    }
    public static void ZVSdkSubmitExtendDataStatic(String id, String name, String level, int server, String zone) {
        App.record("ZVSdkSubmitExtendDataStatic", id, name, level, server, zone);
    }
    public static String getAndroidModel() { return "手机🗡"; }
    public static String getAndroidVersion() { return null; }
    public static String getUUID() { return "uuid"; }
}
