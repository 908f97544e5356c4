#include "engine/graphics/Texture.h"

#include <algorithm>

#include "engine/Engine.h"

namespace tiffin {
namespace {

constexpr std::string_view kUndecodable = "is not a picture that can be shown";
/// The shown part keeps this many clear pixels round it, for the filter to soften its edge into.
constexpr int kClearRim = 4;

}  // namespace

Texture::Texture(std::string name, const std::filesystem::path& file) : name_(std::move(name)) {
    if (const auto size = engine().images().measure(file)) {
        pixels_ = *size;
        undecoded_ = file;
    } else {
        engine().assets().reportBad(name_, kUndecodable);
    }
}

Texture::Texture(PixelSize size) : pixels_(size), id_(engine().graphics().createSurface(size)) {}

Texture::~Texture() {
    if (id_ != TextureId::none) engine().graphics().destroyTexture(id_);
}

TextureId Texture::id() {
    if (undecoded_.empty()) return id_;
    if (auto image = engine().images().decode(std::exchange(undecoded_, {}))) {
        measureCoverage(*image);
        id_ = engine().graphics().createTexture(std::move(*image));
    } else {
        engine().assets().reportBad(name_, kUndecodable);
    }
    return id_;
}

void Texture::measureCoverage(const Image& image) {
    const auto [width, height] = image.size;
    int left = width, right = -1, top = height, bottom = -1;  // rows counted from the top
    opaque_ = true;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t alpha = image.pixels[static_cast<std::size_t>(y) * width + x].a;
            opaque_ = opaque_ && alpha == 255;
            if (alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        shownPart_ = {};
        return;
    }
    const auto fraction = [](int pixel, int whole) {
        return static_cast<float>(std::clamp(pixel, 0, whole)) / static_cast<float>(whole);
    };
    const float x = fraction(left - kClearRim, width);
    const float y = fraction(height - bottom - 1 - kClearRim, height);
    shownPart_ = {x, y, fraction(right + 1 + kClearRim, width) - x,
                  fraction(height - top + kClearRim, height) - y};
}

TexturePtr TextureCache::get(std::string_view name) {
    if (const auto found = textures_.find(name); found != textures_.end()) return found->second;
    const auto file = engine().assets().find(name).value_or("");
    return textures_[std::string(name)] = std::make_shared<Texture>(std::string(name), file);
}

TexturePtr TextureCache::loadFile(const std::filesystem::path& file) {
    auto texture = std::make_shared<Texture>(file.filename().string(), file);
    return texture->id() == TextureId::none ? nullptr : texture;
}

void TextureCache::releaseUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace tiffin
