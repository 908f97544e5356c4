#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Image.h"

namespace tiffin {

/// The program was started wrongly; the text says how.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Option {
    std::string_view name;
    /// What to call its value in the help, or empty if it takes none.
    std::string_view value;
    std::string_view help;
    std::function<void(std::string_view value)> apply;
};

/// Applies each "--name", "--name value" or "--name=value" in turn. Throws `UsageError`.
void applyOptions(const std::vector<Option>& options, std::span<char*> arguments);
/// One line for each option.
std::string describe(const std::vector<Option>& options);

/// "1024x768". Throws `UsageError`.
PixelSize parseSize(std::string_view text);

/// Nothing unless the whole text is a number.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace tiffin
