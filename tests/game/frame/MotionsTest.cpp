/*
 * Plays the shared motions on plain nodes and checks position, scale and running actions at chosen
 * moments, then checks that the praise played agrees with the praise recorded. Parking and
 * entering work as a pair: the exit moves a node off the screen, and the entry must bring it back
 * to where it stood. Motions that repeat must be stopped without leaving an action behind.
 */
#include "game/frame/Motions.h"

#include <regex>
#include <set>

#include "engine/storage/Files.h"
#include "game/BareScreen.h"
#include "game/frame/Praise.h"
#include "game/frame/Sounds.h"

namespace tiffin {
namespace {

struct Motions : testing::Test, BareScreen {
    Node& newNode() {
        Node& node = screen().add<Node>(0);
        node.setPosition({100, 200});
        return node;
    }
};

TEST_F(Motions, AParkedNodeComesBackToItsPlace) {
    // Parked positions are offsets from (100, 200): 1200 to either side and 600 up or down. The
    // left one is 100 - 1200 = -1100.
    const struct {
        Side side;
        Entry entry;
        Vec2 parked;
        double seconds;
        float turn;
        bool bounces;
    } cases[] = {
        {Side::left, Entry::slideFromLeft, {-1100, 200}, 1.4, 0, false},
        {Side::right, Entry::swingFromRight, {1300, 200}, 2.7, 0, true},
        {Side::below, Entry::riseFromBelow, {100, -400}, 1.6, -30, true},
        {Side::above, Entry::dropFromAbove, {100, 800}, 1.4, 0, true},
        {Side::left, Entry::swingFromLeft, {-1100, 200}, 2.7, 0, true},
    };
    for (const auto& [side, entry, parked, seconds, turn, bounces] : cases) {
        SCOPED_TRACE(static_cast<int>(entry));
        Node& node = newNode();
        // Parks the node at once; no time passes before its position is checked.
        CommonExitEffect(node, side);
        EXPECT_THAT(node.position(), IsAt(parked.x, parked.y));

        CommonEntryEffect(node, entry, true);
        wait(0.5);
        node.setScale(0.8f);  // the bounce takes the scale that it finds on arrival
        // The time in the table runs from the start of the entry, and half a second of it is
        // already spent.
        wait(seconds - 0.5);
        EXPECT_THAT(node.position(), IsAt(100, 200));
        EXPECT_NEAR(node.rotation(), turn, 0.01);
        wait(0.1);
        // A bounce takes 0.05 off the width, from 0.8 to 0.75, and gives it back in the next tenth
        // of a second. An entry without one keeps 0.8 throughout.
        EXPECT_NEAR(node.scale().x, bounces ? 0.75 : 0.8, 0.001);
        wait(0.1);
        EXPECT_THAT(node.scale(), IsAt(0.8, 0.8));
        EXPECT_EQ(node.runningActions(), 0);
    }
}

TEST_F(Motions, LeavingToTheLeftGoesFurther) {
    // To the left the node travels 1800, from 100 to -1700. The other sides use the same distances
    // as parking.
    const std::pair<Side, Vec2> cases[] = {{Side::left, {-1700, 200}},
                                           {Side::right, {1300, 200}},
                                           {Side::below, {100, -400}},
                                           {Side::above, {100, 800}}};
    for (const auto& [side, end] : cases) {
        Node& node = newNode();
        CommonExitWithEffect(node, side);
        wait(0.8);
        EXPECT_THAT(node.position(), IsAt(end.x, end.y));
    }
}

TEST_F(Motions, StirringAndSimmeringReplaceEachOtherAndNeverPileUp) {
    Node& food = newNode();
    EffectSpoon(food);
    wait(0.2);
    EXPECT_THAT(food.scale(), IsAt(1, 0.95));

    EffectSpoonStop(food, true);
    EffectMove(food);
    // Long enough for a drift to show: the node is still only 2 away from its place on each axis.
    // The scale of 1 shows that the stirring pulse has ended.
    wait(10.5);
    EXPECT_THAT(food.position(), IsAt(102, 198));
    EXPECT_THAT(food.scale(), IsAt(1, 1));

    EffectSpoonStop(food, false);
    EXPECT_EQ(food.runningActions(), 0);
}

TEST_F(Motions, EveryPraiseLineIsHeard) {
    // Many more calls than lines, so that each line gets its chance. The set below drops the
    // repeats before comparing.
    for (int i = 0; i < 300; ++i) Apprication();
    const std::vector<std::string> heard = events.details("sound");
    EXPECT_EQ(heard.size(), 300);
    EXPECT_THAT(std::set(heard.begin(), heard.end()), testing::UnorderedElementsAreArray(kPraiseLines));
}

// The studio records the praise from its own table of words, and the game plays only the lines that it lists.
TEST_F(Motions, ThePraiseThatIsPlayedIsThePraiseThatIsRecorded) {
    const std::string lines = readFile(TIFFIN_SOURCE_STUDIO "/sound/lines.py").value();
    // The leading line break ties the match to the start of a line, and the table ends at the next
    // line that starts with a closing brace.
    const std::size_t start = lines.find("\nPRAISE = {");
    ASSERT_NE(start, std::string::npos);
    const std::string table = lines.substr(start, lines.find("\n}", start) - start);

    std::vector<std::string> recorded;
    // Matches a quoted key that comes first on its line and is followed by a colon. The re
    // delimiter is needed because the pattern itself holds a bracket followed by a quote, which
    // would end a plain raw string.
    const std::regex entry(R"re(\n\s*"([^"]+)":)re");
    for (auto match = std::sregex_iterator(table.begin(), table.end(), entry);
         match != std::sregex_iterator(); ++match) {
        recorded.push_back((*match)[1]);
    }
    EXPECT_THAT(recorded, testing::UnorderedElementsAreArray(kPraiseLines));
}

}  // namespace
}  // namespace tiffin
