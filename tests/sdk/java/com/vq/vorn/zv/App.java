package com.vq.vorn.zv;

import com.plexa.zvgamesdk.ZVPlatform;
import com.vq.tolvan.FQPayClass;
import java.util.Arrays;
import java.util.concurrent.FutureTask;

/** Stands in for the phone's app, and does what the test tells it to. */
public class App {
    private static final Renderer renderer = new Renderer();
    private static final ZVPlatform channel = new ZVPlatform();
    private static final StringBuilder calls = new StringBuilder();

    public static void record(String method, Object... arguments) {
        calls.append(method).append(Arrays.toString(arguments)).append('\n');
    }

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static void start() {
        System.load(System.getProperty("library"));
        renderer.nativeInit(540, 960);
        renderer.nativeInit(1, 1);
    }

    public static String frame() { return renderer.nativeRender(1 / 60f) ? "running" : "ended"; }
    public static void pause() { renderer.nativePause(); }
    public static void resume() { renderer.nativeResume(); }

    public static void login() throws Exception { elsewhere(() -> channel.OnZVLoginCallBack(0, "", "会话🗡")); }
    public static void pay() throws Exception { elsewhere(() -> channel.OnZVPayCallBack("order", 6.5f)); }
    public static void socialLogin() throws Exception { elsewhere(() -> renderer.ThreadLogin(1, 2, "taro")); }
    public static void keepPlaying() throws Exception { elsewhere(channel::OnZVContinueGame); }
    public static void exit() throws Exception { elsewhere(channel::OnZVExitGame); }

    public static void answerWithNulls() throws Exception {
        elsewhere(() -> {
            channel.OnZVLoginCallBack(0, null, "session");
            channel.OnZVLoginCallBack(0, "", null);
            channel.OnZVPayCallBack(null, 1);
            renderer.ThreadLogin(1, 2, null);
            new FQPayClass().OnPaxoCallBack(-1);
        });
    }

    /** Runs the work on a thread of its own, waits for it, and passes on what it throws. */
    private static void elsewhere(Runnable work) throws Exception {
        FutureTask<Void> task = new FutureTask<>(work, null);
        new Thread(task).start();
        task.get();
    }
}
