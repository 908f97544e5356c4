// What the game's shared library exports to its Java host. "docs/host.md" tells the host's side.

#include <jni.h>

#include "HostMethod.h"
#include "app/EntryPoint.h"
#include "game/frame/Configuration.h"
#include "game/frame/FromHost.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Play.h"
#include "platform/jni/JniHost.h"

// CMake defines TIFFIN_HOST_METHOD(name) as the symbol of that native method of the configured host class.
#define NATIVE extern "C" JNIEXPORT void JNICALL

using namespace tiffin;

namespace {

/// No smart pointer: at the end of the process it would call into a virtual machine that has gone.
JniHost* host = nullptr;

std::filesystem::path pathFrom(JNIEnv& env, jstring text) {
    const char* characters = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) throw std::invalid_argument("a folder is missing");
    const std::filesystem::path path(characters);
    env.ReleaseStringUTFChars(text, characters);
    return path;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    host = new JniHost(*vm, configuration::kHostClass);
    return JNI_VERSION_1_6;
}

NATIVE JNI_OnUnload(JavaVM*, void*) {
    delete host;
}

/// The library's `main`: the calling thread becomes the game's main thread until the game ends.
NATIVE TIFFIN_HOST_METHOD(runGame)(JNIEnv* env, jclass, jstring assetsFolder, jstring writableFolder) {
    try {
        DesktopSystem system;
        playInWindow(
            tiffinTimeMain(system), system, *host,
            {.assetsFolder = pathFrom(*env, assetsFolder), .writableFolder = pathFrom(*env, writableFolder)});
    } catch (const std::exception& error) {
        if (!env->ExceptionCheck())
            env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

NATIVE TIFFIN_HOST_METHOD(myCppFunction)(JNIEnv*, jobject) {
    fromHost::myCppFunction();
}

NATIVE TIFFIN_HOST_METHOD(myInternetMessage)(JNIEnv*, jobject) {
    fromHost::myInternetMessage();
}

NATIVE TIFFIN_HOST_METHOD(AvailAd)(JNIEnv*, jobject) {
    fromHost::AvailAd();
}

NATIVE TIFFIN_HOST_METHOD(NotAvailAd)(JNIEnv*, jobject) {
    fromHost::NotAvailAd();
}

NATIVE TIFFIN_HOST_METHOD(ShowBannerAd)(JNIEnv*, jobject) {
    fromHost::ShowBannerAd();
}

NATIVE TIFFIN_HOST_METHOD(HideBannerAd)(JNIEnv*, jobject) {
    fromHost::HideBannerAd();
}

NATIVE TIFFIN_HOST_METHOD(initGameViaNative)(JNIEnv*, jobject) {
    fromHost::initGameViaNative(*host);
}

NATIVE Java_com_vortmere_gulmerak_Feedback_endGame(JNIEnv*, jobject) {
    fromHost::endGame();
}
