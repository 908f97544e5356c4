#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Image.h"

namespace tiffin {

/// Reads and writes picture files: PNG and JPEG, and no other kind. Every function returns nothing on
/// failure, and may be called on any thread.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// The size that the file's header claims, however large; no pixel is decoded.
    virtual std::optional<PixelSize> measure(const std::filesystem::path& file) = 0;
    /// Refuses a picture beyond `isWithinPictureBound` without decoding any of it.
    virtual std::optional<Image> decode(const std::filesystem::path& file) = 0;
    virtual std::optional<std::string> encodeJpeg(const Image& image) = 0;
    virtual std::optional<std::string> encodePng(const Image& image) = 0;
};

}  // namespace tiffin
