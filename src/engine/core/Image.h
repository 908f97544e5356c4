#pragma once

#include <cstdint>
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

/// No picture may be wider or taller than this: it leaves room for the game's largest, the photo of the
/// largest screen, and keeps a picture's pixels under 256 MB.
inline constexpr int kLargestPictureSide = 8192;

inline constexpr bool isWithinPictureBound(PixelSize size) {
    return size.width > 0 && size.height > 0 && size.width <= kLargestPictureSide &&
           size.height <= kLargestPictureSide;
}

/// Pixels in memory, the top row first as in a file.
struct Image {
    PixelSize size;
    std::vector<Colour> pixels;

    /// Counted from the lower left, like everything else on the screen.
    Colour at(int x, int y) const { return pixels[(size.height - 1 - y) * size.width + x]; }
};

}  // namespace tiffin
