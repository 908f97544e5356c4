// What the game's shared library exports to its Java host. "docs/host.md" tells the host's side.

#include <jni.h>

#include <atomic>
#include <optional>

#include "HostMethod.h"
#include "app/EntryPoint.h"
#include "game/frame/Configuration.h"
#include "game/frame/FromHost.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Play.h"
#include "platform/jni/JavaText.h"
#include "platform/jni/JniHost.h"

// CMake defines TIFFIN_HOST_METHOD(name) as the symbol of that native method of the configured host class.
#define NATIVE extern "C" JNIEXPORT void JNICALL

using namespace tiffin;

namespace {

/// No smart pointer: at the end of the process it would call into a virtual machine that has gone.
JniHost* host = nullptr;

/// The process has room for one game at a time: this holds its place for as long as it lives.
class OnlyGame {
public:
    OnlyGame() {
        if (isPlaying.test_and_set()) throw std::logic_error("a game is already running");
    }
    ~OnlyGame() { isPlaying.clear(); }
    OnlyGame(const OnlyGame&) = delete;
    OnlyGame& operator=(const OnlyGame&) = delete;

private:
    static inline std::atomic_flag isPlaying;
};

/// A folder that the host named, and that the game will not use.
struct BadFolder : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::filesystem::path folderFrom(JNIEnv& env, jstring name, const std::string& which) {
    if (!name) throw BadFolder("no " + which + " folder was given");
    const std::optional<std::string> text = utf8From(env, name);
    if (!text) throw BadFolder("the name of the " + which + " folder holds half of a character");
    if (text->empty()) throw BadFolder("the name of the " + which + " folder is empty");
    if (text->find('\0') != std::string::npos)
        throw BadFolder("the name of the " + which + " folder holds a NUL character");
    return *text;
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
/// It throws IllegalArgumentException for a folder that it cannot use, and IllegalStateException while
/// another game runs or if the game cannot start.
NATIVE TIFFIN_HOST_METHOD(runGame)(JNIEnv* env, jclass, jstring assetsFolder, jstring writableFolder) {
    const auto fail = [env](const char* exception, const std::exception& error) {
        if (!env->ExceptionCheck()) env->ThrowNew(env->FindClass(exception), error.what());
    };
    try {
        PlayOptions options{.assetsFolder = folderFrom(*env, assetsFolder, "assets"),
                            .writableFolder = folderFrom(*env, writableFolder, "writable")};
        const OnlyGame game;
        DesktopSystem system;
        playInWindow(tiffinTimeMain(system), system, *host, std::move(options));
    } catch (const BadFolder& error) {
        fail("java/lang/IllegalArgumentException", error);
    } catch (const std::exception& error) {
        fail("java/lang/IllegalStateException", error);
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
