/*
 * Calls static Java methods for the game and converts texts between UTF-8 and UTF-16.
 * JavaChannel::Call finds the thread's environment and opens a frame for local references, Invoke
 * looks up the method and runs it, and ReadJavaText turns the answer back. Any Java exception ends
 * in nullopt and is cleared before Call returns.
 */
#include "sdk/jni_channel.h"

#include <vector>

#include "lib/utf8.h"

// Texts cross as UTF-16: JNI's own UTF-8 is not the standard one, and ends the process on a malformed byte.

namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstOfPairs = 0x10000;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

bool IsSurrogate(char32_t unit, char32_t kind) {
    // Clearing the low ten bits leaves the kind: 0xD83D becomes 0xD800, a high surrogate.
    return (unit & ~kSurrogateMask) == kind;
}

jstring MakeJavaText(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    // A character never needs more units than it had bytes. The extra one keeps data() from being
    // null for an empty text.
    units.reserve(text.size() + 1);
    while (!text.empty()) {
        const char32_t character = VQLib::TakeCharacter(text);
        if (character < kFirstOfPairs) {
            units.push_back(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D, and the low ten,
            // 0x200, give 0xDE00.
            units.push_back(kHighSurrogate + ((character - kFirstOfPairs) >> kSurrogateBits));
            units.push_back(kLowSurrogate + (character & kSurrogateMask));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

jvalue ToJava(JNIEnv* env, const Channel::Argument& argument) {
    if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
    if (const auto* amount = std::get_if<float>(&argument)) return {.f = *amount};
    return {.l = MakeJavaText(env, std::get<std::string_view>(argument))};
}

// May return with an exception pending.
std::optional<std::string> Invoke(JNIEnv* env, const Channel::Method& method,
                                  std::span<const Channel::Argument> arguments) {
    const jclass owner = env->FindClass(method.java_class);
    const jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    if (!id) return std::nullopt;

    std::vector<jvalue> values;
    for (const Channel::Argument& argument : arguments) {
        values.push_back(ToJava(env, argument));
        // Making a text can throw, and JNI forbids most calls while an exception is pending.
        if (env->ExceptionCheck()) return std::nullopt;
    }

    jobject answer = nullptr;
    // Only methods that return nothing or a String fit here, since any other result would be read
    // as an object.
    if (std::string_view(method.signature).ends_with(")V")) {
        env->CallStaticVoidMethodA(owner, id, values.data());
    } else {
        answer = env->CallStaticObjectMethodA(owner, id, values.data());
    }
    if (env->ExceptionCheck()) return std::nullopt;
    // A null String becomes an empty text, as nullopt would mean that the call failed.
    return ReadJavaText(env, static_cast<jstring>(answer)).value_or("");
}

}  // namespace

std::optional<std::string> JavaChannel::Call(const Method& method, std::span<const Argument> arguments) {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return std::nullopt;

    std::optional<std::string> answer;
    // Each argument makes at most one reference, so a call with four reserves 6.
    const auto references = static_cast<jint>(arguments.size() + 2);  // With the class and the answer.
    if (env->PushLocalFrame(references) == JNI_OK) {
        answer = Invoke(env, method, arguments);
        env->PopLocalFrame(nullptr);
    }
    // Left pending, the exception would upset the next JNI call or surface in Java.
    env->ExceptionClear();
    return answer;
}

std::optional<std::string> ReadJavaText(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    if (env->ExceptionCheck()) return std::nullopt;

    std::string utf8;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // A surrogate without its partner is passed on as it is.
        if (IsSurrogate(character, kHighSurrogate) && i + 1 < units.size() &&
            IsSurrogate(units[i + 1], kLowSurrogate)) {
            // Undoes the split: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The ++i
            // skips the second unit.
            character =
                kFirstOfPairs + ((character & kSurrogateMask) << kSurrogateBits) + (units[++i] & kSurrogateMask);
        }
        VQLib::AppendCharacter(utf8, character);
    }
    return utf8;
}
