#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tiffin {

/// A file opened for reading, only if it is a regular one: a pipe or a device planted under its name would
/// hold the game up for ever. Opening never waits.
class PlainFile {
public:
    explicit PlainFile(const std::filesystem::path& path);
    ~PlainFile();
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    /// Nothing is at the path, or a part of the path is not a folder.
    bool isMissing() const { return isMissing_; }
    /// Why the file is not open, or why reading it failed, such as "is a folder, not a file".
    const std::string& problem() const { return problem_; }
    std::uint64_t size() const { return size_; }

    /// Up to `count` bytes from `offset` into `buffer`; fewer at the end, or if reading fails.
    std::string_view read(std::uint64_t offset, std::size_t count, std::string& buffer);

private:
    int descriptor_ = -1;
    bool isMissing_ = false;
    std::string problem_;
    std::uint64_t size_ = 0;
};

/// The bytes of a whole regular file of at most `most` bytes, or what is wrong.
struct FileContents {
    std::optional<std::string> bytes;
    bool isMissing = false;
    /// Empty if the file was read or is missing.
    std::string problem;
};
FileContents readFileTelling(const std::filesystem::path& path, std::uint64_t most = 64 << 20);

inline std::optional<std::string> readFile(const std::filesystem::path& path) {
    return readFileTelling(path).bytes;
}

/// Writes the whole file or leaves the old one untouched, even if the program is killed meanwhile. The
/// bytes go first into a draft of a fresh name beside it, which no planted link can divert.
[[nodiscard]] bool writeFileWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tiffin
