package com.vq.vorn.zv;

/** The part of the app that runs the game. */
public class Renderer {
    public static String getPackageFolder() { return System.getProperty("package"); }
    public static String getWritableFolder() { return System.getProperty("home"); }

    public native void nativeInit(int width, int height);
    public native boolean nativeRender(float seconds);
    public native void nativePause();
    public native void nativeResume();
    public native void ThreadLogin(int success, int platform, String account);
}
