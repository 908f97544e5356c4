#pragma once

#include <filesystem>

#include "engine/services/Host.h"

namespace tiffin {

/// The host on a desktop. It has no ad network, so it passes over every call about ads
/// and never reports one ready.
class DesktopHost final : public Host {
public:
    /// Share copies `photo` into `picturesFolder`.
    DesktopHost(std::filesystem::path photo, std::filesystem::path picturesFolder)
        : photo_(std::move(photo)), picturesFolder_(std::move(picturesFolder)) {}

    void call(const std::string& method, const std::vector<std::string>& arguments) override;
    bool ask(const std::string& method) override;

private:
    void sharePhoto() const;

    std::filesystem::path photo_;
    std::filesystem::path picturesFolder_;
};

}  // namespace tiffin
