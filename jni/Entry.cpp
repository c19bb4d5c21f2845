/*
 * Joins the launcher, the Java part and the engine through C entry points. nimberoRun hands
 * createApplication to the host as a callback, and that goes through the Java activity where it
 * can, so both ways of starting end in nativeAppInit and NimberoApp::install. The ad callbacks
 * only post work to the engine, whereas the log and settings calls do theirs on the calling
 * thread.
 */
#include "jni/Entry.h"

#include <cstdio>

#include "Classes/frame/JniAdHelper.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/NativeInterface.h"
#include "Classes/frame/NimberoApp.h"
#include "engine/platform/Jni.h"

using namespace nimbero;

void nimbero::createApplication(const LaunchOptions& options) {
    platform().java.callStatic({JniAdHelper::kActivityClass, "onCreate", "()V"}, {});
    // An application that exists by now was installed by the activity's onCreate, so this keeps
    // the install from running twice. The null arguments do no harm, since nativeAppInit uses
    // neither.
    if (!Engine::current().application()) {
        Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeAppInit(nullptr, nullptr);
    }
    // The cast gives null when there is no application or it is of another type, and the brand-key
    // wish is then dropped.
    auto* app = dynamic_cast<NimberoApp*>(Engine::current().application());
    if (app && options.brandKey) app->setFirstHandOver(LogoLoadScreen::HandOver::ToBrandKeyScreen);
}

extern "C" {

// The lambda holds options by reference, which holds good because runHost is called and finished
// within this function.
int nimberoRun(const LaunchOptions& options) {
    const Status ran = runHost(options.host, [&options] { createApplication(options); });
    if (!ran) std::fprintf(stderr, "nimbero: %s\n", ran.reason().c_str());
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Java calls this when it loads the library, before any of the native methods below can run. A
// plain dlopen does not call it, so without the Java part no machine is set.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    jni::setMachine(machine);
    return JNI_VERSION_1_8;
}

// Java finds this function by its exported name, which spells out package, class and method;
// renaming any of them on one side breaks the link.
JNIEXPORT void JNICALL Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeAppInit(JNIEnv* /*env*/,
                                                                                    jobject /*activity*/) {
    logInfo("main: nativeAppInit");
    NimberoApp::install();
}

// These two come on whatever thread the Java part likes, at any time, so their work waits for the main thread's next
// step, and is dropped when no engine runs.

JNIEXPORT void JNICALL Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeOnAdClosed(JNIEnv* /*env*/,
                                                                                       jobject /*activity*/) {
    Engine::post([] { logInfo("The full-screen ad has closed"); });
}

JNIEXPORT void JNICALL Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeCloseAdButtonClick(JNIEnv* /*env*/,
                                                                                               jobject /*activity*/) {
    Engine::post([] {
        logInfo("called Java_by_tovimark_PellowickLernNimbero_Nimbero_closeAdButtonClick");
        NativeInterface::sendAnalytics("AdMob close button");
    });
}

// The engine's log and key-value store, for the Java part.

JNIEXPORT void JNICALL Java_by_tovimark_PellowickLearnNimbero_Engine_log(JNIEnv* env, jclass /*type*/, jboolean isError,
                                                                         jstring line) {
    (isError ? logError : logInfo)(jni::fromJava(env, line).value_or(""));
}

JNIEXPORT jstring JNICALL Java_by_tovimark_PellowickLearnNimbero_Engine_setting(JNIEnv* env, jclass /*type*/,
                                                                                jstring key) {
    return jni::toJava(env, settings().get<std::string>(jni::fromJava(env, key).value_or(""), ""));
}

JNIEXPORT void JNICALL Java_by_tovimark_PellowickLearnNimbero_Engine_storeSetting(JNIEnv* env, jclass /*type*/,
                                                                                  jstring key, jstring value) {
    settings().set(jni::fromJava(env, key).value_or(""), jni::fromJava(env, value).value_or(""));
    // Written out after each change, so a stored value does not wait for some later save.
    settings().flush();
}
}
