#pragma once

#include <cstdint>
#include <string>

#include "platform/common/SdlImageCodec.h"

// Small files whose headers claim more than they hold, as a careless or hostile download might.

namespace tiffin {

inline std::string bigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
    return out;
}

inline std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
    }
    return ~crc;
}

/// A real 8 by 8 picture whose header is made to claim `size`, its checksum mended so that decoders believe
/// it.
inline std::string pngClaiming(PixelSize size) {
    std::string png = *SdlImageCodec().encodePng({{8, 8}, std::vector<Colour>(64)});
    png.replace(16, 8, bigEndian(size.width, 4) + bigEndian(size.height, 4));
    png.replace(29, 4, bigEndian(crc32(std::string_view(png).substr(12, 17)), 4));
    return png;
}

/// The same for a JPEG, whose size stands in its frame header. `padding` bytes of comment come before that.
inline std::string jpegClaiming(PixelSize size, std::size_t padding = 0) {
    std::string jpeg = *SdlImageCodec().encodeJpeg({{8, 8}, std::vector<Colour>(64)});
    const std::size_t frame = jpeg.find("\xff\xc0");
    jpeg.replace(frame + 5, 4, bigEndian(size.height, 2) + bigEndian(size.width, 2));
    std::string comment;
    for (std::size_t left = padding; left > 0;) {
        const std::size_t part = std::min<std::size_t>(left, 65533);
        comment += "\xff\xfe" + bigEndian(part + 2, 2) + std::string(part, 'c');
        left -= part;
    }
    return jpeg.insert(2, comment);
}

/// A bitmap of one pixel: a format whose size can be read, but which the game does not take.
inline std::string bitmap() {
    std::string bmp = "BM" + std::string(52, '\0') + std::string("\0\0\xff\0", 4);
    const auto put = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    put(2, static_cast<std::uint32_t>(bmp.size()));
    put(10, 54);
    put(14, 40);
    put(18, 1);
    put(22, 1);
    bmp[26] = 1;
    bmp[28] = 24;
    return bmp;
}

}  // namespace tiffin
