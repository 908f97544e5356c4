#pragma once

#include <cstdint>
#include <string_view>

#include "engine/storage/Files.h"
#include "support/TemporaryFolder.h"

namespace tiffin {

/// The input, as a file of that name in a folder of its own, as the readers take it.
class FuzzedFile {
public:
    explicit FuzzedFile(std::string_view name) : path_(folder_.path() / name) {}

    const std::filesystem::path& write(const std::uint8_t* data, std::size_t size) {
        if (!writeFileWhole(path_, {reinterpret_cast<const char*>(data), size})) __builtin_trap();
        return path_;
    }
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
    std::filesystem::path path_;
};

/// The bytes as text, and a second part after the first NUL, if there is one.
inline std::pair<std::string_view, std::string_view> splitAtNul(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos) return {bytes, {}};
    return {bytes.substr(0, nul), bytes.substr(nul + 1)};
}

}  // namespace tiffin
