#pragma once

#include <jni.h>

#include "engine/platform/Host.h"

namespace nimbero {

struct LaunchOptions {
    engine::HostOptions host;
    bool brandKey = false;
};

/// Has the Java part create the activity, which calls the app-init entry; without a Java part, calls that directly.
/// Then hands the application the launcher's wishes.
void createApplication(const LaunchOptions& options = {});

}  // namespace nimbero

// What the game library exports: one function for the launcher, the rest for the Java part.
extern "C" {

/// Runs the game until its window closes. Gives the exit status.
int nimberoRun(const nimbero::LaunchOptions& options);

/// The app-init entry.
JNIEXPORT void JNICALL Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeAppInit(JNIEnv* env, jobject activity);

JNIEXPORT void JNICALL Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeOnAdClosed(JNIEnv* env, jobject activity);
JNIEXPORT void JNICALL Java_by_tovimark_PellowickLearnNimbero_Nimbero_nativeCloseAdButtonClick(JNIEnv* env,
                                                                                               jobject activity);
}
