/*
 * Reads regular files through a descriptor, and replaces files by writing a draft, syncing it and
 * renaming it over the target. What goes wrong in reading is kept as words that follow the file's
 * name, and passes from PlainFile through readFileTelling to the caller. Writing tells only
 * whether it worked.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace tiffin {
namespace {

/// A name beside `path` that nothing has used, and the draft made under it: never a file that was there
/// before, nor a link that someone planted. -1 if none can be made.
int createDraft(const std::filesystem::path& path, std::filesystem::path& draft) {
    // Shared by all threads, so two of them saving to one path at once get different drafts.
    static std::atomic<unsigned> drafts = 0;
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        draft = path.string() + ".draft-" + std::to_string(getpid()) + "-" + std::to_string(drafts++) + "-" +
                std::to_string(entropy() % 1'000'000);
        // O_EXCL makes the call fail with EEXIST if the name is taken, even by a link.
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; any other error ends the search at once with -1.
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

// The system may take fewer bytes than it is offered: if 4 of 10 are written, the next round
// offers the other 6. Empty text succeeds without a write.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string notAFile(mode_t mode) {
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "something else";
    return std::string("is ") + kind + ", not a file";
}

std::string cannotBeRead(int error) {
    return std::string("cannot be read: ") + std::strerror(error);
}

}  // namespace

PlainFile::PlainFile(const std::filesystem::path& path) {
    // Without waiting for a writer at the far end of a pipe, or for a device to be ready.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0) {
        isMissing_ = errno == ENOENT || errno == ENOTDIR;
        if (!isMissing_) problem_ = cannotBeRead(errno);
    } else if (fstat(descriptor, &status) != 0) {
        problem_ = cannotBeRead(errno);
    } else if (!S_ISREG(status.st_mode)) {
        problem_ = notAFile(status.st_mode);
    } else {
        // Only a regular file hands its descriptor to the object. On every other path
        // `descriptor_` stays -1 and the local one is closed below.
        descriptor_ = descriptor;
        size_ = static_cast<std::uint64_t>(status.st_size);
        return;
    }
    if (descriptor >= 0) close(descriptor);
}

PlainFile::~PlainFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::string_view PlainFile::read(std::uint64_t offset, std::size_t count, std::string& buffer) {
    buffer.resize(count);
    std::size_t done = 0;
    while (isOpen() && done < count) {
        // Each read names its own offset, so calls do not depend on where the last one ended.
        const ssize_t got =
            pread(descriptor_, buffer.data() + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && problem_.empty()) problem_ = cannotBeRead(errno);
        // Zero means the end of the file, which is no problem: the caller just gets fewer bytes.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    buffer.resize(done);
    // The view points into `buffer` and is good only until that is changed.
    return buffer;
}

FileContents readFileTelling(const std::filesystem::path& path, std::uint64_t most) {
    PlainFile file(path);
    if (!file.isOpen()) return {.isMissing = file.isMissing(), .problem = file.problem()};
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (file.size() > most)
        return {.problem = "is " + std::to_string(file.size()) + " bytes long, where at most " +
                           std::to_string(most) + " are expected"};
    std::string bytes;
    file.read(0, static_cast<std::size_t>(file.size()), bytes);
    // A file that failed half way gives no bytes at all.
    if (!file.problem().empty()) return {.problem = file.problem()};
    return {.bytes = std::move(bytes)};
}

bool writeFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);

    std::filesystem::path draft;
    const int file = createDraft(path, draft);
    if (file < 0) return false;
    // The sync must come before the rename, or a power cut could leave the new name on bytes that
    // never reached the disk.
    const bool written = writeAll(file, bytes) && fsync(file) == 0;
    // The close stands first in the condition so that it happens even when writing failed.
    if (close(file) == 0 && written) {
        std::filesystem::rename(draft, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace tiffin
