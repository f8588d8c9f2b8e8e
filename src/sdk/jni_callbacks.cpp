// The channel's callbacks under the names by which Java finds them.
#include "sdk/channel_callbacks.h"
#include "sdk/jni_channel.h"

extern "C" {

// Java finds each function by its package, class and method name, so renaming either side alone
// breaks the link.
JNIEXPORT void JNICALL Java_com_vq_tolvan_FQPayClass_OnPaxoCallBack(JNIEnv*, jobject, jint result) {
    OnPaxoCallBack(result);
}

JNIEXPORT void JNICALL Java_com_vq_vorn_zv_Renderer_ThreadLogin(JNIEnv* env, jobject, jint success, jint platform,
                                                                jstring account_name) {
    // A null name arrives as nullopt, which ThreadLogin treats as a failed login.
    ThreadLogin(success != 0, platform, ReadJavaText(env, account_name));
}

JNIEXPORT void JNICALL Java_com_plexa_zvgamesdk_ZVPlatform_OnZVLoginCallBack(JNIEnv* env, jobject, jint /*code*/,
                                                                             jstring message, jstring session) {
    // The message serves only as a check: if it or the session is null, the callback is dropped.
    if (!ReadJavaText(env, message)) return;
    if (const auto text = ReadJavaText(env, session)) Cpp_Java_com_plexa_zvgamesdk_ZVPlatform_OnZVLoginCallBack(*text);
}

JNIEXPORT void JNICALL Java_com_plexa_zvgamesdk_ZVPlatform_OnZVPayCallBack(JNIEnv* env, jobject, jstring order_id,
                                                                           jfloat amount) {
    // Read here because the Java reference ends with this call; the main thread gets a copy. A
    // null order reports no payment.
    if (const auto text = ReadJavaText(env, order_id)) {
        Cpp_Java_com_plexa_zvgamesdk_ZVPlatform_ZVPlatform_OnZVPayCallBack(*text, amount);
    }
}

JNIEXPORT void JNICALL Java_com_plexa_zvgamesdk_ZVPlatform_OnZVExitGame(JNIEnv*, jobject) {
    OnZVExitGame();
}

JNIEXPORT void JNICALL Java_com_plexa_zvgamesdk_ZVPlatform_OnZVContinueGame(JNIEnv*, jobject) {
    OnZVContinueGame();
}

}  // extern "C"
