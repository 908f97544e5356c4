#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tiffin {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes the whole file or leaves the old one untouched, even if the program is killed meanwhile. The
/// bytes go first into a draft of a fresh name beside it, which no planted link can divert.
[[nodiscard]] bool writeFileWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tiffin
