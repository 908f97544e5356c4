#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Texture.h"

namespace tiffin {

/// How a picture is laid on.
struct Paint {
    Colour tint = {};
    Blend blend = kBlendNormal;
    /// The part of the texture to use, as fractions of it from the lower left.
    Rect source = {0, 0, 1, 1};
};

/// Collects what is drawn on one target into batches; everything has been drawn once it is destroyed.
/// It leaves out what cannot be seen: the clear parts of pictures, and whatever an opaque picture hides
/// when it fills the target (a clear of all of it among them, but for the screen's bars), or reaches across
/// it from an edge, or fills it but for the box where a surface lets something through; and, in clipped
/// parts, what an upright opaque picture or core hides.
/// Opaque pictures, the opaque cores of upright pictures and the opaque parts of surfaces are laid on
/// without blending. A frame on the screen may be drawn only where it differs from one that the screen holds.
class Painter {
public:
    class PastFrames;

    /// Paints on a surface, or on the screen for `TextureId::none`.
    Painter(Graphics& graphics, TextureId target, Size size, ColourMask mask = ColourMask::all);
    /// Paints a whole frame on the screen, which begins with a clear of all of it. Where the screen still
    /// holds one of the `past` frames, it draws only where this one differs; and it keeps this one among
    /// them.
    Painter(Graphics& graphics, Size size, PastFrames& past);
    /// Paints on a surface, and tells it where it has been painted.
    Painter(Graphics& graphics, Texture& surface, ColourMask mask = ColourMask::all);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Whether the opaque cores of pictures are drawn apart from their rims, with what they hide left out.
    /// It changes no pixel; tests turn it off to see that.
    static void drawCoresApart(bool apart);
    /// Whether a frame on the screen is drawn only where it differs from the one that the screen holds. It
    /// changes no pixel; tests turn it off to see that.
    static void drawOnlyChanges(bool only);

    /// Paints only within this box of the target from now on, clearing too; what lies outside it stays as
    /// it was.
    void confineTo(const Rect& box);
    void clear(Colour colour);
    /// Stretches the texture over the box from (0, 0) to `size`, mapped by `transform`.
    void picture(Texture& texture, const Transform& transform, Size size, const Paint& paint = {});
    /// Lays a colour over the whole target.
    void wash(Colour colour);
    /// Lays a surface of the target's size over the whole target, hiding all that is beneath.
    void cover(TextureId surface);
    void triangles(TextureId texture, Blend blend, std::span<const Vertex> vertices);

private:
    struct Batch {
        DrawState state;
        std::size_t first;
        std::size_t count;
        /// Round its vertices, on the target.
        Rect bounds = {};
        /// Of the pixels that it draws from: 0 for none, `kMayHaveChanged` for those of a texture known only
        /// by its id, such as a surface drawn into that way.
        std::uint64_t version = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };
    static constexpr std::uint64_t kMayHaveChanged = ~std::uint64_t{0};
    /// A clear of all of the target that is still to be drawn: of the parts of it that nothing opaque has
    /// been laid over, and of the screen's bars if that left any part out.
    struct Clearing {
        Colour colour;
        std::vector<PixelBox> parts;
        bool bars = false;
    };

public:
    /// What a painter has been asked to draw, to tell whether it is asked for the same again.
    class Drawing {
    public:
        /// Whether drawing the one would leave the same pixels as drawing the other. Never if either draws
        /// from a surface, or from a texture known only by its id, whose pixels may have changed in between.
        bool isSameAs(const Drawing& other) const;

    private:
        friend class Painter;
        std::vector<Batch> batches_;
        std::vector<Vertex> vertices_;
        /// Of the pictures drawn from, in turn.
        std::vector<std::uint64_t> versions_;
        bool mayChange_ = false;
    };

    /// Takes what has been painted since the target was last cleared, which is then not drawn at all.
    Drawing takeDrawing();

    class PastFrames {
    private:
        friend class Painter;
        /// What was drawn on the screen, after all that could not be seen was left out.
        struct Frame {
            std::uint64_t number;
            std::optional<Clearing> clearing;
            std::vector<Batch> batches;
            std::vector<Vertex> vertices;
        };
        /// The last few, the latest first: a platform may show one and give back the one before, and so on.
        std::vector<Frame> frames_;
    };

private:
    /// Draws the `part` of the box from (0, 0) to `size`, a part of the unit square. The texture holds the
    /// part `held` of the picture. `opaque` says that what it lays on lets nothing through.
    void quad(TextureId texture, const Transform& transform, Size size, const Rect& part, const Paint& paint,
              const Rect& held = {0, 0, 1, 1}, bool opaque = false, const std::optional<PixelBox>& clip = {});
    void add(const DrawState& state, std::span<const Vertex> vertices, bool opaque);
    void drawBatches();
    /// The box of the screen, if any, beyond which every pixel of the frame that it holds is as this frame
    /// would draw it; none if the frame is to be drawn whole.
    std::optional<PixelBox> whereChanged() const;
    /// The pixels of the target that a batch may draw.
    PixelBox reachOf(const Batch& batch) const;
    /// A batch, and as many after it as it was cut into.
    struct Cut {
        std::size_t batch;
        std::size_t parts;
    };
    static std::vector<Cut> cutsOf(const std::vector<Batch>& batches);
    /// With a pixel more on every side, on the target.
    PixelBox padded(const PixelBox& box) const;
    bool isOnTarget(const Rect& box) const;
    /// What an opaque picture laid on over `box` leaves to be seen of the target: nothing, the rest of it
    /// if that is a box, or else all of it.
    Rect uncoveredBy(const Transform& transform, const Rect& box) const;
    void forgetWhatIsBeneath();
    /// What is beneath does not show anywhere that may be painted: an opaque picture is laid over all of it.
    void hideAll();
    PixelBox pixelsRound(const Rect& box) const;
    /// Every pixel of the target.
    PixelBox allPixels() const;
    /// What is beneath shows only through `box`, a box of the target.
    void keepOfWhatIsBeneathOnly(const Rect& box);
    /// The pixels that may be painted of those that a box touches.
    PixelBox reachOf(const Rect& box) const;
    /// The pixels that may be painted of those that a box covers, if they are enough to be worth drawing
    /// apart.
    std::optional<PixelBox> pixelsWithin(const Rect& box) const;
    /// What is beneath does not show within `opaque`, pixels that are about to be painted over unblended.
    void hideBeneath(const PixelBox& opaque);

    Graphics& graphics_;
    TextureId target_;
    Texture* surface_ = nullptr;
    Size size_;
    ColourMask mask_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint64_t> versions_;
    bool mayChange_ = false;
    std::optional<PixelBox> confinedTo_;
    std::optional<Clearing> clearing_;
    PastFrames* past_ = nullptr;
    /// The version of the pixels that are being laid on, for the batches that they go into.
    std::uint64_t layingFrom_ = 0;
    /// Round all that has been painted, and round what may have left the target more see-through.
    Rect drawn_;
    Rect thinned_;
};

}  // namespace tiffin
