package com.plexa.zvgamesdk;

public class ZVPlatform {
    public native void OnZVLoginCallBack(int code, String message, String session);
    public native void OnZVPayCallBack(String order, float amount);
    public native void OnZVExitGame();
    public native void OnZVContinueGame();
}
