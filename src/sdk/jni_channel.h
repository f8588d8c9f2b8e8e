// The channel of a phone: static methods of the app's Java classes, called through JNI.
#pragma once

#include <jni.h>

#include "sdk/channel.h"

class JavaChannel final : public Channel {
public:
    explicit JavaChannel(JavaVM* vm) : vm_(vm) {}

    // A missing class or method, an exception, or a thread that Java does not know all count as no such method.
    std::optional<std::string> Call(const Method& method, std::span<const Argument> arguments) override;

private:
    JavaVM* vm_;
};

// A Java text as UTF-8; nullopt for null and for one that cannot be read.
std::optional<std::string> ReadJavaText(JNIEnv* env, jstring text);
