/*
 * Calls static Java methods from native threads and carries strings across as UTF-8. Until
 * `setMachine` has stored the machine, `callStatic` gives nothing. Each call opens a `CallFrame`,
 * looks up the class and method, converts the argument, and lets `invoke` choose the JNI function
 * by the signature's return type. Exceptions are cleared along the way, so none is left pending
 * for the caller.
 */
#include "engine/platform/Jni.h"

#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"

namespace engine {
namespace {

// Room for one call's references: with a string both ways that is nine, namely the class, four in
// `toJava`, the returned string and three in `fromJava`.
constexpr int kLocalReferences = 16;

std::atomic<JavaVM*> theMachine = nullptr;

/// The calling thread's environment for one call. Every local reference made meanwhile is deleted at the end.
class CallFrame {
public:
    CallFrame() {
        if (!machine_) return;
        void* env = nullptr;
        // Only a thread that was detached is attached here, and only then detached at the end, so
        // a thread that Java already knows keeps its attachment. A daemon thread does not hold up
        // the machine's shutdown.
        if (machine_->GetEnv(&env, JNI_VERSION_1_8) == JNI_EDETACHED) {
            attached_ = machine_->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK;
        }
        if (env && static_cast<JNIEnv*>(env)->PushLocalFrame(kLocalReferences) == JNI_OK) {
            env_ = static_cast<JNIEnv*>(env);
        }
    }

    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

    ~CallFrame() {
        // The frame goes first, as the environment is no longer valid once the thread is detached.
        if (env_) env_->PopLocalFrame(nullptr);
        if (attached_) machine_->DetachCurrentThread();
    }

    JNIEnv* env() const { return env_; }

private:
    // Read once, so that attaching and detaching use the same machine even if `setMachine` runs in
    // between.
    JavaVM* machine_ = theMachine;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

/// Also clears the exception, as no JNI call may be made while one is pending.
bool threw(JNIEnv* env) {
    const bool pending = env->ExceptionCheck() != JNI_FALSE;
    if (pending) env->ExceptionClear();
    return pending;
}

std::optional<jvalue> toArgument(JNIEnv* env, const JavaValue& value) {
    jvalue argument{};
    if (const auto* number = std::get_if<int>(&value)) {
        argument.i = *number;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        argument.l = jni::toJava(env, *text);
        if (!argument.l) return std::nullopt;
    } else if (const auto* numbers = std::get_if<std::vector<int>>(&value)) {
        const auto length = static_cast<jsize>(numbers->size());
        jintArray array = env->NewIntArray(length);
        if (threw(env)) return std::nullopt;
        env->SetIntArrayRegion(array, 0, length, numbers->data());
        argument.l = array;
    }
    return argument;
}

std::optional<JavaValue> invoke(JNIEnv* env, jclass type, jmethodID method, char resultKind, const jvalue& argument) {
    switch (resultKind) {
        case 'V': env->CallStaticVoidMethodA(type, method, &argument); return std::monostate();
        case 'Z': return env->CallStaticBooleanMethodA(type, method, &argument) != JNI_FALSE;
        case 'I': return env->CallStaticIntMethodA(type, method, &argument);
        default: {
            auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, &argument));
            // Looks without clearing, so that `callStatic` still finds the exception and logs it.
            // Converting the text while one is pending is not allowed.
            if (env->ExceptionCheck() != JNI_FALSE) return std::nullopt;
            return jni::fromJava(env, text);
        }
    }
}

}  // namespace

std::optional<JavaValue> JavaBridge::callStatic(const JavaMethod& method, const JavaValue& argument) {
    const CallFrame frame;
    JNIEnv* env = frame.env();
    if (!env) return std::nullopt;

    jclass type = env->FindClass(method.className);
    if (threw(env)) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(type, method.name, method.signature);
    if (threw(env)) return std::nullopt;
    const std::optional<jvalue> converted = toArgument(env, argument);
    if (!converted) return std::nullopt;

    // The character after the closing bracket is the return type: "(I)Z" gives 'Z', and
    // "()Ljava/lang/String;" gives 'L', which `invoke` treats as a string.
    std::optional<JavaValue> result = invoke(env, type, id, std::strchr(method.signature, ')')[1], *converted);
    if (!threw(env)) return result;
    logError(std::string("The Java method ") + method.name + " threw an exception");
    return std::nullopt;
}

void jni::setMachine(JavaVM* machine) {
    theMachine = machine;
}

// Decodes through a byte array because NewStringUTF expects modified UTF-8, which writes a
// character beyond U+FFFF in six bytes instead of four, and stops at a zero byte. Gives null, with
// the exception cleared, on failure.
jstring jni::toJava(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (threw(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    jclass string = env->FindClass("java/lang/String");
    jmethodID decode = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    jobject result = env->NewObject(string, decode, bytes, env->NewStringUTF("UTF-8"));
    return threw(env) ? nullptr : static_cast<jstring>(result);
}

std::optional<std::string> jni::fromJava(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    jmethodID encode = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, encode, env->NewStringUTF("UTF-8")));
    if (threw(env)) return std::nullopt;

    const jsize length = env->GetArrayLength(bytes);
    // Sized by the encoded bytes, not by Java's characters: "é" is one character there and two
    // bytes here.
    std::string result(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace engine
