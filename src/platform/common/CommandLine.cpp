/*
 * Matches the words of a command line against a table of options and calls the action of each
 * match, from left to right. Words it cannot use end in a UsageError. The helpers print the table
 * as help text and read a size.
 */
#include "platform/common/CommandLine.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace tiffin {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace

void applyOptions(const std::vector<Option>& options, std::span<char*> arguments) {
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view word = *next++;
        const std::string_view name = word.substr(0, word.find('='));
        const bool holdsValue = name != word;
        const auto option = std::ranges::find(options, name, &Option::name);
        // An option that takes no value also refuses "--name=value".
        if (option == options.end() || (holdsValue && option->value.empty())) {
            throw UsageError("unknown option " + inQuotes(word));
        }

        std::string_view value = holdsValue ? word.substr(name.size() + 1) : "";
        if (!option->value.empty()) {
            // The value may follow as the next word, which is then used up.
            if (!holdsValue && next != arguments.end()) value = *next++;
            // Catches a forgotten value, where the next option would otherwise be swallowed.
            if (value.empty() || value.starts_with("--")) {
                throw UsageError(std::string(name) + " must be followed by " + std::string(option->value));
            }
        }
        // Runs at once, so options ahead of a bad word have already taken effect.
        option->apply(value);
    }
}

std::string describe(const std::vector<Option>& options) {
    std::ostringstream text;
    for (const Option& option : options) {
        const std::string usage = std::string(option.name) + ' ' + std::string(option.value);
        text << "  " << std::left << std::setw(17) << usage << option.help << '\n';
    }
    return text.str();
}

PixelSize parseSize(std::string_view text) {
    const auto side = [text](std::string_view digits) {
        // Text that is no number becomes 0, which the range check turns down.
        const int pixels = parseNumber<int>(digits).value_or(0);
        if (kSmallestSide <= pixels && pixels <= kLargestSide) return pixels;
        throw UsageError(inQuotes(text) + " is not a size like 1024x768, with sides from " +
                         std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide));
    };
    const std::size_t cross = text.find('x');
    // For "1024" there is no cross, so the second side is empty and is refused.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace tiffin
