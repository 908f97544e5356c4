#include "platform/common/SdlImageCodec.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <fstream>

#include "platform/common/SdlSurface.h"

namespace tiffin {
namespace {

constexpr int kJpegQuality = 92;
constexpr std::uint32_t kLargestSide = 16384;

/// A PNG gives its size in its first 24 bytes.
std::optional<PixelSize> pngSize(const std::filesystem::path& file) {
    char header[24] = {};
    std::ifstream(file, std::ios::binary).read(header, sizeof header);
    if (std::memcmp(header, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) != 0) return std::nullopt;
    std::uint32_t sides[2];
    std::memcpy(sides, header + 16, sizeof sides);
    for (std::uint32_t& side : sides) {
        side = SDL_SwapBE32(side);
        if (side == 0 || side > kLargestSide) return std::nullopt;
    }
    return PixelSize{static_cast<int>(sides[0]), static_cast<int>(sides[1])};
}

/// Straight into the image's memory, without the copies that going through an SDL surface would take.
std::optional<Image> decodePng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Image image{{static_cast<int>(png.width), static_cast<int>(png.height)},
                std::vector<Colour>(static_cast<std::size_t>(png.width) * png.height)};
    const bool read = png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
    png_image_free(&png);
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
    if (const auto size = pngSize(file)) return size;
    const auto image = decode(file);
    return image ? std::optional(image->size) : std::nullopt;
}

std::optional<Image> SdlImageCodec::decode(const std::filesystem::path& file) {
    if (pngSize(file)) return decodePng(file);
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    const auto* first = static_cast<const Colour*>(rgba->pixels);
    return Image{{rgba->w, rgba->h}, {first, first + rgba->w * rgba->h}};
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
