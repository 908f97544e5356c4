#include "engine/graphics/Texture.h"

#include "engine/Engine.h"

namespace tiffin {
namespace {

constexpr std::string_view kUndecodable = "is not a picture that can be shown";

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
    if (const auto image = engine().images().decode(std::exchange(undecoded_, {}))) {
        id_ = engine().graphics().createTexture(*image);
    } else {
        engine().assets().reportBad(name_, kUndecodable);
    }
    return id_;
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
