// The entry points of a Java host. Its class com.vq.vorn.zv.Renderer calls them on the thread that owns the GL context,
// and names the game's two folders through the static methods getPackageFolder and getWritableFolder.
#include "app/app_delegate.h"
#include "lib/log.h"
#include "sdk/jni_channel.h"

namespace {

constexpr std::string_view kLogTag = "com.vq.vorn.zv";

JavaVM* g_vm = nullptr;
std::unique_ptr<engine::Director> g_director;

std::string AskRenderer(const char* method) {
    return JavaChannel(g_vm).Call({"com/vq/vorn/zv/Renderer", method, "()Ljava/lang/String;"}, {}).value_or("");
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    g_vm = vm;
    InstallChannel(std::make_shared<JavaChannel>(vm));
    VQLib::Log("{}: JNI_OnLoad(JNI_VERSION_1_4)", kLogTag);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_vq_vorn_zv_Renderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    if (engine::Director::exists()) return;
    VQLib::Log("{}: {} {}", kLogTag, width, height);
    g_director = std::make_unique<engine::Director>(
        engine::Director::Options{.package_folder = AskRenderer("getPackageFolder"),
                                  .writable_folder = AskRenderer("getWritableFolder"),
                                  .frame_size = {static_cast<float>(width), static_cast<float>(height)},
                                  .use_gl = true,
                                  .use_sound = true});
    g_director->run(std::make_unique<AppDelegate>());
}

// Makes one frame. False once the game has ended.
JNIEXPORT jboolean JNICALL Java_com_vq_vorn_zv_Renderer_nativeRender(JNIEnv*, jobject, jfloat seconds) {
    if (g_director) {
        g_director->step(seconds);
        g_director->render();
        if (g_director->hasEnded()) g_director.reset();
    }
    return g_director != nullptr;
}

JNIEXPORT void JNICALL Java_com_vq_vorn_zv_Renderer_nativePause(JNIEnv*, jobject) {
    if (g_director) g_director->application()->enterBackground();
}

JNIEXPORT void JNICALL Java_com_vq_vorn_zv_Renderer_nativeResume(JNIEnv*, jobject) {
    if (g_director) g_director->application()->enterForeground();
}

}  // extern "C"
