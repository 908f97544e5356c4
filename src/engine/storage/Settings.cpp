/*
 * Loads the values once, at construction, and serves them from memory. A setter only notes that
 * something differs; the file is rewritten whole by `flush`, which the destructor also calls.
 * After construction the map and its flags are used under `mutex_`.
 */
#include "engine/storage/Settings.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/services/System.h"
#include "engine/storage/Files.h"

namespace tiffin {

namespace {

/// Far more than the game writes; anything larger is not its settings.
constexpr std::uint64_t kLargestFile = 1 << 20;

}  // namespace

Settings::Settings(std::filesystem::path file, System& system) : file_(std::move(file)), system_(system) {
    const FileContents contents = readFileTelling(file_, kLargestFile);
    // A missing file is no problem: the store starts empty and may be saved.
    if (contents.isMissing || (contents.bytes && parse(*contents.bytes))) return;
    if (!contents.bytes) {
        // It may yet hold the player's progress, readable another time or by someone else.
        mayWrite_ = false;
        system_.reportProblem(file_.string() + " " + contents.problem +
                              "; using the default settings, and leaving it as it is");
        return;
    }

    const std::filesystem::path aside = file_.string() + ".corrupt";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    system_.reportProblem(file_.string() + " is corrupt; using the default settings" +
                          (error ? "" : " (the old file is kept as " + aside.string() + ")"));
}

bool Settings::parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Broken JSON comes back as a discarded value, which is no object either, so this one test
    // refuses both.
    if (!json.is_object()) return false;
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        if (value.is_number_integer()) values_[key] = value.get<int>();
    }
    return true;
}

void Settings::set(const std::string& key, Value value) {
    const std::lock_guard lock(mutex_);
    const auto [entry, isNew] = values_.try_emplace(key, value);
    // A new key already holds `value` by now, so only `isNew` shows the change. Values of
    // different types also differ: true replaced by 1 counts as a change.
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = value;
}

void Settings::flush() {
    const std::lock_guard lock(mutex_);
    if (!changed_ || !mayWrite_) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : values_) {
        // Stores the bare bool or int, so that `parse` finds the same type again.
        std::visit([&](auto value) { json[entry.first] = value; }, entry.second);
    }
    // After a failed write the change stays pending and the next flush tries again.
    changed_ = !writeFileWhole(file_, json.dump(1) + "\n");
    if (changed_ && !std::exchange(hasComplained_, true))
        system_.reportProblem("cannot save the settings to " + file_.string());
}

}  // namespace tiffin
