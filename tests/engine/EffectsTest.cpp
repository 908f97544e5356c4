/*
 * Runs particle effects and jointed puppets with real drawing and checks them by particle counts
 * and by the pixels of a screenshot. Small helpers build effect, atlas and puppet texts whose
 * numbers can be worked out by hand; a test writes them as assets, adds the node that names them,
 * lets game time pass and measures. The last two tests set up their own game instead of using the
 * fixture: one feeds it a single damaged file per case, the other loads the effects in the source
 * assets.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Skeleton.h"
#include "support/EmptyStage.h"

namespace tiffin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One emitter of red squares.
std::string plist(const std::map<std::string, std::string>& numbers, const std::string& more = "") {
    // The extra text lands inside the emitter's dict, ahead of the numbers, so a test can add
    // values of other types or a key with no value at all.
    std::string text = "<plist><array><dict><key>picture</key><string>red.png</string>" + more;
    for (const auto& [key, value] : numbers) text += "<key>" + key + "</key><real>" + value + "</real>";
    return text + "</dict></array></plist>";
}

// Pivots are counted within the picture: red hangs from the middle of its left edge, blue from its
// centre. A bone at (100, 200) showing red therefore covers x 100 to 120 and y 195 to 205.
const std::string kAtlas = R"({"page": "red_over_blue.png", "pictures": {
    "red": {"box": [5, 25, 20, 10], "pivot": [0, 5]}, "blue": {"box": [5, 5, 10, 10], "pivot": [5, 5]}}})";

// A key is a time, a value and, on some, the name of the curve that leads up to it. The hand has
// no keys in "drop", so whatever turns or hides it there comes from the arm.
const std::string kPuppet = R"({
    "bones": [{"name": "arm", "picture": "red"}, {"name": "hand", "parent": "arm", "picture": "blue", "x": 50}],
    "animations": {"reach": {"hand": {"x": [[0, 50], [1, 150, "in"]]}},
                   "drop": {"arm": {"turn": [[0, 0], [1, 90]], "opacity": [[0, 1], [2, 0, "step"]]}}}})";

// If `from` is not in the text, find gives npos and replace throws std::out_of_range, so a case
// cannot pass on with its text undamaged.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

struct Effects : EmptyStage {
    Effects() : EmptyStage(/*realDrawing=*/true) {}

    // Returns the view it was given, not a copy, so the name must outlive the result; the callers
    // here pass literals.
    std::string_view fileOf(const std::string& text, std::string_view name = "effect.plist") {
        write(name, text);
        return name;
    }

    /// Whether the pixels of this colour fill just that box, give or take a pixel.
    testing::AssertionResult covers(Colour colour, Rect wanted) {
        const Image image = screenshot();
        // A colour that is nowhere on the screen leaves this at 1000, 1000, far from the wanted
        // corner, and so fails the check.
        Vec2 low{1000, 1000}, high;
        for (int y = 0; y < image.size.height; ++y) {
            for (int x = 0; x < image.size.width; ++x) {
                if (image.at(x, y) != colour) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                // The + 1 gives the outer edge of the pixel: a box 20 wide from x = 100 has its
                // last pixel at 119 and ends at 120.
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        // A corner may be out by one pixel both ways, a distance of 1.41, but not by two pixels
        // one way.
        const float error =
            std::max((low - wanted.corner()).length(), (high - Vec2{wanted.right(), wanted.top()}).length());
        return testing::AssertionResult(error < 1.5f)
               << "it covers " << low.x << ", " << low.y << " to " << high.x << ", " << high.y;
    }

    bool isBlank() {
        return std::ranges::all_of(screenshot().pixels, [](Colour pixel) { return pixel == kBlack; });
    }
};

TEST_F(Effects, AStoppedStreamLetsItsParticlesFinishAndCanBeRestarted) {
    auto& stream = scene().add<ParticleSystem>(0, fileOf(plist({{"rate", "100"}, {"life", "0.5"}})));
    wait(2);
    // At 100 a second and half a second of life, the count settles at 100 * 0.5 = 50.
    EXPECT_NEAR(stream.particleCount(), 50, 1);
    stream.stop();
    wait(0.25);
    EXPECT_FALSE(stream.isEmitting());
    EXPECT_NEAR(stream.particleCount(), 25, 1);
    stream.restart();
    wait(0.1);
    // Restarting keeps the 25 that were still alive: in 0.1 s 10 of them expire and 10 new ones
    // join the other 15.
    EXPECT_NEAR(stream.particleCount(), 15 + 10, 2);
    stream.stop();
    wait(0.6);
    EXPECT_EQ(stream.particleCount(), 0u);
}

TEST_F(Effects, ATimedEffectEmitsTheSameAtAnyFrameRateAndEndsByItself) {
    // The total is the burst of 7 plus 20 a second for 0.5 s, which makes 17. The life of 5 s
    // outlasts the test, so the count at the end is everything that was emitted.
    const auto file =
        fileOf(plist({{"delay", "0.2"}, {"burst", "7"}, {"rate", "20"}, {"duration", "0.5"}, {"life", "5"}}));
    for (const int framesASecond : {15, 60, 240}) {
        auto& effect = scene().add<ParticleSystem>(0, file);
        // This frame ends within the delay of 0.2 s: the effect already counts as emitting, though
        // it has no particles yet.
        frame(0.05f);
        EXPECT_TRUE(effect.isEmitting());
        EXPECT_EQ(effect.particleCount(), 0u);
        for (int i = 0; i < framesASecond; ++i) frame(1.f / framesASecond);
        EXPECT_FALSE(effect.isEmitting());
        EXPECT_EQ(effect.particleCount(), 17u) << framesASecond;
    }
}

TEST_F(Effects, ATippedContainerAimsAndScalesItsPourButGravityPullsDownTheScreen) {
    const auto file =
        fileOf(plist({{"burst", "1"}, {"life", "2"}, {"size", "10"}, {"speed", "50"}, {"gravity", "100"}}));
    for (const float side : {-1, 1}) {
        Node& jug = scene().add<Node>(0);
        jug.setPosition({200, 250});
        jug.setRotation(90 * side);
        jug.setScale(2);
        jug.add<ParticleSystem>(0, file);
        wait(1);
        // The jug doubles everything: in one second the speed carries the square 50 * 2 = 100
        // sideways, and gravity takes it 100 / 2 * 2 = 100 down, from 250 to 150. Its side is 10 *
        // 2 = 20, so the box begins 10 short of that centre.
        EXPECT_TRUE(covers(kRed, {190 + 100 * side, 140, 20, 20}));
        // The square lives for 2 s, so without this the first one would still be on the screen in
        // the second pass and widen the box.
        jug.removeFromParent();
    }
}

TEST_F(Effects, GrainsLandOnOneLevelWhileThePacketIsLifted) {
    const auto file = fileOf(plist(
        {{"rate", "60"}, {"life", "9"}, {"size", "10"}, {"gravity", "900"}, {"floor", "60"}, {"rest", "3"}},
        "<key>leftBehind</key><true/>"));
    auto& flour = scene().add<ParticleSystem>(0, file, Vec2{200, 100});
    frame();
    flour.run(moveBy(1, {0, 150}));
    wait(1);
    flour.stop();
    // Grains that have left the packet must not move along with it, either in the lift or in this
    // jump.
    flour.setPosition({0, 0});
    wait(1);
    // The floor is 60 below where the packet started, not below where it was lifted to: 100 - 60 =
    // 40, the centre of the box. Even a fall from the top, 250 to 40, takes under 0.7 s at this
    // gravity, so the last grain has landed.
    EXPECT_TRUE(covers(kRed, {195, 35, 10, 10}));
    // A grain goes 3 s after it lands, long before its life of 9 s is up.
    wait(3);
    EXPECT_EQ(flour.particleCount(), 0u);
}

TEST_F(Effects, ALentPictureTakesTheSizeInTheFileAndFadesWithTheNode) {
    auto& effect =
        scene().add<ParticleSystem>(0, fileOf(plist({{"burst", "1"}, {"size", "50"}})), Vec2{200, 150});
    effect.setTexture(engine().textures().get("wide.png"));
    frame();
    // The size of 50 becomes the width of the picture and the height follows at 10.
    EXPECT_TRUE(covers(kWhite, {175, 145, 50, 10}));
    effect.setOpacity(100);
    EXPECT_NEAR(screenshot().at(200, 150).g, 100, 2);
}

TEST_F(Effects, ASkeletonEasesFromItsSetUpPoseAndHoldsItsLastOne) {
    auto& puppet = scene().add<Skeleton>(0, fileOf(kPuppet, "puppet.json"), fileOf(kAtlas, "puppet.atlas"),
                                         Vec2{100, 200});
    wait(1);
    EXPECT_TRUE(covers(kRed, {100, 195, 20, 10}));
    EXPECT_TRUE(covers(kBlue, {145, 195, 10, 10}));

    puppet.play("reach");
    wait(0.5);
    // Halfway through the second, "in" has covered only a quarter of the way from 50 to 150. The
    // hand is at 75 along the arm, so its centre is at x = 175.
    EXPECT_TRUE(covers(kBlue, {170, 195, 10, 10}));
    wait(2);
    EXPECT_TRUE(covers(kBlue, {245, 195, 10, 10}));

    puppet.play("drop");
    wait(1.9);
    // A turn of 90 points the arm down the screen, which puts the hand 50 below (100, 200). The
    // "step" on the opacity keeps it at 1 until the 2 s are reached, so the puppet still shows in
    // full at 1.9 s.
    EXPECT_TRUE(covers(kBlue, {95, 145, 10, 10})) << "the hand is back at its length, and turns with the arm";
    wait(0.2);
    EXPECT_TRUE(isBlank());
    EXPECT_THAT(events.details("missing"), IsEmpty());

    // An animation that the puppet lacks is reported under the name of the puppet's file, and the
    // puppet returns to its set-up pose instead of staying hidden.
    puppet.play("dance");
    EXPECT_THAT(events.details("missing"), ElementsAre("puppet.json"));
    EXPECT_TRUE(covers(kBlue, {145, 195, 10, 10}));
}

// Each case replaces or removes one file and leaves the others intact, so the one name reported
// must be that of the damaged file.
TEST(DamagedEffects, AreReportedOnceAndTheGameGoesOn) {
    struct Case {
        std::string file;
        // No value means that the file is missing altogether.
        std::optional<std::string> text;
    };
    const std::string intact = plist({{"rate", "10"}});
    const std::vector<Case> cases = {
        {"effect.plist", std::nullopt},
        {"effect.plist", intact.substr(0, 50)},
        {"effect.plist", "<plist><array/></plist>"},
        {"effect.plist", "<plist><array><dict/></array></plist>"},
        {"effect.plist", plist({{"rate", "nan"}})},
        {"effect.plist", plist({{"rate", "1e30"}})},
        {"effect.plist", plist({{"rate", "-1"}})},
        {"effect.plist", plist({{"life", "0"}})},
        {"effect.plist", plist({{"sped", "1"}})},
        {"effect.plist", plist({}, "<key>growth</key><array/>")},
        {"effect.plist", plist({}, "<key>colours</key><string>red</string>")},
        {"effect.plist", plist({}, "<key>size</key>")},
        {"puppet.atlas", std::nullopt},
        {"puppet.atlas", "[]"},
        {"puppet.atlas", replaced(kAtlas, "[5, 25, 20, 10]", "[5]")},
        {"puppet.json", std::nullopt},
        {"puppet.json", kPuppet.substr(0, 90)},
        {"puppet.json", replaced(kPuppet, R"("parent": "arm")", R"("parent": "hand")")},
        {"puppet.json", replaced(kPuppet, "blue", "green")},
        {"puppet.json", replaced(kPuppet, "[[0, 0], [1, 90]]", "[]")},
        {"puppet.json", replaced(kPuppet, "[[0, 0], [1, 90]]", "[[1, 0], [0, 90]]")},
        {"puppet.json", replaced(kPuppet, "150", "1e300")},
        {"red_over_blue.png", "not a picture"},
    };
    for (const auto& [file, text] : cases) {
        SCOPED_TRACE(file + ": " + text.value_or("missing"));
        SampleAssets samples;
        samples.write("effect.plist", intact);
        samples.write("puppet.atlas", kAtlas);
        samples.write("puppet.json", kPuppet);
        std::filesystem::remove(samples.assets.path() / file);
        if (text) samples.write(file, *text);

        Harness game({.assetsFolder = samples.assets.path()});
        engine().stage().replaceScene(std::make_unique<Scene>([](Scene& scene) {
            // The second pair asks for the same damaged files again, which must not add a second
            // report.
            for (int twice = 0; twice < 2; ++twice) {
                scene.add<ParticleSystem>(0, "effect.plist").restart();
                scene.add<Skeleton>(0, "puppet.json", "puppet.atlas").play("drop");
            }
        }));
        game.wait(0.5);
        engine().draw();
        EXPECT_THAT(game.events.details("missing"), ElementsAre(file));
    }
}

TEST(ShippedEffects, AllLoadAndOnlyThoseThatAScreenStopsGoOnForever) {
    Harness game;
    engine().stage().replaceScene(sceneOf<Node>());
    game.frame(0);
    std::vector<ParticleSystem*> effects;
    for (const auto& file : std::filesystem::directory_iterator(TIFFIN_SOURCE_ASSETS "/effects")) {
        if (file.path().extension() != ".plist") continue;
        effects.push_back(&game.scene().add<ParticleSystem>(0, file.path().filename().string()));
    }
    auto& clock = game.scene().add<Skeleton>(0, "clock_animation.json", "clock_animation.atlas");
    clock.play("clock_1");
    clock.play("clock_2");
    game.scene()
        .add<Skeleton>(0, "food_loading_screen.json", "food_loading_screen.atlas")
        .play("loading_ani");
    game.wait(6);

    // A directory is listed in no particular order; the set sorts the names so that they can be
    // compared with a fixed list.
    std::set<std::string> endless;
    for (const ParticleSystem* effect : effects) {
        if (effect->particleCount() > 0) endless.insert(effect->name());
    }
    EXPECT_THAT(endless, ElementsAre("butterParticle.plist", "fry_oil.plist", "pepper.plist",
                                     "pourFlour.plist", "waterjug.plist"));
    EXPECT_THAT(game.events.details("missing"), IsEmpty());
}

}  // namespace
}  // namespace tiffin
