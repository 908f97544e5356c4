#pragma once

#include "engine/services/ImageCodec.h"

namespace tiffin {

/// PNG and JPEG through SDL_image. Needs no display.
class SdlImageCodec final : public ImageCodec {
public:
    SdlImageCodec();

    std::optional<PixelSize> measure(const std::filesystem::path& file) override;
    std::optional<Image> decode(const std::filesystem::path& file) override;
    std::optional<std::string> encodeJpeg(const Image& image) override;
    std::optional<std::string> encodePng(const Image& image) override;
};

}  // namespace tiffin
