/*
 * Finds a Java machine at run time, starts it inside this process and calls the activity's static
 * loadGame with the library's path. Nothing links against Java, so a computer without it gets a
 * Failure and not a launcher that cannot start. Each step depends on the one before, and the first
 * that fails decides the reason given.
 */
#include "launcher/JavaPart.h"

#include <dlfcn.h>
#include <jni.h>

#include <cstdlib>

#include "Classes/frame/JniAdHelper.h"
#include "launcher/Layout.h"

namespace launcher {
namespace {

// Tries the configured library first and falls back to JAVA_HOME only if that does not open. Gives
// null when neither works.
void* openJavaMachine() {
    void* library = ::dlopen(layout::kJavaMachine, RTLD_NOW | RTLD_GLOBAL);
    const char* home = std::getenv("JAVA_HOME");
    if (library || !home) return library;
    return ::dlopen((std::string(home) + "/lib/server/libjvm.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
}

}  // namespace

engine::Status startJavaPart(const std::string& classPath, const std::string& gameLibrary,
                             std::vector<std::string> machineOptions) {
    void* library = openJavaMachine();
    const auto create =
        library ? reinterpret_cast<decltype(&JNI_CreateJavaVM)>(::dlsym(library, "JNI_CreateJavaVM")) : nullptr;
    if (!create) return engine::Failure{"no Java machine was found"};

    // The Java part does next to nothing, so the machine is kept small and idle, and leaves the signals to the game.
    machineOptions.insert(machineOptions.end(),
                          {"-Djava.class.path=" + classPath, "-Xint", "-Xms2m", "-Xmx32m", "-Xrs", "-XX:+UseSerialGC",
                           "-XX:-UsePerfData", "-XX:+UnlockDiagnosticVMOptions", "-XX:ArchiveRelocationMode=0"});
    std::vector<JavaVMOption> options;
    options.reserve(machineOptions.size());
    // These entries point into the strings of machineOptions, so that vector must not change or go
    // away before the machine has been created.
    for (std::string& option : machineOptions) options.push_back({option.data(), nullptr});
    // JNI_TRUE has the machine skip -X options that it does not know, so another Java release does
    // not refuse to start over one of them.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_TRUE};

    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    if (create(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
        return engine::Failure{"the Java machine did not start"};
    }

    // A failed lookup gives null and leaves a Java exception pending. The later steps are then
    // skipped, and the one check below covers a missing class, a missing method and a throwing
    // loadGame.
    jclass activity = env->FindClass(nimbero::JniAdHelper::kActivityClass);
    jmethodID loadGame = activity ? env->GetStaticMethodID(activity, "loadGame", "(Ljava/lang/String;)V") : nullptr;
    if (loadGame) env->CallStaticVoidMethod(activity, loadGame, env->NewStringUTF(gameLibrary.c_str()));
    if (env->ExceptionCheck() == JNI_FALSE) return engine::kDone;
    // The thread stays attached to the running machine, and a pending exception would upset the
    // next JNI call made on it.
    env->ExceptionClear();
    return engine::Failure{"the Java part in " + classPath + " could not load the game"};
}

}  // namespace launcher
