// What the app's Java part calls. Until the game listens, events are dropped and texts are empty.

#include "platform/android/AndroidHost.h"
#include "platform/android/Jni.h"

using platform::Host;
using platform::jni::toJava;
using platform::jni::toNative;

extern "C" {

// Runs when Java loads the library. The VM is stored before the host is installed, so that a call
// through the host can already reach Java. The host is a static local, which keeps the installed
// pointer valid after this returns.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    static platform::AndroidHost host;
    platform::jni::setJavaVm(vm);
    Host::install(&host);
    // The same version that Method asks GetEnv for.
    return JNI_VERSION_1_6;
}

// Java finds this function by its exported name, which spells out package, class and method, so
// renaming either side alone breaks the call. The listener runs on whichever thread Java calls
// from, as nothing here hands the call on.
JNIEXPORT void Java_jp_co_vastel_appli_android_wdn_AppActivity_startGameMain(JNIEnv*, jobject) {
    if (auto* game = Host::listener()) game->startGameMain();
}

JNIEXPORT void Java_jp_co_vastel_appli_android_wdn_AppActivity_hideLoadingLayer(JNIEnv*, jobject) {
    if (auto* game = Host::listener()) game->hideLoadingLayer();
}

JNIEXPORT void Java_jp_co_vastel_appli_android_wdn_AppActivity_videoFinished(JNIEnv* env, jobject, jstring result) {
    // A null result reaches the game as an empty text.
    if (auto* game = Host::listener()) game->videoFinished(toNative(env, result));
}

JNIEXPORT void Java_jp_co_vastel_appli_android_wdn_UtilityAndroid_onDialogButton(JNIEnv*, jobject, jint button) {
    if (auto* game = Host::listener()) game->onDialogButton(button);
}

JNIEXPORT void Java_jp_co_vastel_appli_android_wdn_WebViewController_shouldStartLoadURL(JNIEnv* env, jobject,
                                                                                        jstring url) {
    if (auto* game = Host::listener()) game->shouldStartLoadURL(toNative(env, url));
}

// The game learns that a page failed, but not which one or why: code, description and address stop
// here.
JNIEXPORT void Java_jp_co_vastel_appli_android_wdn_WebViewController_didFailLoadWithError(JNIEnv*, jobject,
                                                                                          jint /*code*/,
                                                                                          jstring /*description*/,
                                                                                          jstring /*url*/) {
    if (auto* game = Host::listener()) game->didFailLoadWithError();
}

JNIEXPORT void Java_jp_co_vastel_appli_android_wdn_WebViewController_didFinishLoad(JNIEnv*, jobject) {
    if (auto* game = Host::listener()) game->didFinishLoad();
}

JNIEXPORT void Java_jp_co_vastel_appli_android_wdn_WebViewController_playBgm(JNIEnv*, jobject, jint soundId) {
    if (auto* game = Host::listener()) game->playBgm(soundId);
}

JNIEXPORT void Java_jp_co_vastel_appli_android_wdn_WebViewController_playEffect(JNIEnv*, jobject, jint soundId) {
    if (auto* game = Host::listener()) game->playEffect(soundId);
}

// The text is made outside any Method, so no local frame is popped around it and the reference is
// still valid when Java receives it. Without a listener Java gets an empty string, not null.
JNIEXPORT jstring Java_jp_co_vastel_appli_android_wdn_WebViewController_createKey(JNIEnv* env, jobject, jint length) {
    auto* game = Host::listener();
    return toJava(env, game ? game->createKey(length) : "");
}

JNIEXPORT jstring Java_jp_co_vastel_appli_android_wdn_WebViewController_encodeId(JNIEnv* env, jobject, jstring id,
                                                                                 jstring iv) {
    auto* game = Host::listener();
    // Both texts are copied into native strings before the game sees them, and a null one becomes
    // empty.
    return toJava(env, game ? game->encodeId(toNative(env, id), toNative(env, iv)) : "");
}

JNIEXPORT jstring Java_jp_co_vastel_appli_android_wdn_WebViewController_getWebTivolUrl(JNIEnv* env, jobject) {
    auto* game = Host::listener();
    return toJava(env, game ? game->getWebTivolUrl() : "");
}

}  // extern "C"
