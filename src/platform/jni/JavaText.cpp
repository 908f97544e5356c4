/*
 * Text passes between Java strings and UTF-8 by way of UTF-16 units, in which JNI copies it
 * without loss. Each direction has a strict converter that works on one character at a time and
 * gives up on the whole text at the first malformed one, rather than put in a substitute. The two
 * public functions add the JNI calls around these converters.
 */
#include "platform/jni/JavaText.h"

#include <limits>

namespace tiffin {
namespace {

bool isHighSurrogate(char32_t unit) {
    return 0xD800 <= unit && unit < 0xDC00;
}
bool isLowSurrogate(char32_t unit) {
    return 0xDC00 <= unit && unit < 0xE000;
}

// Writes one to four bytes: a lead byte that tells the length, then six bits in each byte that
// follows. U+20AC becomes E2 82 AC. The caller must have ruled out lone surrogates, which are not
// checked here.
void append(std::string& utf8, char32_t c) {
    const auto byte = [&](char32_t bits) { utf8 += static_cast<char>(bits); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | c >> 6);
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | c >> 12);
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | c >> 18);
        byte(0x80 | (c >> 12 & 0x3F));
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

/// The character that starts at `at`, which it moves past it; nothing if the bytes there are not UTF-8.
std::optional<char32_t> decode(std::string_view utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return lead;
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A lead with nothing following is a stray continuation byte, and one above F4 would pass
    // U+10FFFF. The length check keeps the loop below from reading past the end.
    if (following == 0 || lead > 0xF4 || utf8.size() - at < static_cast<std::size_t>(following)) return {};
    // Keeps the lead's own bits: five, four or three of them for one, two or three bytes
    // following.
    char32_t c = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at++]);
        if ((next & 0xC0) != 0x80) return {};
        c = c << 6 | (next & 0x3F);
    }
    // The smallest character that needs each length. A longer spelling than necessary is refused,
    // such as C0 80 for NUL, which would otherwise decode to 0.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[following] || c > 0x10FFFF || isHighSurrogate(c) || isLowSurrogate(c)) return {};
    return c;
}

std::optional<std::string> utf8FromUtf16(std::u16string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The
            // increment steps over the low half, so the loop does not meet it alone.
            append(utf8, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            return {};
        } else {
            append(utf8, unit);
        }
    }
    return utf8;
}

std::optional<std::u16string> utf16FromUtf8(std::string_view text) {
    std::u16string utf16;
    utf16.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = decode(text, at);
        if (!c) return {};
        if (*c < 0x10000) {
            utf16 += static_cast<char16_t>(*c);
        } else {
            // The pairing above in reverse: U+1F600 less 0x10000 is 0xF600, whose upper bits give
            // D83D and lower ten DE00.
            utf16 += static_cast<char16_t>(0xD800 + ((*c - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + ((*c - 0x10000) & 0x3FF));
        }
    }
    return utf16;
}

}  // namespace

std::optional<std::string> utf8From(JNIEnv& env, jstring text) {
    std::u16string units(env.GetStringLength(text), u'\0');
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // Copies into our own buffer, so there is nothing to release afterwards.
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    if (env.ExceptionCheck()) return {};
    return utf8FromUtf16(units);
}

jstring javaString(JNIEnv& env, std::string_view utf8) {
    const std::optional<std::u16string> units = utf16FromUtf8(utf8);
    // JNI counts units in a `jsize`, so a longer text would not survive the cast below. A null
    // from here leaves no Java exception pending, whereas one from `NewString` does.
    if (!units || units->size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) return nullptr;
    return env.NewString(reinterpret_cast<const jchar*>(units->data()), static_cast<jsize>(units->size()));
}

}  // namespace tiffin
