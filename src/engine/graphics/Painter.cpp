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

/// The box round both, either of which may be empty.
PixelBox round(const PixelBox& one, const PixelBox& other) {
    if (area(one) == 0) return other;
    if (area(other) == 0) return one;
    const int x = std::min(one.x, other.x);
    const int y = std::min(one.y, other.y);
    return {x, y, std::max(one.x + one.width, other.x + other.width) - x,
            std::max(one.y + one.height, other.y + other.height) - y};
}

/// The box round the pixels of `boxes` that none of `others` covers.
PixelBox roundWhatIsLeft(const std::vector<PixelBox>& boxes, const std::vector<PixelBox>& others) {
    PixelBox left;
    for (const PixelBox& box : boxes) {
        std::vector<PixelBox> pieces{box};
        for (const PixelBox& other : others) {
            std::vector<PixelBox> rest;
            for (const PixelBox& piece : pieces) {
                for (const PixelBox& part : around(piece, shared(piece, other))) rest.push_back(part);
            }
            pieces = std::move(rest);
        }
        for (const PixelBox& piece : pieces) left = round(left, piece);
    }
    return left;
}

/// Each part costs a draw of its own. A software driver's drawing thread sets each one up, before the other
/// threads begin to fill pixels, for about as long as they take to blend several thousand; and every tile of
/// the target that a part touches costs them more. So a core is drawn apart from its rim only if it covers
/// this share of the target at least, and a batch beneath it is drawn round it only if it hides this share of
/// it.
constexpr float kWorthDrawingApart = 1.f / 32;
constexpr float kWorthDrawingRound = 1.f / 32;

/// A platform that shows one frame while the next is drawn gives back the one before; so do a few more.
constexpr std::size_t kFramesKept = 3;
/// Past this many pairs of batches, a frame is drawn whole rather than matched with the one before.
constexpr std::size_t kMostPairsMatched = std::size_t{1} << 18;
/// A frame that changes over this share of the screen is drawn whole, with no clip of its own.
constexpr float kChangedAcrossAll = 0.75f;

/// For each item of one list, the item of another that it is paired with, if any: the two are paired as the
/// longest run of items, in turn, that both share. Also which of the other's are paired. None if the lists
/// differ over more than `kMostPairsMatched` pairs.
template <typename Same>
std::optional<std::pair<std::vector<std::optional<std::size_t>>, std::vector<bool>>> pairedInTurn(
    std::size_t count, std::size_t otherCount, const Same& same) {
    std::vector<std::optional<std::size_t>> twins(count);
    std::vector<bool> paired(otherCount);
    const auto pair = [&](std::size_t one, std::size_t other) {
        twins[one] = other;
        paired[other] = true;
    };
    // Most frames differ from the one before in a few items in the middle.
    std::size_t start = 0;
    for (; start < count && start < otherCount && same(start, start); ++start) pair(start, start);
    std::size_t end = count;
    std::size_t otherEnd = otherCount;
    for (; end > start && otherEnd > start && same(end - 1, otherEnd - 1); --end, --otherEnd)
        pair(end - 1, otherEnd - 1);
    const std::size_t rows = end - start;
    const std::size_t columns = otherEnd - start;
    if (rows * columns > kMostPairsMatched) return std::nullopt;
    // How many items both share from each pair on.
    std::vector<std::uint32_t> shares((rows + 1) * (columns + 1));
    const auto sharedFrom = [&](std::size_t row, std::size_t column) -> std::uint32_t& {
        return shares[row * (columns + 1) + column];
    };
    for (std::size_t row = rows; row-- > 0;) {
        for (std::size_t column = columns; column-- > 0;) {
            sharedFrom(row, column) =
                same(start + row, start + column)
                    ? sharedFrom(row + 1, column + 1) + 1
                    : std::max(sharedFrom(row + 1, column), sharedFrom(row, column + 1));
        }
    }
    for (std::size_t row = 0, column = 0; row < rows && column < columns;) {
        if (same(start + row, start + column)) {
            pair(start + row++, start + column++);
        } else if (sharedFrom(row + 1, column) >= sharedFrom(row, column + 1)) {
            ++row;
        } else {
            ++column;
        }
    }
    return std::pair{std::move(twins), std::move(paired)};
}

/// Only tests turn it off, to see that drawing cores apart changes no pixel.
bool coresApart = true;
/// Only tests turn it off, to see that drawing only what changed changes no pixel.
bool onlyChanges = true;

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

Painter::Painter(Graphics& graphics, Size size, PastFrames& past) : Painter(graphics, TextureId::none, size) {
    past_ = &past;
}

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

// A frame on the screen that still holds an earlier one is drawn only within the box where the two differ.
void Painter::drawBatches() {
    graphics_.setTarget(target_);
    const std::optional<PixelBox> changed = past_ ? whereChanged() : std::nullopt;
    if (clearing_) {
        const auto& [colour, parts, bars] = *clearing_;
        if (!changed && parts.size() == 1 && parts.front() == allPixels() && !bars) {
            graphics_.clear(colour, std::nullopt);
        } else {
            for (const PixelBox& part : parts) {
                if (const PixelBox cleared = changed ? shared(part, *changed) : part; area(cleared) > 0)
                    graphics_.clear(colour, cleared);
            }
            if (bars && !changed) graphics_.clearBars(colour);
        }
    }
    for (const Batch& batch : batches_) {
        DrawState state = batch.state;
        if (changed) {
            state.clip = shared(state.clip.value_or(*changed), *changed);
            if (area(*state.clip) == 0) continue;
        }
        graphics_.drawTriangles(state, std::span(vertices_).subspan(batch.first, batch.count));
    }
    if (past_) {
        auto& frames = past_->frames_;
        frames.insert(frames.begin(), {graphics_.screenFrameDrawn(), std::move(clearing_),
                                       std::move(batches_), std::move(vertices_)});
        if (frames.size() > kFramesKept) frames.pop_back();
    }
    clearing_.reset();
    forgetWhatIsBeneath();
}

// Batches drawn the same, in the same order, leave the same pixels wherever nothing else was drawn in either
// frame; so the two frames are matched as the longest run of the same batches that both share, in turn. The
// parts that a batch was cut into, kept by clips to boxes side by side, are matched as one, and differ only
// where one frame's boxes cover what the other's do not.
std::optional<PixelBox> Painter::whereChanged() const {
    const std::optional<std::uint64_t> held = graphics_.screenHolds();
    if (!onlyChanges || !clearing_ || !held) return std::nullopt;
    const auto then = std::ranges::find(past_->frames_, *held, &PastFrames::Frame::number);
    if (then == past_->frames_.end() || !then->clearing || then->clearing->colour != clearing_->colour ||
        then->clearing->bars != clearing_->bars)
        return std::nullopt;

    const std::vector<Cut> now = cutsOf(batches_);
    const std::vector<Cut> before = cutsOf(then->batches);
    const auto same = [&](std::size_t one, std::size_t other) {
        const Batch& first = batches_[now[one].batch];
        const Batch& earlier = then->batches[before[other].batch];
        const auto unclipped = [](DrawState state) {
            state.clip.reset();
            return state;
        };
        return first.version != kMayHaveChanged && first.version == earlier.version &&
               unclipped(first.state) == unclipped(earlier.state) && first.count == earlier.count &&
               std::equal(vertices_.begin() + first.first, vertices_.begin() + first.first + first.count,
                          then->vertices.begin() + earlier.first);
    };
    const auto twins = pairedInTurn(now.size(), before.size(), same);
    if (!twins) return std::nullopt;
    const auto& [twinNow, sharedBefore] = *twins;

    const auto clipsOf = [&](const std::vector<Batch>& batches, const Cut& cut) {
        std::vector<PixelBox> clips;
        for (std::size_t part = cut.batch; part < cut.batch + cut.parts; ++part)
            clips.push_back(batches[part].state.clip.value_or(allPixels()));
        return clips;
    };
    const auto reachOfCut = [&](const std::vector<Batch>& batches, const Cut& cut) {
        PixelBox reach;
        for (std::size_t part = cut.batch; part < cut.batch + cut.parts; ++part)
            reach = round(reach, reachOf(batches[part]));
        return reach;
    };
    PixelBox changed = round(roundWhatIsLeft(clearing_->parts, then->clearing->parts),
                             roundWhatIsLeft(then->clearing->parts, clearing_->parts));
    for (std::size_t cut = 0; cut < now.size(); ++cut) {
        if (!twinNow[cut]) {
            changed = round(changed, reachOfCut(batches_, now[cut]));
            continue;
        }
        const Cut& twin = before[*twinNow[cut]];
        const std::vector<PixelBox> clips = clipsOf(batches_, now[cut]);
        const std::vector<PixelBox> clipsBefore = clipsOf(then->batches, twin);
        if (clips == clipsBefore) continue;
        const PixelBox reach = padded(pixelsRound(batches_[now[cut].batch].bounds));
        changed = round(
            changed,
            shared(round(roundWhatIsLeft(clips, clipsBefore), roundWhatIsLeft(clipsBefore, clips)), reach));
    }
    for (std::size_t cut = 0; cut < before.size(); ++cut) {
        if (!sharedBefore[cut]) changed = round(changed, reachOfCut(then->batches, before[cut]));
    }
    if (static_cast<float>(area(changed)) > kChangedAcrossAll * static_cast<float>(area(allPixels())))
        return std::nullopt;
    return changed;
}

// The parts that a batch is cut into lie side by side in the list, and share its vertices.
std::vector<Painter::Cut> Painter::cutsOf(const std::vector<Batch>& batches) {
    std::vector<Cut> cuts;
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        if (!cuts.empty()) {
            const Batch& last = batches[cuts.back().batch];
            if (last.first == batches[batch].first && last.count == batches[batch].count) {
                ++cuts.back().parts;
                continue;
            }
        }
        cuts.push_back({batch, 1});
    }
    return cuts;
}

PixelBox Painter::padded(const PixelBox& box) const {
    if (area(box) == 0) return {};
    return shared({box.x - 1, box.y - 1, box.width + 2, box.height + 2}, allPixels());
}

// A pixel more on every side, as a window of another size may put a pixel's centre on the edge of a box.
PixelBox Painter::reachOf(const Batch& batch) const {
    const PixelBox touched = pixelsRound(batch.bounds);
    return padded(batch.state.clip ? shared(touched, *batch.state.clip) : touched);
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
        past_ = nullptr;  // it is no longer a frame drawn all at once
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

void Painter::drawOnlyChanges(bool only) {
    onlyChanges = only;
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
    layingFrom_ = texture.version();
    const Rect part = overlap(paint.source, texture.shownPart());
    const Rect box = boxOf(part);
    if (!isOnTarget(box)) return;

    // Laid on as a colour, it need not be sampled at all.
    TextureId id = texture.id();
    Paint laid = paint;
    if (const auto colour = asOneColour(texture.plainColour(), paint.tint)) {
        id = TextureId::none;
        laid.tint = *colour;
        layingFrom_ = 0;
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
    layingFrom_ = 0;
    quad(TextureId::none, {}, size_, {0, 0, 1, 1}, {.tint = colour});
}

// The clear beneath is kept: left out beneath the still of a fading screen, it made the game hold some 24 MB
// more at its peak, in every run of the bench, for a reason not found; and it is drawn in few frames.
void Painter::cover(TextureId surface) {
    forgetWhatIsBeneath();
    mayChange_ = true;
    layingFrom_ = kMayHaveChanged;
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
    layingFrom_ = texture == TextureId::none ? 0 : kMayHaveChanged;
    add({texture, blend, mask_}, vertices, false);
}

void Painter::add(const DrawState& given, std::span<const Vertex> vertices, bool opaque) {
    if (vertices.empty()) return;
    DrawState state = given;
    if (!state.clip) state.clip = confinedTo_;
    // A batch that was cut into parts, or that lies before one that was left out, holds vertices that no
    // longer end the list.
    if (batches_.empty() || batches_.back().state != state || batches_.back().version != layingFrom_ ||
        batches_.back().first + batches_.back().count != vertices_.size())
        batches_.push_back({state, vertices_.size(), 0, {}, layingFrom_});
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
