/*
 * Keeps a texture's pixels in step with what the scene needs: measured at construction, decoded
 * through a loader ticket, put on the device when `id` is called, and given back by `rest`.
 * `file_`, `loading_` and `id_` together hold the state: with a file but neither ticket nor id,
 * `wake` starts a load, and `id` turns the ticket into a device texture. The cache shares textures
 * by name and notes when each was last asked for, which decides what is rested.
 */
#include "engine/graphics/Texture.h"

#include <atomic>

#include "engine/Engine.h"

namespace tiffin {
namespace {

constexpr std::string_view kUndecodable = "is not a picture that can be shown";

std::string tooLarge(PixelSize size) {
    return "claims to be " + std::to_string(size.width) + " by " + std::to_string(size.height) +
           " pixels, more than the " + std::to_string(kLargestPictureSide) + " a side that can be shown";
}

// Atomic, so that two textures made on different threads could not draw the same number. The first
// is 1.
std::uint64_t newVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

Texture::Texture(std::string name, const std::filesystem::path& file, bool isFromOutside)
    : name_(std::move(name)), isFromOutside_(isFromOutside), version_(newVersion()) {
    const auto size = engine().images().measure(file);
    if (!size) {
        engine().assets().reportBad(name_, kUndecodable);
    } else if (!isWithinPictureBound(*size)) {
        engine().assets().reportBad(name_, tooLarge(*size));
    } else {
        // Set only for a file that passed both checks; otherwise `file_` stays empty, and `wake`
        // and `rest` do nothing.
        pixels_ = *size;
        file_ = file;
        loading_ = engine().pictures().start(file, shrinks_);
    }
}

Texture::Texture(PixelSize size)
    : pixels_(size), id_(engine().graphics().createSurface(size)), version_(newVersion()), isSurface_(true) {}

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)),
      pixels_(image.size),
      id_(engine().graphics().createTexture(std::move(image))),
      version_(newVersion()) {}

Texture::~Texture() {
    if (id_ != TextureId::none) engine().graphics().destroyTexture(id_);
}

// May block in `take` for a picture of the game's own; one from outside returns the id it has,
// `none` at first, until it is ready.
TextureId Texture::id() {
    // The pixels with their smaller levels take over once they are whole on the device: waiting for a large
    // picture to be decoded again would hold up a frame for tens of milliseconds.
    if (reloading_ && engine().clock().now() > reloadAskedAt_ && engine().pictures().isDone(reloading_))
        loading_ = std::exchange(reloading_, {});
    wake();
    if (!loading_ || (isFromOutside_ && !isReady())) return id_;
    if (auto picture = engine().pictures().take(std::exchange(loading_, {}))) {
        shownPart_ = heldPart_ = picture->shownPart;
        seeThroughPart_ = picture->opaque ? Rect{} : shownPart_;
        plainColour_ = picture->plainColour;
        core_ = picture->core;
        clearBox_ = picture->clearBox;
        // There is an old texture here only when the smaller levels replace pixels that were in
        // use.
        if (id_ != TextureId::none) engine().graphics().destroyTexture(id_);
        id_ = picture->pixels.texture;
        version_ = newVersion();
    } else {
        // Without a file `wake` cannot start again, so a broken picture is reported once, not at
        // each draw.
        file_.clear();
        engine().assets().reportBad(name_, kUndecodable);
    }
    return id_;
}

bool Texture::isReady() {
    wake();
    return !loading_ || engine().pictures().isDone(loading_);
}

void Texture::clearedTo(Colour colour) {
    constexpr Rect kWhole{0, 0, 1, 1};
    version_ = newVersion();
    // Alpha 255 leaves nothing see-through, 128 makes the whole both shown and see-through, and 0
    // leaves both boxes empty.
    clearedOpaque_ = colour.a == 255;
    shownPart_ = colour.a == 0 ? Rect{} : kWhole;
    seeThroughPart_ = clearedOpaque_ ? Rect{} : shownPart_;
}

void Texture::drawnInto(const Rect& drawn, const Rect& thinned) {
    version_ = newVersion();
    // Pixels to fractions, cut to the surface: on one of 200 by 100, the box {50, 25, 100, 50}
    // becomes {0.25, 0.25, 0.5, 0.5}.
    const auto fraction = [this](const Rect& box) {
        const auto width = static_cast<float>(pixels_.width);
        const auto height = static_cast<float>(pixels_.height);
        return common({box.x / width, box.y / height, box.width / width, box.height / height}, {0, 0, 1, 1});
    };
    shownPart_ = united(shownPart_, fraction(drawn));
    seeThroughPart_ = clearedOpaque_ ? united(seeThroughPart_, fraction(thinned)) : shownPart_;
}

void Texture::wake() {
    if (id_ == TextureId::none && !loading_ && !file_.empty())
        loading_ = engine().pictures().start(file_, shrinks_);
}

void Texture::rest() {
    // Surfaces and pixels from memory have no file to be loaded from again, so they are kept.
    if (file_.empty()) return;
    loading_.reset();
    reloading_.reset();
    // The id must go back to `none`, or `wake` would take the pixels to be still there.
    if (id_ != TextureId::none) engine().graphics().destroyTexture(std::exchange(id_, TextureId::none));
    version_ = newVersion();
}

void Texture::askForSmallerLevels() {
    if (shrinks_ || file_.empty()) return;
    shrinks_ = true;
    // Pixels on their way are superseded; those on the device serve until the new ones come.
    if (loading_) {
        // Replacing the ticket drops the old one, which abandons that decoding.
        loading_ = engine().pictures().start(file_, shrinks_);
    } else {
        reloading_ = engine().pictures().start(file_, shrinks_);
        reloadAskedAt_ = engine().clock().now();
    }
}

TexturePtr TextureCache::get(std::string_view name) {
    const double now = engine().clock().now();
    if (const auto found = textures_.find(name); found != textures_.end()) {
        found->second.wanted = now;
        found->second.texture->wake();
        return found->second.texture;
    }
    // A name that is not found is cached too, as a texture of no size, so asking again does not
    // measure or report it again.
    const auto file = engine().assets().find(name).value_or("");
    auto texture = std::make_shared<Texture>(std::string(name), file);
    textures_.emplace(name, Entry{texture, now});
    return texture;
}

TexturePtr TextureCache::loadFile(const std::filesystem::path& file) {
    engine().finishWorkAlongside();  // which may be writing this very file
    auto texture = std::make_shared<Texture>(file.filename().string(), file, true);
    return texture->pixels().width > 0 ? texture : nullptr;
}

void TextureCache::releaseUnused() {
    // A count of 1 means that only the cache still holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

void TextureCache::restThoseWantedBefore(double time) {
    for (auto& [name, entry] : textures_) {
        // Users may still hold a rested texture: its next `id`, or a `get` of its name, loads it
        // again.
        if (entry.wanted < time) entry.texture->rest();
    }
}

}  // namespace tiffin
