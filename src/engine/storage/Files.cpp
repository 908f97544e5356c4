#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

namespace tiffin {
namespace {

/// A name beside `path` that nothing has used, and the draft made under it: never a file that was there
/// before, nor a link that someone planted. -1 if none can be made.
int createDraft(const std::filesystem::path& path, std::filesystem::path& draft) {
    static std::atomic<unsigned> drafts = 0;
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        draft = path.string() + ".draft-" + std::to_string(getpid()) + "-" + std::to_string(drafts++) + "-" +
                std::to_string(entropy() % 1'000'000);
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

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

    std::filesystem::path draft;
    const int file = createDraft(path, draft);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && fsync(file) == 0;
    if (close(file) == 0 && written) {
        std::filesystem::rename(draft, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace tiffin
