// The conversion between Java's strings and UTF-8, through a stand-in for the Java machine that keeps its
// strings as UTF-16. Text that is converted one way comes back the same the other way.

#include <jni.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzedFile.h"
#include "platform/jni/JavaText.h"

namespace {

std::vector<std::unique_ptr<std::u16string>> strings;

std::u16string& of(jstring text) {
    return *reinterpret_cast<std::u16string*>(text);
}

JNIEnv& javaMachine() {
    static JNINativeInterface_ functions = [] {
        JNINativeInterface_ table;
        std::memset(&table, 0, sizeof table);
        table.GetStringLength = [](JNIEnv*, jstring text) { return static_cast<jsize>(of(text).size()); };
        table.GetStringRegion = [](JNIEnv*, jstring text, jsize start, jsize length, jchar* out) {
            std::memcpy(out, of(text).data() + start, sizeof(jchar) * static_cast<std::size_t>(length));
        };
        table.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
        table.NewString = [](JNIEnv*, const jchar* units, jsize length) {
            strings.push_back(
                std::make_unique<std::u16string>(reinterpret_cast<const char16_t*>(units), length));
            return reinterpret_cast<jstring>(strings.back().get());
        };
        return table;
    }();
    static JNIEnv env{&functions};
    return env;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tiffin;
    JNIEnv& env = javaMachine();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // As UTF-8 ...
    if (const jstring text = javaString(env, bytes)) {
        if (utf8From(env, text) != std::string(bytes)) __builtin_trap();
    }
    // ... and as UTF-16.
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    if (const auto utf8 = utf8From(env, reinterpret_cast<jstring>(&units))) {
        const jstring back = javaString(env, *utf8);
        if (!back || of(back) != units) __builtin_trap();
    }
    strings.clear();
    return 0;
}
