package com.vq.tolvan;

import com.vq.vorn.zv.App;

/** Lacks TaroLoginStatic on purpose. */
public class tolvan {
    public static String GetId() { return "device"; }
    public static void FQLoginStatic() { App.record("FQLoginStatic"); }
}
