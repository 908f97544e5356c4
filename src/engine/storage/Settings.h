#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace tiffin {

class System;

/// The few values that outlive the program, kept in one JSON file. Safe to use from any thread.
class Settings {
public:
    /// A file that cannot be understood is set aside as "<name>.corrupt", and the store starts empty. One
    /// that cannot be read, or that is not a file at all, is left as it is: the store starts empty and is
    /// never saved over it.
    Settings(std::filesystem::path file, System& system);
    ~Settings() { flush(); }

    /// A key that was never written, or holds the other type, reads as false or 0.
    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }

    /// Writes the file if anything has changed and it may. Only the first failure is reported.
    void flush();

private:
    using Value = std::variant<bool, int>;

    bool parse(const std::string& text);
    void set(const std::string& key, Value value);

    template <typename T>
    T get(const std::string& key) const {
        const std::lock_guard lock(mutex_);
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    const std::filesystem::path file_;
    System& system_;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    bool mayWrite_ = true;
    bool hasComplained_ = false;
};

}  // namespace tiffin
