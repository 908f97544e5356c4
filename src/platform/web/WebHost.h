#pragma once

#include <filesystem>

#include "engine/services/Host.h"

namespace tiffin {

/// The host in a browser. Like the desktop's it has no ad network; Share offers the photo as a download, and
/// a dish's pictures and sounds are fetched when the dish is chosen.
class WebHost final : public Host {
public:
    explicit WebHost(std::filesystem::path photo) : photo_(std::move(photo)) {}

    void call(const std::string& method, const std::vector<std::string>& arguments) override;
    bool ask(const std::string& method) override;

private:
    void sharePhoto() const;

    std::filesystem::path photo_;
};

}  // namespace tiffin
