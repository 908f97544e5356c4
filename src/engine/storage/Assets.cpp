/*
 * Walks the asset folder once, at construction, and answers each lookup from that map, so a file
 * added later is not found.
 */
#include "engine/storage/Assets.h"

#include "engine/services/System.h"
#include "engine/storage/Files.h"

namespace tiffin {

Assets::Assets(const std::filesystem::path& folder, System& system) : system_(system) {
    std::error_code error;
    // An unreadable folder ends the walk without an exception, and the files met before it stay
    // usable.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // The first path met for a name is kept, so names must differ across folders.
        paths_.emplace(entry->path().filename().string(), entry->path());
    }
}

std::optional<std::filesystem::path> Assets::find(std::string_view name) {
    if (const auto found = paths_.find(name); found != paths_.end()) return found->second;
    reportBad(name, "is missing");
    return std::nullopt;
}

std::optional<std::string> Assets::read(std::string_view name) {
    const auto path = find(name);
    auto bytes = path ? readFile(*path) : std::nullopt;
    // After a failed `find` this adds nothing: the name is already in `reported_`.
    if (!bytes) reportBad(name, "cannot be read");
    return bytes;
}

void Assets::reportBad(std::string_view name, std::string_view why) {
    if (reported_.emplace(name).second) system_.reportBadFile(name, why);
}

}  // namespace tiffin
