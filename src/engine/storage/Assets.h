#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tiffin {

class System;

/// Finds the shipped files by their bare names, whichever folder of the assets they lie in.
class Assets {
public:
    Assets(const std::filesystem::path& folder, System& system);

    /// Reports the file as missing if it is not there.
    std::optional<std::filesystem::path> find(std::string_view name);
    std::optional<std::string> read(std::string_view name);

    /// Reports a file that cannot be used, once however often it is asked for.
    void reportBad(std::string_view name, std::string_view why);

private:
    System& system_;
    std::map<std::string, std::filesystem::path, std::less<>> paths_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace tiffin
