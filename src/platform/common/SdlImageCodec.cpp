#include "platform/common/SdlImageCodec.h"

#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>
#include <utility>

// After the declarations of FILE and size_t, which it needs.
#include <jpeglib.h>

#include "engine/storage/Files.h"
#include "platform/common/SdlSurface.h"

namespace tiffin {
namespace {

constexpr int kJpegQuality = 92;
/// No sane picture within the bound is larger, even without compression.
constexpr std::size_t kLargestFile = std::size_t{kLargestPictureSide} * kLargestPictureSide * 4;
/// A JPEG whose frame header comes after more segments than this is refused unread.
constexpr int kMostSegmentsBeforeTheFrame = 1000;
/// Encoders write about ten scans, and progressive ones at most a few dozen. Each costs the decoder a pass
/// over the whole picture, so a small file of many empty scans would keep it busy for minutes.
constexpr int kMostScans = 100;
/// What the JPEG decoder may take besides the picture: enough to hold a progressive picture of the largest
/// size in full colour, whose every scan adds to all of it.
constexpr std::size_t kMostJpegWorkingMemory =
    std::size_t{kLargestPictureSide} * kLargestPictureSide * 3 * sizeof(JCOEF) + (16 << 20);

enum class Format { png, jpeg };

struct Header {
    Format format;
    PixelSize size;
};

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<Header> sized(Format format, std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t kLargestInt = 0x7fffffff;
    if (width == 0 || height == 0 || width > kLargestInt || height > kLargestInt) return std::nullopt;
    return Header{format, {static_cast<int>(width), static_cast<int>(height)}};
}

/// A frame header, which holds the size: any start of frame but the table and extension markers.
bool isFrame(std::uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// Where the entropy-coded data that starts at `at` ends: at the next marker but a restart, or at the end.
template <typename Read>
std::uint64_t endOfScanData(Read read, std::uint64_t at) {
    constexpr std::size_t kChunk = 4096;
    bool afterFf = false;  // the chunk before ended in 0xff
    for (std::string_view chunk; !(chunk = read(at, kChunk)).empty(); at += chunk.size()) {
        for (std::size_t i = 0; i < chunk.size(); ++i) {
            const auto byte = static_cast<std::uint8_t>(chunk[i]);
            // 0x00 stuffs a 0xff into the data, another 0xff fills, and restarts stand in the scan.
            if (afterFf && byte != 0x00 && byte != 0xff && !(byte >= 0xd0 && byte <= 0xd7)) return at + i - 1;
            afterFf = byte == 0xff;
        }
    }
    return at;
}

/// Finds the format and the size that a decoder would find, without decoding. `read(offset, count)` gives
/// up to `count` bytes from `offset`, fewer at the end of the file. With `scans`, a JPEG is walked on to its
/// end, and nothing is found if it holds more scans than that.
template <typename Read>
std::optional<Header> readHeader(Read read, std::optional<int> scans = std::nullopt) {
    const std::string_view start = read(0, 24);
    if (start.size() == 24 && start.starts_with(std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)))
        return sized(Format::png, bigEndian(start.substr(16, 4)), bigEndian(start.substr(20, 4)));
    if (!start.starts_with("\xff\xd8")) return std::nullopt;

    // A JPEG's segments are walked as the decoder walks them: up to the first frame header, and on from there
    // through the scans if they are counted.
    std::optional<Header> header;
    std::uint64_t at = 2;
    for (int segment = 0; header || segment < kMostSegmentsBeforeTheFrame; ++segment) {
        const std::string_view marker = read(at, 2);
        if (header && marker.empty()) return header;  // cut short, which the decoder forgives, here or below
        if (header && (marker.size() < 2 || marker[0] != '\xff' || marker[1] == '\0')) {
            at = endOfScanData(read, at);  // after the frame, the decoder passes over stray bytes
            continue;
        }
        if (marker.size() < 2 || marker[0] != '\xff') return std::nullopt;
        const auto kind = static_cast<std::uint8_t>(marker[1]);
        if (kind == 0xff) {  // a fill byte
            ++at;
            continue;
        }
        if (kind == 0x01 || (kind >= 0xd0 && kind <= 0xd7)) {  // markers that stand alone
            at += 2;
            continue;
        }
        if (header && kind == 0xd9) return header;  // the end
        // A stuffed byte, which the decoder would pass over in search of the next marker, a second start,
        // the end, or a scan before any frame.
        if (kind == 0x00 || kind == 0xd8 || kind == 0xd9 || (kind == 0xda && !header)) return std::nullopt;
        const std::string_view body = read(at + 2, 7);
        if (header && body.size() < 2) return header;
        if (body.size() < 2 || bigEndian(body.substr(0, 2)) < 2) return std::nullopt;
        if (!header && isFrame(kind)) {
            if (body.size() < 7) return std::nullopt;
            header = sized(Format::jpeg, bigEndian(body.substr(5, 2)), bigEndian(body.substr(3, 2)));
            if (!header || !scans) return header;
        }
        at += 2 + bigEndian(body.substr(0, 2));
        if (kind == 0xda) {
            if (--*scans < 0) return std::nullopt;
            at = endOfScanData(read, at);
        }
    }
    return std::nullopt;
}

std::optional<Header> readHeader(const std::filesystem::path& path) {
    PlainFile file(path);
    std::string buffer;
    return readHeader(
        [&](std::uint64_t offset, std::size_t count) { return file.read(offset, count, buffer); });
}

/// Straight into the image's memory, without the copies that going through an SDL surface would take.
std::optional<Image> decodePng(std::string_view bytes, PixelSize size) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (PixelSize{static_cast<int>(png.width), static_cast<int>(png.height)} != size) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image{size, std::vector<Colour>(static_cast<std::size_t>(size.width) * size.height)};
    const bool read = png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
    png_image_free(&png);
    return read ? std::optional(std::move(image)) : std::nullopt;
}

/// A decoder's state, which libjpeg keeps in C structures. It reports errors by a jump back to `escape`.
struct JpegDecoder {
    jpeg_decompress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf escape;
};

[[noreturn]] void escape(j_common_ptr jpeg) {
    std::longjmp(static_cast<JpegDecoder*>(jpeg->client_data)->escape, 1);
}

// The decoder's own count, in case it finds more scans than the header walk did.
void stopAfterTooManyScans(j_common_ptr jpeg) {
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMostScans) escape(jpeg);
}

/// Inks as an Adobe writer stores them, inverted.
void inksToColours(std::span<Colour> row) {
    const auto ink = [](int amount, int black) { return static_cast<std::uint8_t>(amount * black / 255); };
    for (Colour& pixel : row)
        pixel = {ink(pixel.r, pixel.a), ink(pixel.g, pixel.a), ink(pixel.b, pixel.a), 255};
}

/// Owns nothing, so that an error may jump out of it.
bool readJpeg(JpegDecoder& decoder, std::string_view bytes, Image& image) {
    jpeg_decompress_struct& jpeg = decoder.jpeg;
    if (setjmp(decoder.escape)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg.mem->max_memory_to_use = kMostJpegWorkingMemory;
    jpeg.progress = &decoder.progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (PixelSize{static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)} != image.size)
        return false;
    // libjpeg turns brightness and colour into red, green and blue itself, but not inks.
    const bool inks = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    jpeg.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    const auto width = static_cast<std::size_t>(image.size.width);
    while (jpeg.output_scanline < jpeg.output_height) {
        const std::span row(image.pixels.data() + jpeg.output_scanline * width, width);
        auto* samples = reinterpret_cast<JSAMPLE*>(row.data());
        jpeg_read_scanlines(&jpeg, &samples, 1);
        if (inks) inksToColours(row);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

/// Straight into the image's memory, as for a PNG.
std::optional<Image> decodeJpeg(std::string_view bytes, PixelSize size) {
    Image image{size, std::vector<Colour>(static_cast<std::size_t>(size.width) * size.height)};
    JpegDecoder decoder{};
    decoder.jpeg.err = jpeg_std_error(&decoder.errors);
    decoder.jpeg.client_data = &decoder;
    decoder.errors.error_exit = escape;
    decoder.errors.output_message = [](j_common_ptr) {};  // a damaged picture is the caller's to report
    decoder.progress.progress_monitor = stopAfterTooManyScans;
    const bool read = readJpeg(decoder, bytes, image);
    jpeg_destroy_decompress(&decoder.jpeg);
    return read ? std::optional(std::move(image)) : std::nullopt;
}

template <typename Save>
std::optional<std::string> encode(const Image& image, Save save) {
    const Surface surface = surfaceOver(image);
    // Room for the worst case: noise that does not compress at all.
    std::string bytes(image.pixels.size() * 5 + 4096, '\0');
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!memory) return std::nullopt;
    const bool saved = surface && save(surface.get(), memory) == 0;
    bytes.resize(SDL_RWtell(memory));
    SDL_RWclose(memory);
    return saved ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

SdlImageCodec::SdlImageCodec() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<PixelSize> SdlImageCodec::measure(const std::filesystem::path& file) {
    const auto header = readHeader(file);
    return header ? std::optional(header->size) : std::nullopt;
}

// The file is read once, and its header checked in the very bytes that are decoded.
std::optional<Image> SdlImageCodec::decode(const std::filesystem::path& file) {
    const auto bytes = readFileTelling(file, kLargestFile).bytes;
    if (!bytes) return std::nullopt;
    const auto header = readHeader(
        [&](std::uint64_t offset, std::size_t count) {
            return offset < bytes->size() ? std::string_view(*bytes).substr(offset, count)
                                          : std::string_view();
        },
        kMostScans);
    if (!header || !isWithinPictureBound(header->size)) return std::nullopt;
    return header->format == Format::png ? decodePng(*bytes, header->size) : decodeJpeg(*bytes, header->size);
}

std::optional<std::string> SdlImageCodec::encodeJpeg(const Image& image) {
    return encode(image, [](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, kJpegQuality);
    });
}

std::optional<std::string> SdlImageCodec::encodePng(const Image& image) {
    return encode(image,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

}  // namespace tiffin
