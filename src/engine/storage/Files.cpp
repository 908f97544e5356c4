#include "engine/storage/Files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tiffin {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);

    const std::filesystem::path draft = path.string() + ".tmp";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && written) {
        std::filesystem::rename(draft, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace tiffin
