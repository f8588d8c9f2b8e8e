package com.vq.tolvan;

public class FQPayClass {
    public native void OnPaxoCallBack(int result);
}
