#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <ranges>

#include "engine/graphics/Painter.h"
#include "engine/scene/RenderTexture.h"
#include "platform/desktop/GlGraphics.h"
#include "platform/headless/Headless.h"
#include "support/EmptyStage.h"

namespace tiffin {
namespace {

constexpr Vec2 kMiddle{200, 150};

testing::AssertionResult looksLike(Colour seen, Colour wanted, int tolerance = 3) {
    const int difference = std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g),
                                     std::abs(seen.b - wanted.b), std::abs(seen.a - wanted.a)});
    return testing::AssertionResult(difference <= tolerance)
           << "it is " << +seen.r << " " << +seen.g << " " << +seen.b << " " << +seen.a;
}

Sprite& addBackdrop(Node& parent, std::string_view picture) {
    Sprite& backdrop = parent.add<Sprite>(-10, picture, kMiddle);
    backdrop.setScale({10, 7.5f});
    return backdrop;
}

ScenePtr plainScene(std::string_view picture) {
    return std::make_unique<Scene>([=](Scene& scene) { addBackdrop(scene, picture); });
}

/// Hands the pictures and surfaces on to the real device; what it draws is for each kind to say.
struct PassingGraphics : Graphics {
    explicit PassingGraphics(Graphics& real) : real(real) {}

    DevicePicture prepare(Image image, bool shrinks) const override {
        return real.prepare(std::move(image), shrinks);
    }
    TextureId reserve(const DevicePicture& picture) override { return real.reserve(picture); }
    void fill(TextureId texture, int level, const Image& image, int firstRow, int rows) override {
        real.fill(texture, level, image, firstRow, rows);
    }
    TextureId createSurface(PixelSize size) override { return real.createSurface(size); }
    void destroyTexture(TextureId texture) override { real.destroyTexture(texture); }
    Image readPixels() override { return real.readPixels(); }

    Graphics& real;
};

/// Hands everything on to the real device, and keeps what each drawing asked for.
struct NotingGraphics final : PassingGraphics {
    using PassingGraphics::PassingGraphics;

    void setTarget(TextureId surface) override {
        target = surface;
        real.setTarget(surface);
    }
    void clear(Colour colour, const std::optional<PixelBox>& within) override {
        touched();
        cleared.push_back(within ? "a box" : "all");
        real.clear(colour, within);
    }
    void clearBars(Colour colour) override {
        touched();
        cleared.push_back("bars");
        real.clearBars(colour);
    }
    void drawTriangles(const DrawState& state, std::span<const Vertex> vertices) override {
        touched();
        drawn.push_back({state, {vertices.begin(), vertices.end()}});
        real.drawTriangles(state, vertices);
    }
    void touched() {
        if (target == TextureId::none) screenTouched();
    }

    struct Drawn {
        DrawState state;
        std::vector<Vertex> vertices;
    };
    TextureId target = TextureId::none;
    std::vector<Drawn> drawn;
    std::vector<std::string> cleared;
};

/// The screen as two buffers, shown in turn, as a window's often is: what is drawn on the screen goes into
/// the one that is not shown, and once both have been drawn on, showing one gives back the frame before it.
struct SwappingGraphics final : PassingGraphics {
    SwappingGraphics(Graphics& real, PixelSize size)
        : PassingGraphics(real), buffers{real.createSurface(size), real.createSurface(size)} {}
    ~SwappingGraphics() override {
        for (const TextureId buffer : buffers) real.destroyTexture(buffer);
    }

    void setTarget(TextureId surface) override {
        onScreen = surface == TextureId::none;
        real.setTarget(onScreen ? buffers[drawnOn] : surface);
    }
    void clear(Colour colour, const std::optional<PixelBox>& within) override {
        touched(within);
        real.clear(colour, within);
    }
    void clearBars(Colour) override {}
    void drawTriangles(const DrawState& state, std::span<const Vertex> vertices) override {
        touched(state.clip);
        real.drawTriangles(state, vertices);
    }

    void show() {
        drawnOn = 1 - drawnOn;
        screenShown(++shown >= 2 ? 2 : 0);
    }
    void touched(const std::optional<PixelBox>& clip) {
        if (!onScreen) return;
        screenTouched();
        reached.push_back(clip.value_or(PixelBox{0, 0, 400, 300}));
    }

    std::array<TextureId, 2> buffers;
    int drawnOn = 0;
    int shown = 0;
    bool onScreen = false;
    /// The clips of what was drawn on the screen.
    std::vector<PixelBox> reached;
};

struct Drawing : EmptyStage {
    Drawing() : EmptyStage(/*realDrawing=*/true) {}

    Colour at(Vec2 point) { return screenshot().at(point.x, point.y); }
    std::ptrdiff_t pixelsOf(Colour colour) { return std::ranges::count(screenshot().pixels, colour); }

    /// Begins a page turn of a second to a scene of the picture.
    void turnPageTo(std::string_view picture) {
        engine().stage().replaceScene(plainScene(picture), {Transition::Kind::pageTurn, 1});
        frame(0);
    }
    /// Half a second later the new page lies at the upper left, and the old one still shows at the upper
    /// right.
    Image halfTurned(Colour arriving, Colour going) {
        wait(0.5);
        Image half = screenshot();
        EXPECT_EQ(half.at(2, 2), arriving);
        EXPECT_EQ(half.at(395, 5), going);
        return half;
    }
};

TEST_F(Drawing, APictureStandsUprightAtHalfItsPixelsAndTurnsClockwise) {
    Sprite& sprite = scene().add<Sprite>(0, "red_over_blue.png", Vec2{100, 50});
    EXPECT_EQ(at({80, 69}), kRed);
    EXPECT_EQ(at({119, 30}), kBlue);
    EXPECT_EQ(at({79, 69}), kBlack);
    EXPECT_EQ(at({119, 29}), kBlack);

    sprite.setRotation(90);
    EXPECT_EQ(at({110, 40}), kRed);
    EXPECT_EQ(at({90, 60}), kBlue);
}

TEST_F(Drawing, OrderIsGlobalZThenZThenAge) {
    Sprite& parent = scene().add<Sprite>(0, "red.png", kMiddle);
    Sprite& child = parent.add<Sprite>(-1, "green.png", parent.centre());
    EXPECT_EQ(at(kMiddle), kRed);
    child.setZ(0);
    EXPECT_EQ(at(kMiddle), kGreen);
    scene().add<Sprite>(0, "blue.png", kMiddle);
    EXPECT_EQ(at(kMiddle), kBlue);
    parent.setGlobalZ(1);
    EXPECT_EQ(at(kMiddle), kRed);
}

TEST_F(Drawing, ChildrenInheritVisibilityButNotOpacity) {
    Sprite& parent = scene().add<Sprite>(0, "red.png", kMiddle);
    parent.add<Sprite>(0, "green.png", parent.centre() + Vec2{100, 0});
    parent.setOpacity(51);
    EXPECT_TRUE(looksLike(at(kMiddle), {51, 0, 0}));
    EXPECT_EQ(at({300, 150}), kGreen);
    parent.hide();
    EXPECT_EQ(at({300, 150}), kBlack);
}

TEST_F(Drawing, Blends) {
    addBackdrop(scene(), "red.png");
    Sprite& sprite = scene().add<Sprite>(0, "green.png", kMiddle);
    sprite.setOpacity(102);
    EXPECT_TRUE(looksLike(at(kMiddle), {153, 102, 0}));
    sprite.setBlend(kBlendAdd);
    EXPECT_TRUE(looksLike(at(kMiddle), {255, 102, 0}));
}

// An opaque picture of one colour is laid on as that colour, without sampling it.
TEST_F(Drawing, APictureOfOneColourLooksAsItsPixelsDo) {
    addBackdrop(scene(), "red.png");
    for (const char* name : {"ochre", "glass"}) {
        for (int opacity : {255, 102}) {
            SCOPED_TRACE(testing::Message() << name << " at " << opacity);
            Sprite& speckled = scene().add<Sprite>(0, std::string(name) + "_speck.png", kMiddle);
            speckled.setOpacity(opacity);
            const Colour sampled = at(kMiddle);
            speckled.setPicture(std::string(name) + ".png");
            EXPECT_TRUE(looksLike(at(kMiddle), sampled, 1));
            speckled.removeFromParent();
        }
    }
}

TEST_F(Drawing, OnlyWhatAnOpaquePictureThatFillsTheScreenHidesIsLeftOut) {
    struct Case {
        const char* what;
        std::function<void(Sprite& cover)> change;
        Colour corner;
    };
    const Case cases[] = {
        {"opaque and filling", [](Sprite&) {}, kRed},
        {"faded", [](Sprite& cover) { cover.setOpacity(128); }, {128, 0, 127}},
        {"turned", [](Sprite& cover) { cover.setRotation(5); }, kBlue},
        {"short of an edge",
         [](Sprite& cover) {
             cover.setScale({9.9f, 7.5f});
         },
         kBlue},
        {"with clear pixels", [](Sprite& cover) { cover.setPicture("disc.png"); }, kBlue},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Sprite& beneath = addBackdrop(scene(), "blue.png");
        Sprite& cover = addBackdrop(scene(), "red.png");
        Sprite& above = scene().add<Sprite>(0, "green.png", kMiddle);
        test.change(cover);
        const Image image = screenshot();
        EXPECT_TRUE(looksLike(image.at(1, 1), test.corner));
        EXPECT_EQ(image.at(kMiddle.x, kMiddle.y), kGreen) << "what lies above it stays";
        for (Sprite* sprite : {&beneath, &cover, &above}) sprite->removeFromParent();
    }
}

// A clear of the whole target waits to be drawn with what is painted over it: where an opaque picture then
// hides all that may be painted, only the rest is cleared, and the bars round the screen's picture.
TEST_F(Drawing, AClearThatAnOpaquePictureHidesIsLeftOutButForTheBars) {
    struct Case {
        const char* what;
        std::function<void(Sprite& cover)> change;
        bool onASurface = false;
        std::optional<Rect> confinedTo = {};
        std::vector<std::string> cleared;
    };
    const Case cases[] = {
        {"opaque and filling", [](Sprite&) {}, false, std::nullopt, {"bars"}},
        {"on a surface", [](Sprite&) {}, true, std::nullopt, {}},
        {"faded", [](Sprite& cover) { cover.setOpacity(128); }, false, std::nullopt, {"all"}},
        {"short of an edge",
         [](Sprite& cover) {
             cover.setScale({9.9f, 7.5f});
         },
         false,
         std::nullopt,
         {"all"}},
        {"with clear pixels",
         [](Sprite& cover) { cover.setPicture("disc.png"); },
         false,
         std::nullopt,
         {"all"}},
        {"confined to a part, cleared round it",
         [](Sprite&) {},
         false,
         Rect{50.5f, 20.2f, 300, 200},
         {"a box", "a box", "a box", "a box", "bars"}},
    };
    const TextureId surface = engine().graphics().createSurface({400, 300});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Node& layer = scene().add<Node>(0);
        test.change(addBackdrop(layer, "red.png"));
        layer.add<Sprite>(0, "green.png", kMiddle);
        const TextureId target = test.onASurface ? surface : TextureId::none;
        // Cleared by the painter, and by hand before it paints: the pixels are the same.
        const auto paint = [&](bool byThePainter) {
            NotingGraphics noting(engine().graphics());
            noting.setTarget(target);
            noting.clear(kRed, std::nullopt);
            noting.cleared.clear();
            if (!byThePainter) noting.clear(kBlack, std::nullopt);
            {
                Painter painter(noting, target, {400, 300});
                if (byThePainter) painter.clear(kBlack);
                if (test.confinedTo) painter.confineTo(*test.confinedTo);
                scene().paint(painter);
            }
            return std::pair{engine().graphics().readPixels(), noting.cleared};
        };
        const auto [cleared, clearedList] = paint(true);
        EXPECT_EQ(clearedList, test.cleared);
        EXPECT_TRUE(cleared.pixels == paint(false).first.pixels);
        layer.removeFromParent();
    }
    engine().graphics().destroyTexture(surface);

    // With bars at the sides, they are cleared whatever covers the picture.
    SDL_SetWindowSize(window()->handle(), 500, 300);
    addBackdrop(scene(), "red.png");
    engine().graphics().clear(kGreen, std::nullopt);
    {
        Painter painter(engine().graphics(), TextureId::none, {400, 300});
        painter.clear(kBlue);
        scene().paint(painter);
    }
    const auto at = [](int x) {
        Colour seen;
        glReadPixels(x, 150, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &seen);
        return seen;
    };
    EXPECT_EQ(at(10), kBlue);
    EXPECT_EQ(at(200), kRed);
}

TEST_F(Drawing, WhatAnOpaqueBandAcrossTheScreenLeavesShowsUpToItsEdge) {
    struct Case {
        const char* what;
        Vec2 position;
        Vec2 scale;
        Vec2 lastCovered;
        Vec2 firstShown;
    };
    // Each band's edge lies between pixel centres.
    const Case cases[] = {
        {"along the bottom", {200, 50.2f}, {10, 2.51f}, {5, 99}, {5, 100}},
        {"along the top", {200, 249.8f}, {10, 2.51f}, {5, 200}, {5, 199}},
        {"down the left", {50.2f, 150}, {2.51f, 7.5f}, {99, 5}, {100, 5}},
        {"down the right", {349.8f, 150}, {2.51f, 7.5f}, {300, 5}, {299, 5}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Sprite& beneath = addBackdrop(scene(), "blue.png");
        Sprite& band = scene().add<Sprite>(0, "red.png", test.position);
        band.setScale(test.scale);
        const Image image = screenshot();
        EXPECT_EQ(image.at(test.lastCovered.x, test.lastCovered.y), kRed);
        EXPECT_EQ(image.at(test.firstShown.x, test.firstShown.y), kBlue);
        EXPECT_EQ(std::ranges::count(image.pixels, kBlue) + std::ranges::count(image.pixels, kRed),
                  400 * 300);
        for (Sprite* sprite : {&beneath, &band}) sprite->removeFromParent();
    }
}

// A picture that lets something through is laid on as the same quad several times, each kept to one box of
// pixels: unblended over its opaque core, blended round it. What the core hides is drawn round it too.
TEST_F(Drawing, DrawingOpaqueCoresApartChangesNoPixel) {
    const auto lay = [](const char* picture) {
        return [=](Node& parent, Vec2 position, Vec2 scale) -> Sprite& {
            Sprite& sprite = parent.add<Sprite>(0, picture, position);
            sprite.setScale(scale);
            return sprite;
        };
    };
    const auto card = lay("card.png");
    const auto plate = lay("plate.png");
    const auto photoFrame = lay("frame.png");
    struct Case {
        const char* what;
        std::function<void(Node& scene)> lay;
        /// How many of the pictures are drawn apart, if that is known: within a page turn it is not.
        std::optional<int> cores;
        std::optional<Rect> confinedTo = {};
        bool turning = false;
        /// Whether some of what the pictures cover is left out: a clear box, or what a core hides.
        bool leavesOut = false;
    };
    // The card's pixels fall between the screen's; from the cases that shrink it on, it has smaller levels.
    const Case cases[] = {
        {"upright",
         [&](Node& scene) {
             card(scene, {123.4f, 87.6f}, {1.37f, 1.21f});
         },
         1},
        {"magnified past its pixels",
         [&](Node& scene) {
             card(scene, {190.3f, 140.6f}, {2.6f, 2.3f});
         },
         1},
        {"mirrored",
         [&](Node& scene) {
             card(scene, {250.3f, 140.8f}, {-1.1f, 1.3f});
         },
         1},
        {"partly over another, which is drawn round it",
         [&](Node& scene) {
             card(scene, {150.2f, 150.7f}, {1.5f, 1.5f});
             card(scene, {210.6f, 170.1f}, {1.2f, 1.2f});
         },
         2},
        {"turned",
         [&](Node& scene) {
             card(scene, {200.5f, 150.5f}, {1.4f, 1.4f}).setRotation(30);
         },
         0},
        {"faded",
         [&](Node& scene) {
             card(scene, {200.5f, 150.5f}, {1.4f, 1.4f}).setOpacity(200);
         },
         0},
        {"shrunk, from smaller levels",
         [&](Node& scene) {
             card(scene, {200.5f, 150.5f}, {0.6f, 0.6f});
         },
         0},
        {"enlarged again, with smaller levels it does not use",
         [&](Node& scene) {
             card(scene, {200.5f, 150.5f}, {1.1f, 1.2f});
         },
         1},
        {"under a clip through its core",
         [&](Node& scene) {
             card(scene, {200.5f, 150.5f}, {1.6f, 1.6f});
         },
         1, Rect{150.5f, 20.2f, 300, 200}},
        {"magnified so far that the filter reaches a pixel beyond the core, by a see-through window",
         [&](Node& scene) {
             plate(scene, {200.5f, 150.5f}, {5.3f, 4.7f});
         },
         1},
        {"a frame, drawn round its clear middle",
         [&](Node& scene) {
             photoFrame(scene, {200.3f, 150.6f}, {1.8f, 1.8f});
         },
         0, std::nullopt, false, true},
        {"a frame magnified until its core is large too, but its middle larger",
         [&](Node& scene) {
             photoFrame(scene, {200.3f, 150.6f}, {3.1f, 3.05f});
         },
         0, std::nullopt, false, true},
        {"a frame, mirrored, over a card",
         [&](Node& scene) {
             card(scene, {190.2f, 160.7f}, {1.5f, 1.5f});
             photoFrame(scene, {200.3f, 150.6f}, {-1.8f, 1.9f});
         },
         1, std::nullopt, false, true},
        {"a frame under a clip through its middle",
         [&](Node& scene) {
             photoFrame(scene, {200.3f, 150.6f}, {2.2f, 2.2f});
         },
         0, Rect{150.5f, 20.2f, 300, 200}, false, true},
        {"a frame, turned",
         [&](Node& scene) {
             photoFrame(scene, {200.3f, 150.6f}, {2.2f, 2.2f}).setRotation(30);
         },
         0},
        {"a frame, faded",
         [&](Node& scene) {
             photoFrame(scene, {200.3f, 150.6f}, {2.2f, 2.2f}).setOpacity(200);
         },
         0},
        {"in a page turn, on and off the page",
         [&](Node& scene) {
             card(scene, {80.3f, 220.6f}, {1.3f, 1.3f});
             card(scene, {300.7f, 80.2f}, {1.3f, 1.3f});
             photoFrame(scene, {200.3f, 150.6f}, {2.2f, 2.2f});
         },
         std::nullopt, std::nullopt, true},
    };
    struct Painted {
        Image image;
        /// How many quads of their own the pictures were drawn as, and how many of those in part unblended.
        int quads = 0;
        int cores = 0;
        int pixelsBeneath = 0;
        /// How many pixels the pictures' draws reach, over all their parts.
        int pixelsReached = 0;
    };
    // As the stage would paint the scene, through a device that notes what was asked of it.
    const auto paint = [&](const Case& test) {
        NotingGraphics noting(engine().graphics());
        {
            Painter painter(noting, TextureId::none, {400, 300});
            painter.clear(kBlack);
            if (test.confinedTo) painter.confineTo(*test.confinedTo);
            scene().paint(painter);
        }
        const TextureId ours[] = {engine().textures().get("card.png")->id(),
                                  engine().textures().get("plate.png")->id(),
                                  engine().textures().get("frame.png")->id()};
        Painted painted{.image = engine().graphics().readPixels()};
        std::vector<std::span<const Vertex>> quads, cores;
        const auto note = [](std::vector<std::span<const Vertex>>& seen, std::span<const Vertex> quad) {
            const auto same = [&](std::span<const Vertex> other) { return std::ranges::equal(other, quad); };
            if (std::ranges::none_of(seen, same)) seen.push_back(quad);
        };
        for (const auto& [state, vertices] : noting.drawn) {
            const PixelBox clip = state.clip.value_or(PixelBox{0, 0, 400, 300});
            if (std::ranges::find(ours, state.texture) == std::end(ours)) {
                painted.pixelsBeneath += clip.width * clip.height;
                continue;
            }
            for (std::size_t first = 0; first < vertices.size(); first += 6) {
                const auto quad = std::span(vertices).subspan(first, 6);
                note(quads, quad);
                if (state.blend == kBlendOpaque) note(cores, quad);
                const auto [left, right] = std::ranges::minmax(
                    quad | std::views::transform([](const Vertex& v) { return v.position.x; }));
                const auto [bottom, top] = std::ranges::minmax(
                    quad | std::views::transform([](const Vertex& v) { return v.position.y; }));
                const int across = std::min(static_cast<int>(std::ceil(right)), clip.x + clip.width) -
                                   std::max(static_cast<int>(std::floor(left)), clip.x);
                const int up = std::min(static_cast<int>(std::ceil(top)), clip.y + clip.height) -
                               std::max(static_cast<int>(std::floor(bottom)), clip.y);
                painted.pixelsReached += std::max(across, 0) * std::max(up, 0);
            }
        }
        painted.quads = static_cast<int>(quads.size());
        painted.cores = static_cast<int>(cores.size());
        return painted;
    };
    const auto unlike = [](const Image& one, const Image& other) {
        int count = 0;
        for (std::size_t i = 0; i < one.pixels.size(); ++i) count += one.pixels[i] != other.pixels[i];
        return count;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Node& layer = scene().add<Node>(0);
        addBackdrop(layer, "stripes.png");
        test.lay(layer);
        if (test.turning) {
            engine().stage().replaceScene(std::make_unique<Scene>([&](Scene& arriving) {
                                              addBackdrop(arriving, "red_over_blue.png");
                                              test.lay(arriving);
                                          }),
                                          {Transition::Kind::pageTurn, 1});
            frame(0);
            wait(0.4);
            const Image apart = screenshot();
            Painter::drawCoresApart(false);
            const Image whole = screenshot();
            Painter::drawCoresApart(true);
            EXPECT_EQ(unlike(apart, whole), 0);
            continue;
        }
        // Smaller levels of detail are made once a picture is seen shrunk, and used from the next frame.
        paint(test);
        frame();
        const Painted apart = paint(test);
        Painter::drawCoresApart(false);
        const Painted whole = paint(test);
        Painter::drawCoresApart(true);

        EXPECT_EQ(unlike(apart.image, whole.image), 0);
        EXPECT_EQ(apart.cores, test.cores);
        EXPECT_EQ(whole.cores, 0);
        EXPECT_EQ(apart.quads, whole.quads) << "each card is the same quad, however many times it is drawn";
        EXPECT_EQ(apart.pixelsReached < whole.pixelsReached, test.leavesOut);
        if (apart.cores > 0) {
            EXPECT_LT(apart.pixelsBeneath, whole.pixelsBeneath);
        }
        layer.removeFromParent();
    }
}

// A texture laid on one texel to a pixel, a whole number of pixels from where it was, is sampled at the
// nearest texel: every pixel's centre lies on a texel's, where filtering gives that texel alone.
TEST_F(Drawing, SamplingTheNearestTexelWhereThatIsExactChangesNoPixel) {
    auto& device = dynamic_cast<GlGraphics&>(engine().graphics());
    const auto card = [](Node& parent, Vec2 position, Vec2 scale) -> Sprite& {
        Sprite& sprite = parent.add<Sprite>(0, "card.png", position);
        sprite.setScale(scale);
        return sprite;
    };
    struct Case {
        const char* what;
        std::function<void(Node& layer)> lay;
        bool nearest;
        std::optional<Transition::Kind> leavingBy = {};
    };
    // The card file holds two pixels a unit, so at twice its size it is drawn at its own pixels.
    const Case cases[] = {
        {"at its own pixels",
         [&](Node& layer) {
             card(layer, {200, 150}, {2, 2});
         },
         true},
        {"moved by whole pixels",
         [&](Node& layer) {
             card(layer, {203, 141}, {2, 2});
         },
         true},
        {"half a pixel off",
         [&](Node& layer) {
             card(layer, {200.5f, 150}, {2, 2});
         },
         false},
        {"a little larger",
         [&](Node& layer) {
             card(layer, {200, 150}, {2.02f, 2});
         },
         false},
        {"mirrored",
         [&](Node& layer) {
             card(layer, {200, 150}, {-2, 2});
         },
         false},
        {"with smaller levels, which it no longer uses",
         [&](Node& layer) {
             Sprite& shrunk = card(layer, {200, 150}, {0.3f, 0.3f});
             screenshot();
             frame();
             shrunk.setScale(2);
         },
         true},
        {"a surface laid on the screen",
         [&](Node& layer) {
             Node props;
             layer.add<RenderTexture>(1).capture({&card(props, {150.3f, 120.6f}, {1.3f, 1.1f})});
         },
         true},
        {"the screen that fades out",
         [&](Node& layer) {
             card(layer, {150.3f, 120.6f}, {1.3f, 1.1f});
         },
         true, Transition::Kind::fade},
        {"the page that is turned over",
         [&](Node& layer) {
             card(layer, {300.3f, 80.6f}, {1.3f, 1.1f});
         },
         true, Transition::Kind::pageTurn},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Node& layer = scene().add<Node>(0);
        addBackdrop(layer, "stripes.png");
        test.lay(layer);
        if (test.leavingBy) {
            engine().stage().replaceScene(plainScene("red_over_blue.png"), {*test.leavingBy, 1});
            frame(0);
            wait(0.3);
        }
        const int before = device.drawsOfNearestTexels();
        const Image nearest = screenshot();
        const int drawnNearest = device.drawsOfNearestTexels() - before;
        GlGraphics::sampleNearestWhereExact(false);
        const Image filtered = screenshot();
        GlGraphics::sampleNearestWhereExact(true);

        EXPECT_EQ(std::ranges::mismatch(nearest.pixels, filtered.pixels).in1, nearest.pixels.end());
        EXPECT_EQ(drawnNearest > 0, test.nearest);
        if (test.leavingBy) {
            wait(1);
        } else {
            layer.removeFromParent();
        }
    }
}

// A texture with smaller levels of detail, laid on where none of its triangles shrinks it so far that the
// shader would choose one, is sampled from its full level alone.
TEST_F(Drawing, SamplingTheFullLevelAloneWhereNoSmallerWouldBeChosenChangesNoPixel) {
    auto& device = dynamic_cast<GlGraphics&>(engine().graphics());
    struct Case {
        const char* what;
        Vec2 scale;
        float degrees;
        bool alone;
    };
    // The card file holds two pixels a unit: at a scale of 1 it lays two texels across each pixel.
    const Case cases[] = {
        {"at its own pixels, off by a fraction", {2.1f, 2.1f}, 0, true},
        {"at two texels a pixel", {1, 1}, 0, true},
        {"turned", {1.4f, 1.4f}, 30, true},
        {"mirrored", {-1.2f, 1.2f}, 0, true},
        {"shrunk on, to where the next level is nearer", {0.6f, 0.6f}, 0, false},
        {"shrunk along one side alone", {1.4f, 0.6f}, 0, false},
        {"turned and shrunk", {0.6f, 0.6f}, 30, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Node& layer = scene().add<Node>(0);
        addBackdrop(layer, "stripes.png");
        Sprite& card = layer.add<Sprite>(0, "card.png", Vec2{200.3f, 150.6f});
        // Smaller levels of detail are made once a picture is seen shrunk, and used from the next frame.
        card.setScale(0.3f);
        screenshot();
        frame();
        card.setScale(test.scale);
        card.setRotation(test.degrees);

        const int before = device.drawsOfFullLevelAlone();
        const Image alone = screenshot();
        const int drawnAlone = device.drawsOfFullLevelAlone() - before;
        GlGraphics::sampleFullLevelAloneWhereExact(false);
        const Image fromLevels = screenshot();
        GlGraphics::sampleFullLevelAloneWhereExact(true);

        EXPECT_EQ(std::ranges::mismatch(alone.pixels, fromLevels.pixels).in1, alone.pixels.end());
        EXPECT_EQ(drawnAlone > 0, test.alone);
        layer.removeFromParent();
    }
}

TEST_F(Drawing, APictureCutDownToItsShownPartStaysInPlace) {
    Sprite& speck = scene().add<Sprite>(0, "speck.png", kMiddle);
    // Its square spans 5 to 10 units from the left and from the top of the picture.
    for (auto [scale, degrees, inside] :
         {std::tuple{1.f, 0.f, Vec2{187, 162}}, {2.f, 0.f, Vec2{175, 175}}, {1.f, 90.f, Vec2{212, 162}}}) {
        SCOPED_TRACE(testing::Message() << scale << " " << degrees);
        speck.setScale(scale);
        speck.setRotation(degrees);
        const Image image = screenshot();
        EXPECT_EQ(image.at(inside.x, inside.y), kRed);
        EXPECT_EQ(std::ranges::count(image.pixels, kRed), 25 * scale * scale);
    }
}

TEST_F(Drawing, ScaledPicturesHaveNoFringeAndDoNotShimmer) {
    scene().add<Sprite>(0, "wide.png", kMiddle).setScale(15);
    Sprite& disc = scene().add<Sprite>(0, "disc.png", Vec2{100.3f, 150.6f});
    Sprite& stripes = scene().add<Sprite>(0, "stripes.png", Vec2{300.3f, 150});
    for (float scale : {1.40625f, 1.f, 0.6f, 0.3f}) {
        SCOPED_TRACE(scale);
        disc.setScale(scale);
        stripes.setScale(scale);
        // Smaller levels of detail are made once a picture is seen shrunk, and used once on the device.
        screenshot();
        letPicturesCome();
        frame();
        const Image image = screenshot();
        for (int x = 60; x < 140; ++x) EXPECT_TRUE(looksLike(image.at(x, 152), kWhite));
        if (scale >= 1) continue;
        for (int x = 297; x < 303; ++x) EXPECT_TRUE(looksLike(image.at(x, 150), {128, 128, 128}));
    }
}

// The surface is laid on unblended except round its holes, and what lies beneath is drawn only there.
/// With the drawing thread alone decoding pictures, between frames, as where there are no threads.
struct DrawingAlone : EmptyStage {
    DrawingAlone() : EmptyStage(/*realDrawing=*/true, /*loadingThreads=*/0) {}
};

// A large picture would hold a frame up for as long as it takes to be decoded again.
TEST_F(DrawingAlone, APictureSeenShrunkDrawsOnFromItsPixelsUntilTheSmallerLevelsAreOnTheDevice) {
    Sprite& stripes = scene().add<Sprite>(0, "stripes.png", Vec2{300.3f, 150});
    screenshot();
    stripes.setScale(0.3f);
    const Image seenShrunk = screenshot();
    // A frame that comes before the loader has had a moment for the smaller levels.
    engine().clock().advance(kFrame);
    EXPECT_EQ(screenshot().pixels, seenShrunk.pixels);
    frame();
    const Image withLevels = screenshot();
    for (int x = 297; x < 303; ++x) EXPECT_TRUE(looksLike(withLevels.at(x, 150), {128, 128, 128}));
}

TEST_F(Drawing, HolesKeepTheirColoursAndShowWhatIsBeneathCleanEvenAtTheEdge) {
    addBackdrop(scene(), "blue.png");
    Sprite& beneath = scene().add<Sprite>(0, "green.png", Vec2{200, 130});
    Node props;
    RenderTexture& food = scene().add<RenderTexture>(1);
    food.capture({&addBackdrop(props, "red.png")});
    Sprite& bite = props.add<Sprite>(0, "disc.png", kMiddle);
    bite.setBlend(kBlendErase);
    food.capture({&bite}, ColourMask::alphaOnly);
    // A bite with hard edges, half off the screen and between pixels.
    Sprite& square = props.add<Sprite>(0, "green.png", Vec2{392.6f, 60.3f});
    square.setBlend(kBlendErase);
    food.capture({&square}, ColourMask::alphaOnly);

    const Image image = screenshot();
    EXPECT_EQ(image.at(200, 160), kBlue);
    EXPECT_EQ(image.at(200, 140), kGreen) << "what is beneath still moves in the hole";
    beneath.setPosition({200, 170});
    EXPECT_EQ(at({200, 140}), kBlue);
    EXPECT_EQ(image.at(200, 112), kRed) << "but is hidden outside it";
    EXPECT_EQ(image.at(182, 168), kRed) << "the mask's transparent corner cuts nothing";
    EXPECT_EQ(image.at(373, 40), kBlue);
    EXPECT_EQ(image.at(399, 79), kBlue);
    for (int x = 200; x < 225; ++x) {
        const Colour rim = image.at(x, 150);
        EXPECT_NEAR(rim.r + rim.b, 255, 2) << "neither a dark nor a bright rim";
        EXPECT_EQ(rim.a, 255);
    }
    const auto isMixed = [](Colour pixel) { return std::abs(pixel.r + pixel.g + pixel.b - 255) <= 2; };
    EXPECT_EQ(std::ranges::count_if(image.pixels, isMixed), 400 * 300) << "no pixel was left out at the rims";
}

// A surface that lets a little through everywhere is blended all over, with all that is beneath it drawn:
// what the shortcuts must look like, to within a level.
TEST_F(Drawing, AFoodWithBitesLooksAsIfItWereBlendedAllOver) {
    // Over nothing opaque, it shows if what is beneath is drawn twice anywhere.
    addBackdrop(scene(), "green.png").setOpacity(128);
    Node props;
    Sprite& food = addBackdrop(props, "red.png");
    Sprite& everywhere = addBackdrop(props, "red.png");
    everywhere.setBlend(kBlendErase);
    everywhere.setOpacity(1);
    struct Bite {
        const char* picture;
        Vec2 position;
    };
    // Hard squares whose edges lie between pixel centres, at the outer edges of the bitten part, two of
    // them half off the screen; soft discs across them.
    const Bite bites[] = {
        {"green.png", {120.3f, 150.2f}}, {"green.png", {250.4f, 240.6f}}, {"green.png", {392.6f, 60.3f}},
        {"green.png", {300.7f, 10.4f}},  {"disc.png", {150.5f, 170.5f}},  {"disc.png", {280.2f, 90.7f}},
    };
    const auto bitten = [&](bool lettingThroughEverywhere) {
        RenderTexture& surface = scene().add<RenderTexture>(1);
        surface.capture({&food});
        if (lettingThroughEverywhere) surface.capture({&everywhere}, ColourMask::alphaOnly);
        for (const Bite& bite : bites) {
            Sprite& mask = props.add<Sprite>(0, bite.picture, bite.position);
            mask.setBlend(kBlendErase);
            surface.capture({&mask}, ColourMask::alphaOnly);
            mask.removeFromParent();
        }
        Image image = screenshot();
        surface.removeFromParent();
        return image;
    };
    const Image seen = bitten(false);
    const Image blendedAllOver = bitten(true);

    const auto isBeneath = [](Colour pixel) { return pixel.r < 3 && pixel.g > 120; };
    EXPECT_GT(std::ranges::count_if(seen.pixels, isBeneath), 6 * 1000);
    int unlike = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (seen.at(x, y) == blendedAllOver.at(x, y)) continue;
            const auto alike = looksLike(seen.at(x, y), blendedAllOver.at(x, y), 2);
            if (!alike && ++unlike <= 5) ADD_FAILURE() << "at " << x << " " << y << " " << alike.message();
        }
    }
    EXPECT_EQ(unlike, 0);
    EXPECT_TRUE(isBeneath(seen.at(100, 150))) << "the left edge of the bites, at 100.3";
    EXPECT_TRUE(isBeneath(seen.at(250, 260))) << "their top, at 260.6";
    EXPECT_EQ(seen.at(99, 150), kRed);
    EXPECT_EQ(seen.at(250, 261), kRed);
}

TEST_F(Drawing, ASurfaceClearedToNothingShowsOnlyWhatWasDrawnIntoIt) {
    addBackdrop(scene(), "blue.png");
    RenderTexture& surface = scene().add<RenderTexture>(0);
    surface.clear({0, 0, 0, 0});
    Sprite square("red.png", {380, 20});  // in the corner of the screen
    surface.capture({&square});
    Image image = screenshot();
    EXPECT_EQ(std::ranges::count(image.pixels, kRed), 40 * 40) << "the edges of what was drawn stay";
    EXPECT_EQ(image.at(360, 0), kRed);
    EXPECT_EQ(image.at(399, 39), kRed);
    EXPECT_EQ(std::ranges::count(image.pixels, kBlue), 400 * 300 - 40 * 40);

    surface.clear({0, 0, 0, 0});
    image = screenshot();
    EXPECT_EQ(std::ranges::count(image.pixels, kBlue), 400 * 300);
    surface.clear({0, 0, 0, 128});
    EXPECT_TRUE(looksLike(at({10, 10}), {0, 0, 127}));
}

TEST_F(Drawing, ThePhotoIsAnUprightJpegOfTheVisibleSize) {
    RenderTexture photo;
    photo.capture({&addBackdrop(scene(), "red_over_blue.png")});
    const auto file = engine().writableFolder() / "photo.jpg";
    photo.saveAsJpeg(file);
    wait(2 * kFrame);

    EXPECT_TRUE(readFile(file)->starts_with("\xff\xd8\xff"));
    const Image image = engine().images().decode(file).value();
    EXPECT_EQ(image.size, (PixelSize{400, 300}));
    EXPECT_TRUE(looksLike(image.at(200, 280), kRed, 6));
    EXPECT_TRUE(looksLike(image.at(200, 20), kBlue, 6));

    photo.saveAsJpeg(file / "under a file.jpg");
    wait(2 * kFrame);
    EXPECT_EQ(events.count("problem"), 1);
}

TEST_F(Drawing, AFadePassesThroughBlack) {
    addBackdrop(scene(), "red.png");
    engine().stage().replaceScene(plainScene("blue.png"), {Transition::Kind::fade, 1});
    frame(0);
    for (Colour expected : {kRed, Colour{128, 0, 0}, kBlack, Colour{0, 0, 128}, kBlue}) {
        EXPECT_TRUE(looksLike(at(kMiddle), expected));
        wait(0.25);
    }
}

TEST_F(Drawing, APageUnrollsFromTheLeftWithoutAJumpAtEitherEnd) {
    addBackdrop(scene(), "red.png");
    turnPageTo("blue.png");
    EXPECT_EQ(pixelsOf(kRed), 400 * 300);

    const Image half = halfTurned(kBlue, kRed);
    const auto isPaper = [](Colour pixel) { return pixel.g > 150; };
    const auto isShadow = [](Colour pixel) { return pixel.r < 220 && pixel.r > 100 && pixel.g < 30; };
    EXPECT_GT(std::ranges::count_if(half.pixels, isPaper), 4000);
    EXPECT_GT(std::ranges::count_if(half.pixels, isShadow), 1000);
    const auto isDark = [](Colour pixel) { return pixel.r + pixel.g + pixel.b < 60; };
    EXPECT_EQ(std::ranges::count_if(half.pixels, isDark), 0) << "no gap where the page meets the table";

    wait(0.5 - kFrame);
    EXPECT_GT(pixelsOf(kBlue), 400 * 300 * 0.99);
}

// Only the part of the page that shows is painted afresh each frame, some of it straight onto the screen:
// the flat page, the roll and the back of the flap.
TEST_F(Drawing, AllThatShowsOfATurningPageIsUpToDate) {
    addBackdrop(scene(), "red.png");
    turnPageTo("blue.png");
    Sprite& arriving = dynamic_cast<Sprite&>(*scene().children().front());
    // Paper over anything but the blue page; its feathered rim over the red screen counts too.
    const auto isPaperOverOther = [](Colour pixel) {
        return pixel.r > 200 && pixel.g > 200 && pixel.g > pixel.b;
    };
    const auto isGreen = [](Colour pixel) { return pixel.g > pixel.r + 60 && pixel.g > pixel.b + 60; };
    const auto isDark = [](Colour pixel) { return pixel.r + pixel.g + pixel.b < 60; };
    for (int step = 1; step < 20; ++step) {
        SCOPED_TRACE(step);
        wait(0.05);
        arriving.setPicture("green.png");
        screenshot();
        arriving.setPicture("blue.png");
        const Image shown = screenshot();
        EXPECT_LT(std::ranges::count_if(shown.pixels, isPaperOverOther), 400);
        EXPECT_EQ(std::ranges::count_if(shown.pixels, isGreen), 0) << "nothing of the page as it was";
        EXPECT_EQ(std::ranges::count_if(shown.pixels, isDark), 0) << "no gap where the page meets the table";
    }
}

// The page is painted again only once the arriving scene would paint something else on it.
TEST_F(Drawing, ATurningPageLeftAsItWasShowsWhatPaintingItAgainWould) {
    addBackdrop(scene(), "red.png");
    turnPageTo("stripes.png");
    // Cards across the page, so that some are on the roll and the flap whenever it turns.
    std::vector<Sprite*> cards;
    for (float x = 30; x < 400; x += 60) cards.push_back(&scene().add<Sprite>(0, "card.png", Vec2{x, 150}));
    const auto eachCard = [&](auto change) {
        return [&cards, change] {
            for (Sprite* card : cards) change(*card);
        };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"moved", eachCard([](Sprite& card) {
             card.setPosition(card.position() + Vec2{7, -10});
         })},
        {"nothing again", [] {}},
        {"faded", eachCard([](Sprite& card) { card.setOpacity(card.opacity() == 255 ? 140 : 255); })},
        {"another picture", eachCard([](Sprite& card) { card.setPicture("frame.png"); })},
        {"hidden", eachCard([](Sprite& card) { card.hide(); })},
        {"shown", eachCard([](Sprite& card) { card.show(); })},
    };
    for (int step = 0; step < 18; ++step) {
        const auto& [what, change] = changes[static_cast<std::size_t>(step) % changes.size()];
        SCOPED_TRACE(testing::Message() << what << " at step " << step);
        wait(0.05);
        change();
        const Image kept = screenshot();
        Stage::keepTurningPages(false);
        const Image painted = screenshot();
        Stage::keepTurningPages(true);
        EXPECT_TRUE(kept.pixels == painted.pixels);
    }
    EXPECT_TRUE(engine().stage().isChangingScene());
}

// A frame is drawn only where it differs from the one that the screen holds, and drawn whole where the
// screen may hold something else.
TEST_F(Drawing, AFrameDrawnOnlyWhereItChangedShowsWhatDrawingItWholeWould) {
    addBackdrop(scene(), "stripes.png");
    Sprite& card = scene().add<Sprite>(0, "card.png", Vec2{120.3f, 150.6f});
    Sprite& other = scene().add<Sprite>(1, "plate.png", Vec2{150.7f, 130.2f});
    Sprite& border = scene().add<Sprite>(0, "frame.png", Vec2{300.5f, 200.4f});
    RenderTexture* surface = nullptr;
    Sprite* cover = nullptr;
    // A faded picture laid on last, through a window of the screen.
    const TexturePtr seen = engine().textures().get("plate.png");
    std::optional<Rect> window;
    NotingGraphics noting(engine().graphics());
    Painter::PastFrames past;
    // As the stage paints a frame; it gives how many pixels the box round all that it drew holds.
    const auto paintFrame = [&] {
        noting.drawn.clear();
        noting.cleared.clear();
        {
            Painter painter(noting, {400, 300}, past);
            painter.clear(kBlack);
            scene().paint(painter);
            if (window) {
                painter.confineTo(*window);
                painter.picture(*seen, Transform::of({150.2f, 100.7f}, 0, {1, 1}), seen->size(),
                                {.tint = {200, 200, 200, 200}});
            }
        }
        if (!noting.cleared.empty() && noting.cleared.front() == "all") return 400 * 300;
        int left = 400, bottom = 300, right = 0, top = 0;
        for (const auto& [state, vertices] : noting.drawn) {
            const PixelBox clip = state.clip.value_or(PixelBox{0, 0, 400, 300});
            left = std::min(left, clip.x);
            bottom = std::min(bottom, clip.y);
            right = std::max(right, clip.x + clip.width);
            top = std::max(top, clip.y + clip.height);
        }
        return std::max(right - left, 0) * std::max(top - bottom, 0);
    };
    enum class Drawn { nothing, inPart, whole };
    const std::vector<std::tuple<std::string, std::function<void()>, Drawn>> changes{
        {"nothing", [] {}, Drawn::nothing},
        {"a card moved",
         [&] {
             card.setPosition(card.position() + Vec2{3.3f, -2.1f});
         },
         Drawn::inPart},
        {"faded", [&] { card.setOpacity(150); }, Drawn::inPart},
        {"turned", [&] { card.setRotation(20); }, Drawn::inPart},
        {"another picture", [&] { border.setPicture("card.png"); }, Drawn::inPart},
        {"one under the other", [&] { other.setZ(-1); }, Drawn::inPart},
        {"hidden", [&] { card.hide(); }, Drawn::inPart},
        {"shown", [&] { card.show(); }, Drawn::inPart},
        {"a picture seen through a window",
         [&] {
             window = Rect{100, 50, 80, 90};
         },
         Drawn::inPart},
        {"that moves",
         [&] {
             window = Rect{130.5f, 70, 80, 90};
         },
         Drawn::inPart},
        {"the screen shown and given back as it was", [&] { noting.screenShown(1); }, Drawn::nothing},
        {"the screen shown and given back unknown", [&] { noting.screenShown(0); }, Drawn::whole},
        {"the screen drawn on between frames",
         [&] {
             noting.clear(kGreen, PixelBox{10, 10, 20, 20});
         },
         Drawn::whole},
        // What an opaque surface hides is drawn round it, by the same batches cut into parts.
        {"a surface",
         [&] {
             surface = &scene().add<RenderTexture>(2);
             surface->setScale({0.2f, 0.2f});
         },
         Drawn::inPart},
        {"and nothing", [] {}, Drawn::nothing},
        {"drawn into",
         [&] {
             surface->clear({0, 90, 0, 255});
         },
         Drawn::inPart},
        {"a picture over most of the screen",
         [&] {
             cover = &scene().add<Sprite>(3, "red.png", kMiddle);
             cover->setScale({9, 7});
         },
         Drawn::whole},
        {"taken away", [&] { cover->removeFromParent(); }, Drawn::whole},
    };
    paintFrame();
    for (const auto& [what, change, drawn] : changes) {
        SCOPED_TRACE(what);
        change();
        frame();  // a removed node goes, and a surface is drawn into
        const int reached = paintFrame();
        const Image kept = engine().graphics().readPixels();
        Painter::drawOnlyChanges(false);
        const int reachedWhole = paintFrame();
        Painter::drawOnlyChanges(true);
        EXPECT_TRUE(kept.pixels == engine().graphics().readPixels().pixels);
        EXPECT_EQ(reached == 0, drawn == Drawn::nothing);
        EXPECT_EQ(reached < 400 * 300, drawn != Drawn::whole);
        EXPECT_EQ(reachedWhole, 400 * 300);
    }
}

// What the screen holds, told by what was drawn on it and by what the platform gave back when it showed it:
// "d" a whole frame drawn, "o" something drawn over it, and "1", "2"... or "0" the age that the platform
// told.
TEST(ScreenFrames, TheScreenHoldsAFrameOnlyIfNothingWasDrawnOverItSince) {
    const std::vector<std::tuple<std::string, std::optional<std::uint64_t>>> cases{
        {"", std::nullopt},
        {"d", 1},
        {"d d", 2},
        {"d o", std::nullopt},
        {"d o d", 2},
        {"d 1", 1},
        {"d 0", std::nullopt},
        {"d 2", std::nullopt},
        {"d 2 d 2", 1},
        {"d 2 d 2 d 2", 2},
        {"d 2 d 3", std::nullopt},
        {"d 2 d o 2", 1},
        {"d o 2 d 2", std::nullopt},
        {"d d 2", std::nullopt},
        {"d 1 d 2", std::nullopt},
        {"d 0 d 2", 1},
    };
    for (const auto& [events, held] : cases) {
        SCOPED_TRACE(events);
        HeadlessGraphics graphics({4, 4});
        graphics.setTarget(TextureId::none);
        for (const char event : events) {
            if (event == 'd') {
                graphics.clear(kBlack, std::nullopt);
                graphics.screenFrameDrawn();
            } else if (event == 'o') {
                graphics.clear(kBlack, PixelBox{0, 0, 1, 1});
            } else if (event != ' ') {
                graphics.screenShown(event - '0');
            }
        }
        EXPECT_EQ(graphics.screenHolds(), held);
    }
}

// Drawn over the frame before the last, as a window of two buffers gives it back, a frame still shows what
// drawing it whole would.
TEST_F(Drawing, AFrameDrawnOverTheOneBeforeTheLastShowsWhatDrawingItWholeWould) {
    addBackdrop(scene(), "stripes.png");
    Sprite& card = scene().add<Sprite>(0, "card.png", Vec2{120.3f, 150.6f});
    Sprite& plate = scene().add<Sprite>(1, "plate.png", Vec2{300.5f, 200.4f});
    SwappingGraphics swapping(engine().graphics(), {400, 300});
    Painter::PastFrames past;
    const TexturePtr whole = std::make_shared<Texture>(PixelSize{400, 300});
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        card.setPosition(card.position() + Vec2{4.3f, step % 2 ? 2.1f : -3.4f});
        if (step % 3 == 0) plate.setVisible(!plate.isVisible());
        frame();
        swapping.reached.clear();
        {
            Painter painter(swapping, {400, 300}, past);
            painter.clear(kBlack);
            scene().paint(painter);
        }
        swapping.setTarget(TextureId::none);
        const Image drawn = swapping.readPixels();
        {
            Painter painter(engine().graphics(), whole->id(), {400, 300});
            painter.clear(kBlack);
            scene().paint(painter);
        }
        engine().graphics().setTarget(whole->id());
        EXPECT_TRUE(drawn.pixels == engine().graphics().readPixels().pixels);
        const bool allOfIt = std::ranges::any_of(swapping.reached, [](const PixelBox& clip) {
            return clip == PixelBox{0, 0, 400, 300};
        });
        EXPECT_EQ(allOfIt, step < 2) << "drawn in part once both buffers hold a frame";
        swapping.show();
    }
}

// A transition gives its two surfaces back, and the driver keeps them for the next ones of that size.
TEST_F(Drawing, SurfacesUsedAgainStartAfresh) {
    addBackdrop(scene(), "red.png");
    turnPageTo("blue.png");
    wait(1.1);
    EXPECT_EQ(pixelsOf(kBlue), 400 * 300);

    RenderTexture& surface = scene().add<RenderTexture>(1);
    EXPECT_EQ(pixelsOf(kBlack), 400 * 300) << "nothing of the old pages";
    surface.removeFromParent();
    turnPageTo("green.png");
    EXPECT_EQ(pixelsOf(kBlue), 400 * 300);
    halfTurned(kGreen, kBlue);
    wait(0.6);
    EXPECT_EQ(pixelsOf(kGreen), 400 * 300);
}

TEST_F(Drawing, TheSceneThatGoesStandsStillAndWhatItAloneShowedComesBackWhenWanted) {
    addBackdrop(scene(), "red.png");
    Sprite& square = scene().add<Sprite>(0, "blue.png", Vec2{100, 150});
    const TexturePtr blue = engine().textures().get("blue.png");
    frame();
    engine().stage().replaceScene(plainScene("green.png"), {Transition::Kind::fade, 1});
    frame(0);
    square.setPosition({300, 150});
    wait(0.1);
    const Image still = screenshot();
    EXPECT_GT(still.at(100, 150).b, 150);
    EXPECT_GT(still.at(300, 150).r, 150);

    wait(1);
    scene().add<Sprite>(0, "green.png", Vec2{200, 150}).setTexture(blue);
    EXPECT_EQ(at(kMiddle), kBlue);
}

TEST_F(Drawing, BadPicturesAreNamedOnceAndDrawNothing) {
    const std::vector<std::string> bad{"absent.png", "garbage.png", "cut_short.png"};
    for (int round = 0; round < 2; ++round) {
        for (const std::string& picture : bad) scene().add<Sprite>(0, picture, kMiddle);
        EXPECT_EQ(at(kMiddle), kBlack);
    }
    EXPECT_EQ(events.details("missing"), bad);
}

}  // namespace
}  // namespace tiffin
