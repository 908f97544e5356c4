#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tiffin {

/// Eight bits a channel, not premultiplied.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kBlack{0, 0, 0, 255};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// Pixels in memory, the top row first as in a file.
struct Image {
    PixelSize size;
    std::vector<Colour> pixels;

    /// Counted from the lower left, like everything else on the screen.
    Colour at(int x, int y) const { return pixels[(size.height - 1 - y) * size.width + x]; }
};

/// Reads and writes picture files. Every function returns nothing on failure.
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
