#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace engine::jni {

/// The machine that loaded this library; calls into Java do nothing before it is set.
void setMachine(JavaVM* machine);

// Texts cross as standard UTF-8, which JNI's own string functions do not speak.
jstring toJava(JNIEnv* env, const std::string& text);
std::optional<std::string> fromJava(JNIEnv* env, jstring text);

}  // namespace engine::jni
