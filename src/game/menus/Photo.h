#pragma once

#include <filesystem>

#include "engine/Engine.h"

namespace tiffin {

inline constexpr const char* kPhotoFile = "RenderedImage.jpg";

/// The picture of the finished dish. The tap-to-eat screen takes it, the photo screen frames it and the
/// host shares it.
inline std::filesystem::path photoFile() {
    return engine().writableFolder() / kPhotoFile;
}

}  // namespace tiffin
