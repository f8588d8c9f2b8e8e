package com.vq.vorn;

import com.vq.vorn.zv.App;

public class tolvan {
    public static void SetPayParam(String id, String token, String zone) { App.record("SetPayParam", id, token, zone); }
    public static void RechargeGold(int amount) { App.record("RechargeGold", amount); }
    public static void SaveGoods(String goods, String details) { App.record("SaveGoods", goods, details); }
}
