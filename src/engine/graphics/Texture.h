#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/Graphics.h"

namespace tiffin {

/// Picture files hold two pixels for each design unit, so that large screens stay crisp.
inline constexpr float kPixelsPerUnit = 2;

/// A picture for the graphics device. Its size is known at once; it is decoded when first drawn.
class Texture {
public:
    /// A file that is missing or broken gives a texture of no size that draws nothing.
    Texture(std::string name, const std::filesystem::path& file);
    /// A surface to draw into.
    explicit Texture(PixelSize size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    /// In design units.
    Size size() const { return {pixels_.width / kPixelsPerUnit, pixels_.height / kPixelsPerUnit}; }

    /// Loads the pixels if that has not happened yet; none if they cannot be had.
    TextureId id();
    /// Known once the pixels are loaded: whether none of them lets anything through ...
    bool isOpaque() const { return opaque_; }
    /// ... and the box round those that show at all, as fractions of the picture from the lower left.
    const Rect& shownPart() const { return shownPart_; }

private:
    void measureCoverage(const Image& image);

    std::string name_;
    std::filesystem::path undecoded_;
    PixelSize pixels_;
    TextureId id_ = TextureId::none;
    bool opaque_ = false;
    Rect shownPart_{0, 0, 1, 1};
};

using TexturePtr = std::shared_ptr<Texture>;

/// Shares one texture between all users of a picture.
class TextureCache {
public:
    TexturePtr get(std::string_view name);
    /// Decodes a picture from outside the assets, at once and uncached. Null if it is missing or broken.
    TexturePtr loadFile(const std::filesystem::path& file);

    void releaseUnused();

private:
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace tiffin
