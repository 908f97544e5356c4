/*
 * Tests JniHost and the text conversions against a real Java virtual machine inside the test
 * process. The first call of java() starts the machine, which then serves all the tests. The Java
 * host class records the requests that reach it, and takeHeard fetches that record as one line to
 * be compared with what was sent. The JavaHost fixture discards the record before each test, so
 * that none sees the calls of another.
 */
#include "platform/jni/JniHost.h"

#include <gtest/gtest.h>

#include <optional>

#include <thread>

#include "game/frame/AdmobHelper.h"
#include "game/frame/Configuration.h"
#include "platform/jni/JavaText.h"
#include "support/Harness.h"

namespace tiffin {
namespace {

/// A process can start only one, so all the tests share it.
struct VirtualMachine {
    VirtualMachine() {
        // JavaVMOption holds bare char pointers, so both strings are named locals that last until
        // the machine has been created. This option makes Java check how JNI is used while the
        // tests run.
        std::string check = "-Xcheck:jni";
        std::string classPath = "-Djava.class.path=" TIFFIN_HOST_JAR;
        JavaVMOption options[] = {{check.data()}, {classPath.data()}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_1_6, .nOptions = 2, .options = options};
        // Throwing from here leaves the static in java() unmade, so the next test that asks for it
        // tries to start Java again.
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
            throw std::runtime_error("cannot start Java");
        }
        // A local reference, which lasts because this thread never returns to Java, where such
        // references are freed.
        hostClass = env->FindClass(configuration::kHostClass);
    }

    ~VirtualMachine() { vm->DestroyJavaVM(); }

    std::string takeHeard() {
        const jmethodID method = env->GetStaticMethodID(hostClass, "takeHeard", "()Ljava/lang/String;");
        const auto text = static_cast<jstring>(env->CallStaticObjectMethod(hostClass, method));
        EXPECT_FALSE(env->ExceptionCheck());
        // Text that cannot be converted becomes words that no test expects, so it shows up as a
        // mismatch.
        std::string heard = utf8From(*env, text).value_or("(not UTF-16)");
        env->DeleteLocalRef(text);
        return heard;
    }

    JavaVM* vm;
    // Valid only on the thread that started the machine. Other threads must go through a JniHost
    // instead.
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
    // Not used by name, yet needed: apart from loadApp, the helpers below are given no host and
    // reach this one through the engine. It is declared after the parts it is built from, so it is
    // destroyed before them.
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
    // The empty texts in fourth and sixth place must arrive as empty arguments, which is why the
    // record ends in c,,e, with a comma last.
    AdmobHelper::loadApp(host, {"a", "b", "c", "", "e", ""});

    EXPECT_EQ(java().takeHeard(),
              "hideAd() showAd() isConnected() loadAdmob() loadChartboost() isAvailAd() "
              "setValueForCheckScreen(closeApp) showMoreApps(https://example.com/?a=1&b=2) "
              "ShareImageJNI() loadApp(a,b,c,,e,)");
}

TEST_F(JavaHost, IsReachedFromAThreadThatJavaHasNeverSeen) {
    // A thread made outside Java has no JNIEnv until it is attached, so the one of the main
    // thread, where host was made, would not do here. The join makes sure that both calls are over
    // before the record is read.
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
        // Checked after every step, to tell which one left an exception behind. Few JNI functions
        // may be called while one is pending, so a leftover would spoil the next call.
        EXPECT_FALSE(java().env->ExceptionCheck());
        faulty.call(request, {});
        EXPECT_FALSE(java().env->ExceptionCheck());
        EXPECT_FALSE(faulty.ask(question));
        EXPECT_FALSE(java().env->ExceptionCheck());
    }
    EXPECT_EQ(java().takeHeard(), "");
}

TEST(JavaText, IsRealUtf8BothWays) {
    using namespace std::string_literals;
    // Each row pairs UTF-16 text with the UTF-8 it must become, or nullopt where there is none.
    // The s suffix keeps the whole length; without it, the text with a NUL inside would end there.
    const struct {
        std::u16string java;
        std::optional<std::string> utf8;
    } cases[] = {
        {u"", ""},
        {u"abc\0def"s, "abc\0def"s},
        {u"d\u00E9j\u00E0 \u0915", "d\xC3\xA9j\xC3\xA0 \xE0\xA4\x95"},
        {u"dal \U0001F35B", "dal \xF0\x9F\x8D\x9B"},
        {u"\U0010FFFF\uFFFF", "\xF4\x8F\xBF\xBF\xEF\xBF\xBF"},
        // Half of a surrogate pair, alone, at the end or in the wrong order: no UTF-8 spells it.
        {u"dal \xD83C"s, std::nullopt},
        {u"\xDF5B dal"s, std::nullopt},
        {u"\xDF5B\xD83C"s, std::nullopt},
    };
    JNIEnv& env = *java().env;
    for (const auto& [utf16, utf8] : cases) {
        SCOPED_TRACE(utf8.value_or("(none)"));
        // Java counts UTF-16 units, not characters: U+1F35B takes two, so the row with it after
        // four other characters has a length of 6.
        const jstring string = env.NewString(reinterpret_cast<const jchar*>(utf16.data()), utf16.size());
        EXPECT_EQ(utf8From(env, string), utf8);
        env.DeleteLocalRef(string);
        if (!utf8) continue;

        const jstring back = javaString(env, *utf8);
        ASSERT_TRUE(back);
        std::u16string units(env.GetStringLength(back), u'?');
        env.GetStringRegion(back, 0, units.size(), reinterpret_cast<jchar*>(units.data()));
        EXPECT_EQ(units, utf16);
        env.DeleteLocalRef(back);
    }

    // JNI's own spellings of NUL and of a surrogate pair, overlong, cut short or no UTF-8 at all.
    for (const std::string notUtf8 : {"\xC0\x80", "\xED\xA0\xBC\xED\xBD\x9B", "\xE0\x80\xAF", "\xF0\x9F\x8D",
                                      "\x9F", "\xFF", "\xF4\x90\x80\x80"}) {
        // A refusal is a null string with no exception pending, so the caller has nothing to
        // clear.
        EXPECT_FALSE(javaString(env, notUtf8)) << notUtf8;
        EXPECT_FALSE(env.ExceptionCheck());
    }
}

TEST_F(JavaHost, PassesTextBeyondAsciiToTheHost) {
    host.call("showMoreApps", {"https://example.com/dal \xF0\x9F\x8D\x9B?x=\xC3\xA9"});
    host.call("showMoreApps", {"\xC0\x80 not UTF-8"});  // passed over: Java would be given other text
    EXPECT_EQ(java().takeHeard(), "showMoreApps(https://example.com/dal \xF0\x9F\x8D\x9B?x=\xC3\xA9)");
}

// The main thread never returns to Java, so nothing but the host's own tidying frees its references.
TEST_F(JavaHost, MinutesOfCallsLeakNoReference) {
    for (int call = 0; call < 3000; ++call) {
        host.ask("isConnected");
        host.call("showMoreApps", {"link"});
    }
    JNIEnv& env = *java().env;
    // A reference left behind would keep its Java string from being collected, so the host class
    // is asked whether any argument is still alive.
    const jmethodID isAnyAlive = env.GetStaticMethodID(java().hostClass, "isAnyArgumentAlive", "()Z");
    EXPECT_FALSE(env.CallStaticBooleanMethod(java().hostClass, isAnyAlive));
    EXPECT_FALSE(env.ExceptionCheck());
}

}  // namespace
}  // namespace tiffin
