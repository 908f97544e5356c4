#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace tiffin {

// Java keeps its strings in UTF-16, and JNI's own byte form of them is not UTF-8: it spells a NUL in two
// bytes and a character beyond U+FFFF in six. These convert between the string and real UTF-8.

/// The string's text in UTF-8, NULs included. Nothing if it holds half of a surrogate pair, which UTF-8
/// cannot spell, or if Java has thrown.
std::optional<std::string> utf8From(JNIEnv& env, jstring text);

/// A new local reference to a string of this UTF-8 text. Null if the text is not UTF-8, or if Java has
/// thrown.
jstring javaString(JNIEnv& env, std::string_view utf8);

}  // namespace tiffin
