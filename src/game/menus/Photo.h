#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/RenderTexture.h"

namespace tiffin {

inline constexpr const char* kPhotoFile = "RenderedImage.jpg";

/// The picture of the finished dish. The tap-to-eat screen takes it, the photo screen frames it and the
/// host shares it.
inline std::filesystem::path photoFile() {
    return engine().writableFolder() / kPhotoFile;
}

/// Each save of the dish's photo since it was served, the first from the tap-to-eat screen. The file holds
/// this dish only if one of them worked: a full disk leaves an earlier dish's photo there.
inline std::vector<std::shared_ptr<const SavedPicture>> photoSaves;

/// Saves the photo of the dish just served.
void takePhoto(RenderTexture& picture);
/// Saves another picture of the same dish over it.
void retakePhoto(RenderTexture& picture);
/// The photo of the dish just eaten: the file, or the picture still in memory if it could not be saved.
/// Null if there is neither.
TexturePtr dishPhoto();
/// Has the host share the file if it holds the dish just eaten, and otherwise says that it cannot.
void shareDishPhoto();
void cannotShare();

}  // namespace tiffin
