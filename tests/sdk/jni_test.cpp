// Loads libgame.so into a real Java VM, with the classes of tests/sdk/java standing in for the app.
#include <gmock/gmock.h>

#include "core/game_app.h"
#include "core/settings.h"
#include "engine/director.h"
#include "engine/window.h"
#include "lib/files.h"
#include "sdk/jni_channel.h"
#include "sdk/share_sdk.h"
#include "temp_folder.h"

namespace {

// Starts a Java VM inside this process and calls static methods of the Java class App that take no
// arguments. Do is for methods without a result, Ask for those that return a text.
class JavaApp {
public:
    explicit JavaApp(const std::filesystem::path& home) {
        // Paths are built from the place of the test binary, so the working directory does not
        // matter.
        const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // With -Xcheck:jni the VM prints a line with WARNING when JNI is misused, and the test at
        // the end looks for that word.
        std::vector<std::string> texts = {"-Xcheck:jni",
                                          "-Xint",
                                          "-Xmx32m",
                                          "-XX:+UseSerialGC",
                                          "-XX:-UsePerfData",
                                          "-Djava.class.path=" + (bin / "../tests/java").string(),
                                          "-Dlibrary=" + (bin / "libgame.so").string(),
                                          "-Dpackage=" + (VQLib::ContentFolder() / "package").string(),
                                          "-Dhome=" + home.string()};
        std::vector<JavaVMOption> options;
        // Each option holds a bare pointer into its string, so texts must neither change nor go
        // away before JNI_CreateJavaVM has returned.
        for (std::string& text : texts) options.push_back({text.data()});
        JavaVMInitArgs arguments = {JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
            throw std::runtime_error("cannot start the Java VM");
        }
    }

    void Do(const char* method) { EXPECT_TRUE(Call(method, "()V")) << method; }
    std::string Ask(const char* method) { return Call(method, "()Ljava/lang/String;").value_or("no answer"); }

private:
    // Goes through the game's own JavaChannel, so calls made by the tests exercise it too. An
    // empty optional means the call failed.
    std::optional<std::string> Call(const char* method, const char* signature) {
        return JavaChannel(vm_).Call({"com/vq/vorn/zv/App", method, signature}, {});
    }

    JavaVM* vm_ = nullptr;
};

void CheckCallsToJava(JavaApp& app) {
    // Both failures must come back as false and leave no Java exception pending, since the calls
    // below use the same VM.
    EXPECT_FALSE(ZVInitSDK()) << "it throws";
    EXPECT_FALSE(TaroLogin()) << "it is missing";
    // The chain stops at the first failure, and the missing names then show in the list below. The
    // sword lies outside the 16-bit range and needs two Java chars; the stray byte FF is not UTF-8
    // and arrives as U+FFFD.
    EXPECT_TRUE(ZVSDKLogin() && ZVSDKLoginOut() && ZVCallReturnKey() && FQLogin() && ReChargeGold(6) &&
                ZVPay("id", "燕🗡\xFF", 6.5f, 2) && ZVSdkSubmitExtendData("7", "燕", "12", 2, "") &&
                SetPayParam("id", "token", "1") && SaveGoods("a", "b"));
    EXPECT_EQ(app.Ask("takeCalls"),
              "ZVLogin[]\nZVLogoutStatic[]\nZVExitStatic[]\nFQLoginStatic[]\nRechargeGold[6]\n"
              "ZVPay[id, 燕🗡\uFFFD, 6.5, 2]\nZVSdkSubmitExtendDataStatic[7, 燕, 12, 2, ]\n"
              "SetPayParam[id, token, 1]\nSaveGoods[a, b]\n");
    EXPECT_EQ(getDriverModel(), "手机🗡");
    EXPECT_EQ(getDriverOSVersion(), "");
    EXPECT_EQ(getUUID(), "uuid");
    EXPECT_EQ(getDeviceId(), "device");
}

// Each callback has returned on its own thread before `Do` does, and still shows nothing until the next frame.
void CheckCallbacks(JavaApp& app) {
    const VQObj::CVQShareSDK& sdk = g_pGame->GetShareSDK();
    // The tuple holds copies, so untouched stays as it was while the SDK's fields change.
    const auto state = [&] { return std::tuple(sdk.session_id, sdk.pay_order_id, sdk.pay_amount, sdk.GetPlatName()); };
    const auto untouched = state();
    app.Do("answerWithNulls");
    app.Ask("frame");
    for (const char* callback : {"login", "pay", "socialLogin"}) app.Do(callback);
    // Covers two things: the null answers changed nothing even after their frame, and the three
    // callbacks are still waiting for theirs.
    EXPECT_EQ(state(), untouched);

    app.Ask("frame");
    EXPECT_EQ(state(), std::tuple("会话🗡", "order", 6.5f, "taro"));
    EXPECT_EQ(sdk.GetPlatId(), VQMSG::EPLAT::kTaroWeb);
}

void CheckPauseAndExit(JavaApp& app) {
    // Pause and resume have taken effect by the time Do returns, whereas keepPlaying below needs
    // one more frame.
    app.Do("pause");
    EXPECT_FALSE(engine::director().isAnimating());
    app.Do("resume");
    EXPECT_TRUE(engine::director().isAnimating());

    g_pGame->GetShareSDK().OnAndroidReturnClick();
    app.Do("keepPlaying");
    EXPECT_FALSE(engine::director().isAnimating());
    EXPECT_EQ(app.Ask("frame"), "running");
    EXPECT_TRUE(engine::director().isAnimating());

    // Must come last: the frame after it ends the game and clears g_pGame, which the other checks
    // go through.
    app.Do("exit");
    EXPECT_EQ(app.Ask("frame"), "ended");
    EXPECT_EQ(g_pGame, nullptr);
}

void PlayInJava() {
    const test::TempFolder home;
    const engine::Window window("Java host", {540, 960});
    g_settings = {.login_address = "", .update_url = ""};
    JavaApp app(home.Path());

    // That is where the VM writes what -Xcheck:jni finds.
    testing::internal::CaptureStdout();
    app.Do("start");
    // EXPECT does not stop the function, hence the second test of the pointer before the checks
    // that use it.
    EXPECT_TRUE(g_pGame && g_pGame->HasStarted() && g_pGame->GetWidth() == 540);
    if (g_pGame) {
        CheckCallsToJava(app);
        CheckCallbacks(app);
        CheckPauseAndExit(app);
    }
    // EXPECT_EXIT matches against the child's stderr, so the captured VM output has to be moved
    // there to be searched.
    std::cerr << testing::internal::GetCapturedStdout();
}

// The test framework prints nothing in a child process.
[[noreturn]] void ExitWithFailures() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
    // Gives 1 if any check failed and 0 otherwise. _exit ends the process without running static
    // destructors or exit handlers while the VM is still alive.
    _exit(result.Failed());
}

// A process can hold only one VM and never gets rid of it, so this one has a process to itself.
TEST(JavaHost, RunsTheGameAndTalksToItBothWays) {
    // In this style the child runs the test binary afresh instead of going on from a bare fork,
    // which suits code that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("LC_ALL", "C.UTF-8", 1);
    // The comma runs both calls in the child. It must exit with 0, which means no failed check,
    // and its stderr must be free of WARNING.
    EXPECT_EXIT((PlayInJava(), ExitWithFailures()), testing::ExitedWithCode(0),
                testing::Not(testing::HasSubstr("WARNING")));
}

}  // namespace
