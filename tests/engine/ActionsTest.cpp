/*
 * Checks how actions and schedules on a node play out over time: how they add up, where they stand
 * midway and at the end, and what stopping them or removing their node does. Each test starts
 * actions on a sprite, lets the stage's time run with `wait`, then reads the node. Positions are
 * compared with a small tolerance, since time advances in frames.
 */
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "support/EmptyStage.h"

namespace tiffin {
namespace {

// Each test gets a fixture of its own, and so a fresh sprite at the origin with nothing running.
struct Actions : EmptyStage {
    Sprite* node = &scene().add<Sprite>(0, "red.png");
};

TEST_F(Actions, MovesAndJumpsAddUpWithEachOtherAndWithADrag) {
    node->run(moveBy(1, {100, 0}));
    node->run(jumpTo(0.5f, {0, 40}, 80));
    wait(0.25);
    // Halfway through the jump, the node has risen 20 of its 40 and stands at the top of the arc,
    // 80 higher.
    EXPECT_NEAR(node->position().y, 20 + 80, 0.01);
    node->setPosition(node->position() + Vec2{7, 7});
    wait(1);
    // The drag of 7 stays on top of both actions: 100 + 7 across and 40 + 7 up.
    EXPECT_NEAR(node->position().x, 107, 0.01);
    EXPECT_NEAR(node->position().y, 47, 0.01);
    EXPECT_EQ(node->runningActions(), 0);
}

TEST_F(Actions, LongChainsDoNotDrift) {
    // 0.41 s is no whole number of frames, so rounding each link up would lose two seconds.
    int repeats = 0;
    int links = 0;
    std::function<void()> link = [&] {
        ++links;
        node->after(0.41f, link);
    };
    node->run(forever(delay(0.41f), call([&] { ++repeats; })));
    node->after(0.41f, link);
    // The 300th link is due at 123 s; the extra frame lets it run, well before the 301st at 123.41
    // s.
    wait(0.41 * 300 + kFrame);
    EXPECT_EQ(repeats, 300);
    EXPECT_EQ(links, 300);
}

TEST_F(Actions, EachTweenPassesItsMiddleAndEndsExactly) {
    using Reading = float (*)(const Node&);
    const Reading x = [](const Node& n) { return n.position().x; };
    const Reading height = [](const Node& n) { return n.scale().y; };
    const Reading angle = [](const Node& n) { return n.rotation(); };
    const Reading opacity = [](const Node& n) -> float { return n.opacity(); };
    const Reading width = [](const Node& n) { return n.boundingBox().width; };
    struct Case {
        const char* name;
        Action action;
        Reading read;
        // Readings after 0.5 s and after 1 s. "Side by side" has by then moved 10 + 50 = 60, then
        // 10 + 100 = 110; "placed on the way" jumps to 7 at 0.25 s and has done a third of its
        // last 3, giving 8.
        float middle, end;
    } cases[] = {
        {"scale", scaleTo(1, 1, 3), height, 2, 3},
        {"the shorter way round", rotateTo(1, 270), angle, -45, -90},
        {"the whole way round", rotateBy(1, 270), angle, 135, 270},
        {"fade", fadeTo(1, 55), opacity, 155, 55},
        {"edge on", flipBy(1, 180), width, 0, 40},
        {"pull back", easeBackIn(moveTo(1, {100, 0})), x, -8.77f, 100},
        {"overshoot", easeBackOut(moveTo(1, {100, 0})), x, 108.77f, 100},
        {"both", easeBackInOut(moveTo(1, {100, 0})), x, 50, 100},
        {"repeat", repeat(4, moveBy(0.25f, {10, 0})), x, 20, 40},
        {"side by side", together(moveBy(0.25f, {10, 0}), moveBy(1, {100, 0})), x, 60, 110},
        {"placed on the way", sequence(delay(0.25f), placeAt({7, 0}), moveBy(0.75f, {3, 0})), x, 8, 10},
        {"frames", frames({"wide.png", "wide.png", "blue.png"}, 1.f / 3), width, 100, 40},
    };
    for (Case& each : cases) {
        SCOPED_TRACE(each.name);
        Sprite& sprite = scene().add<Sprite>(0, "red.png");
        sprite.run(std::move(each.action));
        wait(0.5);
        EXPECT_NEAR(each.read(sprite), each.middle, 0.01);
        wait(0.5);
        EXPECT_NEAR(each.read(sprite), each.end, 0.001);
        EXPECT_EQ(sprite.runningActions(), 0);
    }
}

TEST_F(Actions, ACallbackMayStopRestartOrRemoveItsOwnNode) {
    const auto never = [] { return call([] { ADD_FAILURE() << "ran after being stopped"; }); };
    // The callback stops the very sequence that is running it. The rest of that sequence must not
    // run, but the move started after the stop must.
    node->run(sequence(call([&] {
                           node->stopAllActions();
                           node->run(moveTo(0.1f, {5, 0}));
                       }),
                       never()));
    // Started second, so the callback above has to stop it before its turn comes.
    node->run(never());
    wait(0.2);
    EXPECT_EQ(node->position().x, 5);

    node->run(together(call([&] { node->removeFromParent(); }), never()));
    // Removing the node must silence its child's actions too, as well as the one beside the
    // callback.
    node->add<Node>(1).run(never());
    wait(0.2);
    EXPECT_TRUE(findAll("red.png").empty());
}

TEST_F(Actions, OneActionCanBeStoppedAloneAndAnEndedOneNeverAgain) {
    const ActionId ended = node->run(moveBy(0.1f, {1, 0}));
    wait(0.2);
    const ActionId turning = node->run(forever(rotateBy(1, 360)));
    node->run(moveBy(1, {100, 0}));
    node->run(forever(rotateBy(1, 360)));
    // The id of an ended action must not match one started later, so all three go on running.
    node->stop(ended);
    EXPECT_EQ(node->runningActions(), 3);
    node->stop(turning);
    node->stop(ActionId::none);
    wait(0.5);
    EXPECT_EQ(node->runningActions(), 2);
    // The ended move left the node at 1, and half of the second move adds 50.
    EXPECT_NEAR(node->position().x, 51, 0.01);
    EXPECT_NEAR(node->rotation(), 180, 0.01) << "turned once, not twice";
}

TEST_F(Actions, ACallbackMayReplaceTheScene) {
    // The callback belongs to a node of the scene being replaced, which still has a turn running.
    node->after(0.1f, [] { engine().stage().replaceScene(sceneOf<Menu>()); });
    node->run(forever(rotateBy(1, 360)));
    wait(0.2);
    EXPECT_EQ(screenName(), "Menu");
}

TEST_F(Actions, SchedulesAreNeitherCountedNorStoppedWithActions) {
    int once = 0, often = 0, always = 0;
    node->scheduleOnce(0.5f, [&] { ++once; });
    node->scheduleEvery(0.1f, [&] { ++often; });
    node->scheduleEveryFrame([&] { ++always; });
    // Ends the other schedules from within one: by 1.05 s the tenth of a second has come round 10
    // times and 63 frames have passed, and the rest of the 2 s must add nothing.
    node->scheduleOnce(1.05f, [&] { node->unscheduleAll(); });
    EXPECT_EQ(node->runningActions(), 0);
    node->stopAllActions();
    wait(2);
    EXPECT_EQ(std::tuple(once, often, always), std::tuple(1, 10, 63));
}

}  // namespace
}  // namespace tiffin
