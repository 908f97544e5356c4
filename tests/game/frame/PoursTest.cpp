/*
 * Runs every pour in one table of cases on the same small scene and looks at it at set times:
 * tilted, about to be gone, and gone. Two adapters give the helpers that take grains and those
 * that take a stream one signature, so that a single loop can start them all. Times are read on
 * the table's own clock, and the pour starts as soon as the table is laid. Two further tests look
 * at the silence between strokes and after leaving the screen.
 */
#include "game/frame/Pours.h"

#include "game/BareScreen.h"

namespace tiffin {
namespace {

constexpr Vec2 kPoint{900, 500};
constexpr Vec2 kHome{1500, 300};

/// A container over a pan, with both kinds of thing that can fall out of it.
struct Table : BareScreen {
    // The order of these members matters: the container must exist before the stream and the
    // grains, which are added to it as children.
    Sprite& container = screen().add<Sprite>(0, "BT_Home.png", Vec2{1000, 400});
    Sprite& target = screen().add<Sprite>(0, "BT_Home.png", Vec2{800, 300});
    Sprite& stream = container.add<Sprite>(0, "BT_Home.png");
    ParticleSystem& grains = container.add<ParticleSystem>(0, "daquan.plist");

    // The grains start out silent, so any that flow later were started by the pour.
    Table() { grains.stop(); }
    Pour pour(bool wobble) { return {container, kPoint, kHome, target, wobble}; }
    // Takes a time on the clock, not a length, so that waits in a row do not add up. Call it with
    // rising times.
    void waitTill(double time) { wait(time - now()); }
};

// The helper is a template argument, so each instance is an ordinary function whose address fits
// Case::start.
template <float (*helper)(const Pour&, ParticleSystem&)>
float withGrains(Table& table, bool wobble) {
    return helper(table.pour(wobble), table.grains);
}

template <float (*helper)(const Pour&, Sprite&)>
float withStream(Table& table, bool wobble) {
    return helper(table.pour(wobble), table.stream);
}

struct Case {
    const char* name;
    float (*start)(Table&, bool wobble);
    // What the helper returns, which is not the time when the container is gone: the bottle
    // returns 3.3 and is gone at 3.7, while the water returns 5.2 and is gone at 4.5.
    float returns;
    // Tells how the target is hidden beforehand, by opacity or by scale. The pour has to undo the
    // one that was used.
    bool fadesIn;
    // Whether kPoursFromLeftTag mirrors the pour. The helpers that ignore the tag are run with it
    // as well, and must still tip and leave the usual way.
    bool heedsTag;
    float tilt;
    const char* sound;
    std::vector<double> soundAt;
    // When the particle sound is heard, and when the container has come to rest off to the side.
    double burstAt, goneAt;
    const char* closedPicture;
};

// clang-format off
const Case kCases[] = {
    // name                           returns  fades  tag    tilt  sound             at        burst  gone
    {"bottle", withGrains<BottleUsed>,     3.3f, true,  true,  -130, "add_powder.mp3", {1, 1.5}, 2.2, 3.7, "BT_Home.png"},
    {"water",  withGrains<WaterUsed>,      5.2f, false, true,  -80,  "pour_milk.mp3",  {1},      3.0, 4.5, "water1.png"},
    {"water1", withGrains<WaterUsed1>,     5.2f, true,  false, -80,  "pour_milk.mp3",  {1},      3.0, 4.5, "water1.png"},
    {"flour",  withGrains<FlourUsed>,      4.7f, false, true,  -75,  "add_powder.mp3", {1.5},    4.0, 5.5, "BT_Home.png"},
    {"oil",    withStream<OilUsed>,        3.5f, false, true,  -80,  "pour_milk.mp3",  {1},      3.0, 4.3, "oil_1.png"},
    {"cream",  withStream<CreamUsed>,      3.5f, false, false, -80,  "pour_milk.mp3",  {0.5},    2.5, 3.8, "cream_1.png"},
    {"milk",   withStream<MilkUsed>,       3.5f, false, false, -80,  "pour_milk.mp3",  {0.5},    2.5, 3.8, "milk_1.png"},
    {"bowl",   withStream<EffectUsedMove>, 3.9f, false, true,  0,    "whoo_came.mp3",  {2.4},    3.3, 4.6, "BT_Home.png"},
};
// clang-format on

TEST(Pours, EachTipsPoursCelebratesAndLeavesOnTime) {
    for (const Case& pour : kCases) {
        for (const bool tagged : {false, true}) {
            SCOPED_TRACE(testing::Message() << pour.name << (tagged ? " from the left" : ""));
            const bool mirrored = tagged && pour.heedsTag;
            // The wobble shares the flag with the tag, so two runs per helper cover both settings.
            const bool wobble = tagged;
            Table table;
            if (tagged) table.container.setTag(kPoursFromLeftTag);
            pour.fadesIn ? table.target.setOpacity(0) : table.target.setScale(0);

            EXPECT_EQ(pour.start(table, wobble), pour.returns);
            table.waitTill(1.1);
            EXPECT_NEAR(table.container.rotation(), mirrored ? -pour.tilt : pour.tilt, 0.01);

            table.waitTill(pour.goneAt - 0.1);
            // Still moving a tenth of a second earlier, which pins the end from both sides.
            EXPECT_GT(table.container.runningActions(), 0);
            table.waitTill(pour.goneAt);
            // Leaving to the right ends at 1500 + 1200 = 2700, and leaving to the left goes
            // further, to 1500 - 1800 = -300.
            EXPECT_THAT(table.container.position(), IsAt(kHome.x + (mirrored ? -1800 : 1200), kHome.y));
            EXPECT_NEAR(table.container.rotation(), 0, 0.01);
            EXPECT_EQ(table.container.anchor(), kStandingAnchor);
            EXPECT_EQ(table.container.picture(), pour.closedPicture);

            EXPECT_THAT(table.target.scale(), IsAt(1, 1));
            EXPECT_EQ(table.target.opacity(), 255);
            // The wobble is the one action that stays on the target after the pour.
            EXPECT_EQ(table.target.runningActions(), wobble ? 1 : 0);
            EXPECT_THAT(table.events.times("sound", pour.sound), HappensAt(pour.soundAt));
            EXPECT_THAT(table.events.times("sound", "particle.mp3"), HappensAt({pour.burstAt}));
            // The burst and the praise add two to the pour's own sounds: the bottle makes 2 + 2 =
            // 4.
            EXPECT_EQ(table.events.count("sound"), std::ssize(pour.soundAt) + 2);  // with the praise
            EXPECT_THAT(table.speaker.loops(), testing::IsEmpty());
            EXPECT_FALSE(table.grains.isEmitting());
        }
    }
}

TEST(Pours, TheShakerPoursOnlyOnItsDownStrokes) {
    Table table;
    table.container.setTag(kPoursFromLeftTag);
    withGrains<BottleUsed>(table, false);
    // The strokes start at 1 and 1.5 seconds, as in the table of cases. Each time is picked inside
    // a stroke or in a gap, and the loop must be off in the gaps.
    for (const auto& [time, pouring] :
         {std::pair{0.9, false}, {1.1, true}, {1.4, false}, {1.6, true}, {2.1, false}}) {
        table.waitTill(time);
        EXPECT_EQ(table.speaker.loops().size(), pouring ? 1 : 0) << time;
    }
    EXPECT_THAT(table.container.position(), IsAt(kPoint.x - 40, kPoint.y + 20));
}

TEST(Pours, LeavingTheScreenMidPourSilencesIt) {
    Table table;
    withStream<OilUsed>(table, true);
    table.waitTill(2);
    ASSERT_THAT(table.speaker.loops(), testing::ElementsAre("pour_milk.mp3"));
    cutTo(table, sceneOf<Node>);
    // Runs past 3 and 4.3 seconds, when the oil's burst and its exit were due, so anything left
    // over from the pour would show.
    table.wait(3);
    EXPECT_THAT(table.speaker.loops(), testing::IsEmpty());
    EXPECT_EQ(table.events.count("sound"), 0);
}

}  // namespace
}  // namespace tiffin
