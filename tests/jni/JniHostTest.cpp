#include "platform/jni/JniHost.h"

#include <gtest/gtest.h>

#include <thread>

#include "game/frame/AdmobHelper.h"
#include "game/frame/Configuration.h"
#include "support/Harness.h"

namespace tiffin {
namespace {

/// A process can start only one, so all the tests share it.
struct VirtualMachine {
    VirtualMachine() {
        std::string check = "-Xcheck:jni";
        std::string classPath = "-Djava.class.path=" TIFFIN_HOST_JAR;
        JavaVMOption options[] = {{check.data()}, {classPath.data()}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_1_6, .nOptions = 2, .options = options};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
            throw std::runtime_error("cannot start Java");
        }
        hostClass = env->FindClass(configuration::kHostClass);
    }

    ~VirtualMachine() { vm->DestroyJavaVM(); }

    std::string takeHeard() {
        const jmethodID method = env->GetStaticMethodID(hostClass, "takeHeard", "()Ljava/lang/String;");
        const auto text = static_cast<jstring>(env->CallStaticObjectMethod(hostClass, method));
        EXPECT_FALSE(env->ExceptionCheck());
        std::string heard(env->GetStringUTFLength(text), ' ');
        env->GetStringUTFRegion(text, 0, env->GetStringLength(text), heard.data());
        return heard;
    }

    JavaVM* vm;
    JNIEnv* env;
    jclass hostClass;
};

VirtualMachine& java() {
    static VirtualMachine machine;
    return machine;
}

struct JavaHost : testing::Test {
    JavaHost() { java().takeHeard(); }

    JniHost host{*java().vm, configuration::kHostClass};
};

TEST_F(JavaHost, EveryRequestOfTheGameReachesItsMethod) {
    const Recorder ignore = [](auto, auto) {};
    const TemporaryFolder folder;
    HeadlessGraphics graphics({4, 3});
    SdlImageCodec images;
    HeadlessAudio speaker(ignore);
    HeadlessSystem system(ignore);
    const Engine game({graphics, images, speaker, system, host}, {{4, 3}, folder.path(), folder.path()});

    AdmobHelper::hideAd();
    AdmobHelper::showAd();
    EXPECT_TRUE(AdmobHelper::isInternetConnected());
    AdmobHelper::loadAdmob();
    AdmobHelper::loadChartBoost();
    AdmobHelper::isAvailAd();
    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::showMoreApps("https://example.com/?a=1&b=2");
    AdmobHelper::ShareImageJNI();
    AdmobHelper::loadApp(host, {"a", "b", "c", "", "e", ""});

    EXPECT_EQ(java().takeHeard(),
              "hideAd() showAd() isConnected() loadAdmob() loadChartboost() isAvailAd() "
              "setValueForCheckScreen(closeApp) showMoreApps(https://example.com/?a=1&b=2) "
              "ShareImageJNI() loadApp(a,b,c,,e,)");
}

TEST_F(JavaHost, IsReachedFromAThreadThatJavaHasNeverSeen) {
    std::jthread([this] {
        host.call("showMoreApps", {"link"});
        EXPECT_TRUE(host.ask("isConnected"));
    }).join();
    EXPECT_EQ(java().takeHeard(), "showMoreApps(link) isConnected()");
}

TEST_F(JavaHost, WhatIsMissingOrThrowsCountsAsFalseAndLeavesNoExceptionPending) {
    const struct {
        const char *hostClass, *request, *question;
    } cases[] = {
        {"no/such/Class", "hideAd", "isConnected"},
        {"java/lang/Object", "hideAd", "isConnected"},
        {configuration::kHostClass, "isConnected", "hideAd"},  // there, but with other signatures
        {configuration::kHostClass, "fail", "failToAnswer"},
    };
    for (const auto& [hostClass, request, question] : cases) {
        SCOPED_TRACE(std::string(hostClass) + " " + request);
        JniHost faulty(*java().vm, hostClass);
        EXPECT_FALSE(java().env->ExceptionCheck());
        faulty.call(request, {});
        EXPECT_FALSE(java().env->ExceptionCheck());
        EXPECT_FALSE(faulty.ask(question));
        EXPECT_FALSE(java().env->ExceptionCheck());
    }
    EXPECT_EQ(java().takeHeard(), "");
}

// The main thread never returns to Java, so nothing but the host's own tidying frees its references.
TEST_F(JavaHost, MinutesOfCallsLeakNoReference) {
    for (int call = 0; call < 3000; ++call) {
        host.ask("isConnected");
        host.call("showMoreApps", {"link"});
    }
    JNIEnv& env = *java().env;
    const jmethodID isAnyAlive = env.GetStaticMethodID(java().hostClass, "isAnyArgumentAlive", "()Z");
    EXPECT_FALSE(env.CallStaticBooleanMethod(java().hostClass, isAnyAlive));
    EXPECT_FALSE(env.ExceptionCheck());
}

}  // namespace
}  // namespace tiffin
