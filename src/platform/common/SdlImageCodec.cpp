#include "platform/common/SdlImageCodec.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "platform/common/SdlSurface.h"

namespace tiffin {
namespace {

constexpr int kJpegQuality = 92;
/// No sane picture within the bound is larger, even without compression.
constexpr std::size_t kLargestFile = std::size_t{kLargestPictureSide} * kLargestPictureSide * 4;
/// A JPEG whose frame header comes after more segments than this is refused unread.
constexpr int kMostSegmentsBeforeTheFrame = 1000;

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

/// Finds the format and the size that a decoder would find, without decoding. `read(offset, count)` gives
/// up to `count` bytes from `offset`, fewer at the end of the file.
template <typename Read>
std::optional<Header> readHeader(Read read) {
    const std::string_view start = read(0, 24);
    if (start.size() == 24 && start.starts_with(std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)))
        return sized(Format::png, bigEndian(start.substr(16, 4)), bigEndian(start.substr(20, 4)));
    if (!start.starts_with("\xff\xd8")) return std::nullopt;

    // A JPEG's segments are walked as the decoder walks them, up to the first frame header.
    std::uint64_t at = 2;
    for (int segment = 0; segment < kMostSegmentsBeforeTheFrame; ++segment) {
        const std::string_view marker = read(at, 2);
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
        // A stuffed byte, which the decoder would pass over in search of the next marker, a second start,
        // the end, or a scan before any frame.
        if (kind == 0x00 || kind == 0xd8 || kind == 0xd9 || kind == 0xda) return std::nullopt;
        const std::string_view body = read(at + 2, 7);
        if (body.size() < 2 || bigEndian(body.substr(0, 2)) < 2) return std::nullopt;
        if (isFrame(kind)) {
            if (body.size() < 7) return std::nullopt;
            return sized(Format::jpeg, bigEndian(body.substr(5, 2)), bigEndian(body.substr(3, 2)));
        }
        at += 2 + bigEndian(body.substr(0, 2));
    }
    return std::nullopt;
}

/// A file opened for reading only if it is a plain one: a pipe or a device planted under a picture's name
/// would hold the game up for ever.
class PlainFile {
public:
    explicit PlainFile(const std::filesystem::path& path)
        : descriptor_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        struct stat status {};
        if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
            size_ = static_cast<std::uint64_t>(status.st_size);
        } else if (descriptor_ >= 0) {
            close(std::exchange(descriptor_, -1));
        }
    }
    ~PlainFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    std::uint64_t size() const { return size_; }

    /// Up to `count` bytes from `offset` into `buffer`; fewer at the end, or if reading fails.
    std::string_view read(std::uint64_t offset, std::size_t count, std::string& buffer) const {
        buffer.resize(count);
        std::size_t done = 0;
        while (isOpen() && done < count) {
            const ssize_t got =
                pread(descriptor_, buffer.data() + done, count - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        buffer.resize(done);
        return buffer;
    }

private:
    int descriptor_;
    std::uint64_t size_ = 0;
};

std::optional<Header> readHeader(const std::filesystem::path& path) {
    const PlainFile file(path);
    std::string buffer;
    return readHeader(
        [&](std::uint64_t offset, std::size_t count) { return file.read(offset, count, buffer); });
}

/// Nothing if the file is longer than `most` bytes.
std::optional<std::string> readAtMost(const std::filesystem::path& path, std::size_t most) {
    const PlainFile file(path);
    if (!file.isOpen() || file.size() > most) return std::nullopt;
    std::string bytes;
    file.read(0, static_cast<std::size_t>(file.size()), bytes);
    return bytes;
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

std::optional<Image> decodeJpeg(std::string_view bytes, PixelSize size) {
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!memory) return std::nullopt;
    const Surface loaded(IMG_LoadJPG_RW(memory), SDL_FreeSurface);
    SDL_RWclose(memory);
    if (!loaded || PixelSize{loaded->w, loaded->h} != size) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    const auto* first = static_cast<const Colour*>(rgba->pixels);
    return Image{size, {first, first + static_cast<std::size_t>(size.width) * size.height}};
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
    const auto bytes = readAtMost(file, kLargestFile);
    if (!bytes) return std::nullopt;
    const auto header = readHeader([&](std::uint64_t offset, std::size_t count) {
        return offset < bytes->size() ? std::string_view(*bytes).substr(offset, count) : std::string_view();
    });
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
