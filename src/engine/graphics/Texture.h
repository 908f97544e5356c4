#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/PictureLoader.h"

namespace tiffin {

/// Picture files hold two pixels for each design unit, so that large screens stay crisp.
inline constexpr float kPixelsPerUnit = 2;

/// A picture for the graphics device. Its size is known at once; it is decoded in the background, and
/// handed to the device when first drawn.
class Texture {
public:
    /// A file that is missing or broken gives a texture of no size that draws nothing.
    Texture(std::string name, const std::filesystem::path& file);
    /// A surface to draw into.
    explicit Texture(PixelSize size);
    /// Pixels that are already in memory. They stay on the device until the texture goes.
    Texture(std::string name, Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    /// In design units.
    Size size() const { return {pixels_.width / kPixelsPerUnit, pixels_.height / kPixelsPerUnit}; }

    /// Loads the pixels if that has not happened yet; none if they cannot be had.
    TextureId id();
    /// Gives the pixels back, decoded or on the device; they are loaded again if the texture is drawn again.
    void rest();
    /// Starts decoding the pixels in the background, unless they are there or on their way.
    void wake();
    /// For a picture drawn at under half its size, which would shimmer without smaller levels of detail.
    /// Most never are, and are spared the memory. The levels are decoded in the background, and used from
    /// the next frame on.
    void askForSmallerLevels();
    /// Known once the pixels are loaded: whether none of them lets anything through ...
    bool isOpaque() const { return opaque_; }
    /// ... and the box round those that show at all, as fractions of the picture from the lower left.
    /// The texture holds this part alone: it spans 0 to 1 over it.
    const Rect& shownPart() const { return shownPart_; }

private:
    std::string name_;
    std::filesystem::path file_;  ///< empty for a surface, or once the file has proved undecodable
    PictureLoader::Ticket loading_;
    /// The pixels again, with smaller levels, asked for at this time on the clock.
    PictureLoader::Ticket reloading_;
    double reloadAskedAt_ = 0;
    bool shrinks_ = false;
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
    /// Rests every picture last asked for before `time`: once a new scene has been built, those that it
    /// did not ask for belong to the scenes that are going.
    void restThoseWantedBefore(double time);

private:
    struct Entry {
        TexturePtr texture;
        double wanted;  ///< on the clock
    };

    std::map<std::string, Entry, std::less<>> textures_;
};

}  // namespace tiffin
