#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Image.h"

namespace tiffin {

/// Reads and writes picture files. Every function returns nothing on failure, and may be called on any
/// thread.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// Cheap for a PNG: no pixel is decoded.
    virtual std::optional<PixelSize> measure(const std::filesystem::path& file) = 0;
    virtual std::optional<Image> decode(const std::filesystem::path& file) = 0;
    virtual std::optional<std::string> encodeJpeg(const Image& image) = 0;
    virtual std::optional<std::string> encodePng(const Image& image) = 0;
};

}  // namespace tiffin
