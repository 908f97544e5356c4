#pragma once

#include <cstdint>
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
    /// A file that is missing or broken gives a texture of no size that draws nothing. A picture from outside
    /// the game is never waited for: it draws nothing until it has been decoded.
    Texture(std::string name, const std::filesystem::path& file, bool isFromOutside = false);
    /// A surface to draw into.
    explicit Texture(PixelSize size);
    /// Pixels that are already in memory. They stay on the device until the texture goes.
    Texture(std::string name, Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    PixelSize pixels() const { return pixels_; }
    /// In design units.
    Size size() const { return {pixels_.width / kPixelsPerUnit, pixels_.height / kPixelsPerUnit}; }

    /// Loads the pixels if that has not happened yet; none if they cannot be had.
    TextureId id();
    /// A number that no other pixels, of this texture or another, have had. A surface takes a new one each
    /// time that a painter of its own clears it or draws into it, but not when it is drawn into by its id.
    std::uint64_t version() const { return version_; }
    bool isSurface() const { return isSurface_; }
    /// Whether the pixels have been decoded, or have proved undecodable, so that `id` would not wait.
    bool isReady();
    /// Gives the pixels back, decoded or on the device; they are loaded again if the texture is drawn again.
    void rest();
    /// Starts decoding the pixels in the background, unless they are there or on their way.
    void wake();
    /// For a picture drawn at under half its size, which would shimmer without smaller levels of detail.
    /// Most never are, and are spared the memory. The levels are decoded in the background, and used from
    /// the next frame after they are whole on the device.
    void askForSmallerLevels();
    // Known once the pixels are loaded, or as a surface is drawn into. Parts are fractions of the picture
    // from the lower left.

    /// The box round the pixels that show at all.
    const Rect& shownPart() const { return shownPart_; }
    /// The box round those that let anything through; outside it, the shown part is opaque.
    const Rect& seeThroughPart() const { return seeThroughPart_; }
    bool isOpaque() const { return seeThroughPart_.isEmpty(); }
    /// For a picture that lets something through, a box of it that can be laid on unblended, even where it
    /// is filtered; it may be empty.
    const Rect& core() const { return core_; }
    /// Likewise a box of it that shows nothing, even where it is filtered: a frame's middle; it may be empty.
    const Rect& clearBox() const { return clearBox_; }
    /// For a picture all of one colour, that colour.
    const std::optional<Colour>& plainColour() const { return plainColour_; }
    /// What the texture holds, spanning 0 to 1 over it: a picture only its shown part, a surface the whole.
    const Rect& heldPart() const { return heldPart_; }

    /// For a surface: it has been cleared ...
    void clearedTo(Colour colour);
    /// ... and drawn into since, within these boxes of its pixels. Only in `thinned` may what was drawn
    /// have let more through than before.
    void drawnInto(const Rect& drawn, const Rect& thinned);

private:
    std::string name_;
    std::filesystem::path file_;  ///< empty for a surface, or once the file has proved undecodable
    PictureLoader::Ticket loading_;
    /// The pixels again, with smaller levels, asked for at this time on the clock; those on the device serve
    /// until these are there.
    PictureLoader::Ticket reloading_;
    double reloadAskedAt_ = 0;
    bool shrinks_ = false;
    bool isFromOutside_ = false;
    PixelSize pixels_;
    TextureId id_ = TextureId::none;
    std::uint64_t version_;
    bool isSurface_ = false;
    Rect shownPart_{0, 0, 1, 1};
    Rect seeThroughPart_{0, 0, 1, 1};
    Rect heldPart_{0, 0, 1, 1};
    Rect core_;
    Rect clearBox_;
    std::optional<Colour> plainColour_;
    /// A surface cleared to an opaque colour lets nothing through where it was not thinned.
    bool clearedOpaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Shares one texture between all users of a picture.
class TextureCache {
public:
    TexturePtr get(std::string_view name);
    /// A picture from outside the assets, uncached, which is decoded in the background and never waited for.
    /// Null if its header shows that it cannot be shown; `Texture::isReady` tells when the rest is known.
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
