#include "engine/graphics/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tiffin {
namespace {

/// Under this many pixels of the target to a pixel of the picture, the shader turns to smaller levels of
/// detail.
constexpr float kShrinksBelow = 0.5f;

/// The smaller of the two.
float drawnScale(const Texture& texture, const Transform& transform, Size size, const Rect& source) {
    const Size pixels{texture.size().width * kPixelsPerUnit, texture.size().height * kPixelsPerUnit};
    return std::min(transform.xAxis.length() * size.width / (pixels.width * source.width),
                    transform.yAxis.length() * size.height / (pixels.height * source.height));
}

/// The part of the unit square that `source`, a part of a picture, shares with `shown`, another part of it.
Rect overlap(const Rect& source, const Rect& shown) {
    const auto share = [](float from, float length, float shownFrom, float shownLength) {
        const float start = std::clamp((shownFrom - from) / length, 0.f, 1.f);
        const float end = std::clamp((shownFrom + shownLength - from) / length, 0.f, 1.f);
        return std::pair{start, end - start};
    };
    const auto [x, width] = share(source.x, source.width, shown.x, shown.width);
    const auto [y, height] = share(source.y, source.height, shown.y, shown.height);
    return {x, y, width, height};
}

/// The parts of `whole` round `hole`, which lies within it: none if the hole fills it.
template <typename Box>
std::vector<Box> around(const Box& whole, const Box& hole) {
    if (hole.width <= 0 || hole.height <= 0) return {whole};
    const auto right = whole.x + whole.width;
    const auto top = whole.y + whole.height;
    const auto holeRight = hole.x + hole.width;
    const auto holeTop = hole.y + hole.height;
    const Box pieces[] = {
        {whole.x, whole.y, whole.width, hole.y - whole.y},
        {whole.x, holeTop, whole.width, top - holeTop},
        {whole.x, hole.y, hole.x - whole.x, hole.height},
        {holeRight, hole.y, right - holeRight, hole.height},
    };
    std::vector<Box> kept;
    for (const Box& piece : pieces) {
        if (piece.width > 0 && piece.height > 0) kept.push_back(piece);
    }
    return kept;
}

PixelBox shared(const PixelBox& one, const PixelBox& other) {
    const int x = std::max(one.x, other.x);
    const int y = std::max(one.y, other.y);
    return {x, y, std::max(std::min(one.x + one.width, other.x + other.width) - x, 0),
            std::max(std::min(one.y + one.height, other.y + other.height) - y, 0)};
}

int area(const PixelBox& box) {
    return box.width * box.height;
}

/// Each part costs a draw of its own. A software driver's drawing thread sets each one up, before the other
/// threads begin to fill pixels, for about as long as they take to blend several thousand; and every tile of
/// the target that a part touches costs them more. So a core is drawn apart from its rim only if it covers
/// this share of the target at least, and a batch beneath it is drawn round it only if it hides this share of
/// it.
constexpr float kWorthDrawingApart = 1.f / 32;
constexpr float kWorthDrawingRound = 1.f / 32;

/// Only tests turn it off, to see that drawing cores apart changes no pixel.
bool coresApart = true;

bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

/// Whether drawing with the blend may leave the target letting more through than it did.
bool thins(Blend blend, bool opaque) {
    return blend.source == Blend::Factor::zero || (blend.destination == Blend::Factor::zero && !opaque);
}

/// An opaque picture of one colour, laid on through a tint, as that one colour: if it comes out the same.
std::optional<Colour> asOneColour(const std::optional<Colour>& plain, Colour tint) {
    if (!plain || plain->a != 255) return std::nullopt;
    Colour colour = tint;
    for (std::uint8_t Colour::*channel : {&Colour::r, &Colour::g, &Colour::b}) {
        const int product = (*plain).*channel * tint.*channel;
        if (product % 255 != 0) return std::nullopt;
        colour.*channel = static_cast<std::uint8_t>(product / 255);
    }
    return colour;
}

bool laysOnWhereOpaque(const Paint& paint) {
    return (paint.blend == kBlendNormal || paint.blend == kBlendStraight) && paint.tint.a == 255;
}

}  // namespace

Painter::Painter(Graphics& graphics, TextureId target, Size size, ColourMask mask)
    : graphics_(graphics), target_(target), size_(size), mask_(mask) {}

Painter::Painter(Graphics& graphics, Texture& surface, ColourMask mask)
    : Painter(graphics, surface.id(),
              {static_cast<float>(surface.pixels().width), static_cast<float>(surface.pixels().height)},
              mask) {
    surface_ = &surface;
}

Painter::~Painter() {
    drawBatches();
    if (surface_) surface_->drawnInto(drawn_, thinned_);
}

void Painter::drawBatches() {
    graphics_.setTarget(target_);
    if (clearing_) {
        const auto& [colour, parts, bars] = *clearing_;
        if (parts.size() == 1 && parts.front() == allPixels() && !bars) {
            graphics_.clear(colour, std::nullopt);
        } else {
            for (const PixelBox& part : parts) graphics_.clear(colour, part);
            if (bars) graphics_.clearBars(colour);
        }
        clearing_.reset();
    }
    for (const Batch& batch : batches_) {
        graphics_.drawTriangles(batch.state, std::span(vertices_).subspan(batch.first, batch.count));
    }
    forgetWhatIsBeneath();
}

// Rounded outwards, to every pixel that the box touches.
PixelBox Painter::pixelsRound(const Rect& box) const {
    const Rect onTarget = common(box, {0, 0, size_.width, size_.height});
    const auto left = static_cast<int>(std::floor(onTarget.x));
    const auto bottom = static_cast<int>(std::floor(onTarget.y));
    return {left, bottom, static_cast<int>(std::ceil(onTarget.right())) - left,
            static_cast<int>(std::ceil(onTarget.top())) - bottom};
}

PixelBox Painter::allPixels() const {
    return pixelsRound({0, 0, size_.width, size_.height});
}

void Painter::confineTo(const Rect& box) {
    confinedTo_ = pixelsRound(box);
}

// Confined to a box, it clears only that, and what was painted before stays round it. A clear of all of the
// target waits to be drawn with what is painted over it, which may hide all of it.
void Painter::clear(Colour colour) {
    if (confinedTo_) {
        drawBatches();
        graphics_.clear(colour, confinedTo_);
        const auto [x, y, width, height] = *confinedTo_;
        const Rect box{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                       static_cast<float>(height)};
        drawn_ = united(drawn_, box);
        if (colour.a < 255) thinned_ = united(thinned_, box);
        return;
    }
    forgetWhatIsBeneath();
    drawn_ = thinned_ = {};
    clearing_ = Clearing{colour, {allPixels()}};
    if (surface_) surface_->clearedTo(colour);
}

void Painter::drawCoresApart(bool apart) {
    coresApart = apart;
}

void Painter::picture(Texture& texture, const Transform& transform, Size size, const Paint& paint) {
    // What cannot be seen is not even decoded.
    if (paint.tint.a == 0 || !isOnTarget(transform.bounds({0, 0, size.width, size.height})) ||
        texture.id() == TextureId::none)
        return;
    const auto boxOf = [&](const Rect& part) {
        return transform.bounds(
            {part.x * size.width, part.y * size.height, part.width * size.width, part.height * size.height});
    };
    if (texture.isSurface()) {
        mayChange_ = true;
    } else {
        versions_.push_back(texture.version());
    }
    const Rect part = overlap(paint.source, texture.shownPart());
    const Rect box = boxOf(part);
    if (!isOnTarget(box)) return;

    // Laid on as a colour, it need not be sampled at all.
    TextureId id = texture.id();
    Paint laid = paint;
    if (const auto colour = asOneColour(texture.plainColour(), paint.tint)) {
        id = TextureId::none;
        laid.tint = *colour;
    } else if (drawnScale(texture, transform, size, paint.source) < kShrinksBelow) {
        texture.askForSmallerLevels();
    }
    const Rect& held = texture.heldPart();
    const Rect seeThrough = common(overlap(paint.source, texture.seeThroughPart()), part);
    if (!laysOnWhereOpaque(paint)) {
        quad(id, transform, size, part, laid, held);
        return;
    }
    // Where a picture lets something through, its opaque core is laid on unblended, and its rim blended
    // round it: the same quad each time, kept by the clip to one box of pixels. So every pixel comes out as
    // if the quad were drawn whole. Smaller levels of detail would reach out of the core.
    if (seeThrough == part) {
        const bool exact =
            isUpright(transform) && drawnScale(texture, transform, size, paint.source) >= kShrinksBelow;
        const auto within = [&](const Rect& inPicture) {
            return exact ? pixelsWithin(boxOf(common(overlap(paint.source, inPicture), part))) : std::nullopt;
        };
        const auto core = within(texture.core());
        // A picture whose clear box is the larger, such as a frame round its middle, is drawn only round that
        // box: blending what shows nothing there would leave every pixel as it was.
        if (const auto clear = within(texture.clearBox()); clear && (!core || area(*clear) > area(*core))) {
            for (const PixelBox& rim : around(reachOf(box), *clear))
                quad(id, transform, size, part, laid, held, false, rim);
            return;
        }
        if (!core) {
            quad(id, transform, size, part, laid, held);
            return;
        }
        hideBeneath(*core);
        Paint opaque = laid;
        opaque.blend = kBlendOpaque;
        quad(id, transform, size, part, opaque, held, true, core);
        for (const PixelBox& rim : around(reachOf(box), *core))
            quad(id, transform, size, part, laid, held, false, rim);
        return;
    }
    const Rect uncovered = uncoveredBy(transform, box);
    const Rect whole{0, 0, size_.width, size_.height};
    if (uncovered.isEmpty() && seeThrough.isEmpty()) {
        hideAll();
    } else if (uncovered != whole) {
        keepOfWhatIsBeneathOnly(united(uncovered, seeThrough.isEmpty() ? Rect{} : boxOf(seeThrough)));
    } else if (seeThrough.isEmpty() && isUpright(transform)) {
        if (const auto covered = pixelsWithin(box)) hideBeneath(*covered);
    }
    Paint opaque = laid;
    opaque.blend = kBlendOpaque;
    for (const Rect& piece : around(part, seeThrough)) quad(id, transform, size, piece, opaque, held, true);
    if (!seeThrough.isEmpty()) quad(id, transform, size, seeThrough, laid, held);
}

bool Painter::Drawing::isSameAs(const Drawing& other) const {
    return !mayChange_ && !other.mayChange_ && batches_ == other.batches_ && vertices_ == other.vertices_ &&
           versions_ == other.versions_;
}

Painter::Drawing Painter::takeDrawing() {
    Drawing drawing;
    drawing.batches_ = std::exchange(batches_, {});
    drawing.vertices_ = std::exchange(vertices_, {});
    drawing.versions_ = std::exchange(versions_, {});
    drawing.mayChange_ = std::exchange(mayChange_, false);
    return drawing;
}

void Painter::wash(Colour colour) {
    quad(TextureId::none, {}, size_, {0, 0, 1, 1}, {.tint = colour});
}

// The clear beneath is kept: left out beneath the still of a fading screen, it made the game hold some 24 MB
// more at its peak, in every run of the bench, for a reason not found; and it is drawn in few frames.
void Painter::cover(TextureId surface) {
    forgetWhatIsBeneath();
    mayChange_ = true;
    quad(surface, {}, size_, {0, 0, 1, 1}, {.blend = kBlendOpaque});
}

void Painter::quad(TextureId texture, const Transform& transform, Size size, const Rect& part,
                   const Paint& paint, const Rect& held, bool opaque, const std::optional<PixelBox>& clip) {
    const auto corner = [&](float across, float up) {
        const float u = part.x + across * part.width;
        const float v = part.y + up * part.height;
        const Rect& source = paint.source;
        return Vertex{transform.apply({u * size.width, v * size.height}),
                      {(source.x + u * source.width - held.x) / held.width,
                       (source.y + v * source.height - held.y) / held.height},
                      paint.tint};
    };
    add({texture, paint.blend, mask_, clip},
        std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)},
        opaque);
}

void Painter::triangles(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
    if (texture != TextureId::none) mayChange_ = true;
    add({texture, blend, mask_}, vertices, false);
}

void Painter::add(const DrawState& given, std::span<const Vertex> vertices, bool opaque) {
    if (vertices.empty()) return;
    DrawState state = given;
    if (!state.clip) state.clip = confinedTo_;
    // A batch that was cut into parts, or that lies before one that was left out, holds vertices that no
    // longer end the list.
    if (batches_.empty() || batches_.back().state != state ||
        batches_.back().first + batches_.back().count != vertices_.size())
        batches_.push_back({state, vertices_.size(), 0});
    Batch& batch = batches_.back();
    batch.count += vertices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());

    const auto [left, right] =
        std::ranges::minmax(vertices, {}, [](const Vertex& v) { return v.position.x; });
    const auto [bottom, top] =
        std::ranges::minmax(vertices, {}, [](const Vertex& v) { return v.position.y; });
    const Rect box = common({left.position.x, bottom.position.y, right.position.x - left.position.x,
                             top.position.y - bottom.position.y},
                            {0, 0, size_.width, size_.height});
    batch.bounds = united(batch.bounds, box);
    drawn_ = united(drawn_, box);
    if (thins(state.blend, opaque)) thinned_ = united(thinned_, box);
}

bool Painter::isOnTarget(const Rect& box) const {
    return box.width > 0 && box.height > 0 && box.intersects({0, 0, size_.width, size_.height});
}

// Pixel centres lie half a pixel in, so a box that falls a little short of the edges still covers them all.
// Only a box that reaches across the target from edge to edge, and from a third edge, leaves a box of it.
Rect Painter::uncoveredBy(const Transform& transform, const Rect& box) const {
    constexpr float kSlack = 0.25f;
    const Rect whole{0, 0, size_.width, size_.height};
    if (transform.xAxis.y != 0 || transform.yAxis.x != 0) return whole;
    const bool left = box.x <= kSlack;
    const bool right = box.right() >= size_.width - kSlack;
    const bool bottom = box.y <= kSlack;
    const bool top = box.top() >= size_.height - kSlack;
    if (left && right && bottom && top) return {};
    if (left && right && bottom) return {0, box.top(), size_.width, size_.height - box.top()};
    if (left && right && top) return {0, 0, size_.width, box.y};
    if (bottom && top && left) return {box.right(), 0, size_.width - box.right(), size_.height};
    if (bottom && top && right) return {0, 0, box.x, size_.height};
    return whole;
}

void Painter::forgetWhatIsBeneath() {
    batches_.clear();
    vertices_.clear();
}

// A clear of the whole target is hidden too, where the painting reaches; the bars round the screen's picture,
// which nothing else paints, are cleared all the same.
void Painter::hideAll() {
    forgetWhatIsBeneath();
    if (!clearing_ || mask_ != ColourMask::all) return;
    const PixelBox hidden = confinedTo_.value_or(allPixels());
    std::vector<PixelBox> parts;
    for (const PixelBox& part : clearing_->parts) {
        for (const PixelBox& piece : around(part, shared(part, hidden))) parts.push_back(piece);
    }
    clearing_->parts = std::move(parts);
    clearing_->bars = target_ == TextureId::none;
}

// Rounded outwards: a pixel that the box touches may show some of what is beneath.
void Painter::keepOfWhatIsBeneathOnly(const Rect& box) {
    const PixelBox kept = pixelsRound(box);
    std::erase_if(batches_, [&](Batch& batch) {
        batch.state.clip = shared(batch.state.clip.value_or(kept), kept);
        return area(*batch.state.clip) == 0;
    });
}

PixelBox Painter::reachOf(const Rect& box) const {
    const PixelBox reach = pixelsRound(box);
    return confinedTo_ ? shared(reach, *confinedTo_) : reach;
}

// Rounded inwards, to the pixels whose centres it surely covers.
std::optional<PixelBox> Painter::pixelsWithin(const Rect& box) const {
    if (!coresApart) return std::nullopt;
    const auto left = static_cast<int>(std::ceil(box.x));
    const auto bottom = static_cast<int>(std::ceil(box.y));
    const PixelBox within = shared({left, bottom, static_cast<int>(std::floor(box.right())) - left,
                                    static_cast<int>(std::floor(box.top())) - bottom},
                                   reachOf({0, 0, size_.width, size_.height}));
    if (static_cast<float>(area(within)) < kWorthDrawingApart * size_.width * size_.height)
        return std::nullopt;
    return within;
}

// A batch that an opaque box hides a large part of is drawn only round it, in as many parts as that takes.
void Painter::hideBeneath(const PixelBox& opaque) {
    std::vector<Batch> kept;
    kept.reserve(batches_.size());
    for (const Batch& batch : batches_) {
        const PixelBox touched = pixelsRound(batch.bounds);
        const PixelBox reach = batch.state.clip ? shared(touched, *batch.state.clip) : touched;
        const PixelBox hidden = shared(reach, opaque);
        if (area(hidden) == area(reach)) continue;
        if (static_cast<float>(area(hidden)) < kWorthDrawingRound * size_.width * size_.height) {
            kept.push_back(batch);
            continue;
        }
        for (const PixelBox& piece : around(reach, hidden)) {
            kept.push_back(batch);
            kept.back().state.clip = piece;
        }
    }
    batches_ = std::move(kept);
}

}  // namespace tiffin
