#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// After the declarations of FILE and size_t, which it needs.
#include <jpeglib.h>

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

/// A progressive JPEG of `planes` colour planes at full size that claims `size` and holds `scans` scans
/// without data, all of the first plane. Each costs a decoder a pass over the whole picture, though the file
/// grows by only 10 bytes.
inline std::string jpegOfEmptyScans(PixelSize size, int scans, int planes = 1) {
    const auto segment = [](char marker, const std::string& body) {
        return std::string{'\xff', marker} + bigEndian(body.size() + 2, 2) + body;
    };
    const std::string oneCode = std::string(1, '\1') + std::string(16, '\0');  // one code of one bit, for 0
    std::string jpeg = "\xff\xd8";
    jpeg += segment('\xdb', std::string(1, '\0') + std::string(64, '\1'));
    std::string frame = "\x08" + bigEndian(size.height, 2) + bigEndian(size.width, 2) + char(planes);
    for (char plane = 1; plane <= planes; ++plane) frame += std::string{plane, '\x11', '\0'};
    jpeg += segment('\xc2', frame);
    jpeg += segment('\xc4', '\0' + oneCode + '\x10' + oneCode);
    jpeg += segment('\xda', {'\x01', '\x01', '\0', '\0', '\0', '\0'});  // the first of the brightness
    for (int scan = 1; scan < scans; ++scan)
        jpeg += segment('\xda', {'\x01', '\x01', '\0', '\x01', '\x3f', '\0'});
    return jpeg + "\xff\xd9";
}

/// How a JPEG holds its colours.
enum class JpegKind { baseline, progressive, grey, inks };

/// A JPEG as other encoders write it. The inks of the picture's red, green and blue are stored inverted, as
/// Adobe's writers do, with no black.
inline std::string jpegOf(const Image& image, JpegKind kind) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &bytes, &length);
    jpeg.image_width = static_cast<JDIMENSION>(image.size.width);
    jpeg.image_height = static_cast<JDIMENSION>(image.size.height);
    jpeg.input_components = 4;
    jpeg.in_color_space = kind == JpegKind::inks ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    if (kind == JpegKind::grey) jpeg_set_colorspace(&jpeg, JCS_GRAYSCALE);
    if (kind == JpegKind::progressive) jpeg_simple_progression(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    const auto width = static_cast<std::size_t>(image.size.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.size.height); ++y) {
        std::vector<Colour> row(image.pixels.begin() + y * width, image.pixels.begin() + (y + 1) * width);
        for (Colour& pixel : row) pixel.a = 255;  // the black ink, inverted
        auto* samples = reinterpret_cast<JSAMPLE*>(row.data());
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string file(reinterpret_cast<const char*>(bytes), length);
    std::free(bytes);
    return file;
}

/// A PNG of `size` clear pixels, compressed row by row so that its picture is never in memory.
inline std::string clearPng(PixelSize size) {
    const auto chunk = [](std::string_view kind, const std::string& body) {
        const std::string typed = std::string(kind) + body;
        return bigEndian(body.size(), 4) + typed + bigEndian(crc32(typed), 4);
    };
    z_stream zip{};
    deflateInit(&zip, Z_BEST_SPEED);
    std::string row(1 + 4 * static_cast<std::size_t>(size.width), '\0');  // a filter byte and the pixels
    std::string packed;
    std::string out(1 << 16, '\0');
    for (int y = 0; y <= size.height; ++y) {
        zip.next_in = reinterpret_cast<Bytef*>(row.data());
        zip.avail_in = y < size.height ? static_cast<uInt>(row.size()) : 0;
        do {
            zip.next_out = reinterpret_cast<Bytef*>(out.data());
            zip.avail_out = static_cast<uInt>(out.size());
            deflate(&zip, y < size.height ? Z_NO_FLUSH : Z_FINISH);
            packed.append(out.data(), out.size() - zip.avail_out);
        } while (zip.avail_out == 0);
    }
    deflateEnd(&zip);
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", bigEndian(size.width, 4) + bigEndian(size.height, 4) + std::string{8, 6, 0, 0, 0}) +
           chunk("IDAT", packed) + chunk("IEND", "");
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
