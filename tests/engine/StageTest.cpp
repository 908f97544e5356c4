/*
 * Checks what the stage keeps running, and for how long, as scenes replace each other, time stops
 * or the music is paused. Time moves only as the tests step it with `frame` and `wait`, so ticks
 * and loops can be counted exactly. The fixture's speaker and event log show what was played and
 * what was missing.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/actions/Actions.h"
#include "support/EmptyStage.h"

namespace tiffin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Scenes = EmptyStage;

constexpr Transition kTurn{Transition::Kind::pageTurn, 1};

TEST_F(Scenes, BothRunDuringATransitionAndTheOldOneEndsWithIt) {
    int oldTicks = 0;
    int newTicks = 0;
    scene().scheduleEvery(0.25f, [&] { ++oldTicks; });
    ScenePtr next = sceneOf<Node>();
    next->scheduleEvery(0.25f, [&] { ++newTicks; });
    engine().stage().replaceScene(std::move(next), kTurn);
    // Starts the turn without using up time, so the two seconds count from its beginning: the old
    // scene ticks 4 times in its one second, the new one 8 times in two.
    frame(0);
    wait(2);
    EXPECT_EQ(oldTicks, 4);
    EXPECT_EQ(newTicks, 8);
}

TEST_F(Scenes, NoLoopOutlivesTheSceneThatStartedIt) {
    scene().after(0, [] { audio().loop("tick.mp3"); });
    scene().after(0.5f, [] { audio().loop("tick.mp3"); });
    engine().stage().replaceScene(std::make_unique<Scene>([](Scene&) { audio().loop("sizzle.mp3"); }), kTurn);
    wait(0.9);
    // Both ticks of the leaving scene, the second started midway through the turn, and the sizzle
    // of the new one. At 1.1 seconds the turn is over and only the sizzle may remain.
    EXPECT_EQ(speaker.loops().size(), 3u);
    wait(0.2);
    EXPECT_THAT(speaker.loops(), ElementsAre("sizzle.mp3"));

    // Neither a scene that is cut short nor one that is overruled before it starts leaves anything behind.
    const auto ticking = [] { return std::make_unique<Scene>([](Scene&) { audio().loop("tick.mp3"); }); };
    engine().stage().replaceScene(ticking(), kTurn);
    wait(0.5);
    // Cuts the running turn short at its halfway point, and is itself overruled by the next call
    // before a frame has passed.
    engine().stage().replaceScene(ticking(), kTurn);
    engine().stage().replaceScene(sceneOf<Node>(), kTurn);
    wait(1.1);
    EXPECT_THAT(speaker.loops(), IsEmpty());
}

TEST_F(Scenes, TimeStandsStillWhenNotAnimatingAndDoesNotLeapAfterAStall) {
    Node& node = scene().add<Node>(0);
    node.run(moveBy(1, {100, 0}));
    engine().setAnimating(false);
    wait(5);
    EXPECT_EQ(node.position().x, 0);
    engine().setAnimating(true);
    frame(30);
    EXPECT_GT(node.position().x, 0);
    // The move covers 100 in a second, so staying below 25 means that the 30-second frame counted
    // for less than a quarter of a second.
    EXPECT_LT(node.position().x, 25);
}

TEST_F(Scenes, WorkPostedFromAnotherThreadRunsOnThisOneEvenInTheBackground) {
    // Starts as the id of no thread, so the comparison also fails if the work never runs.
    std::thread::id ranOn;
    engine().setAnimating(false);
    std::thread([&] { engine().post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

using Sound = EmptyStage;

TEST_F(Sound, StoppedMusicIsNotResumedAndPausedMusicIsNotPlaying) {
    audio().playMusic("tune.mp3");
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(Sound, AMissingFileIsNamedOnceAndStoppingItHarmsNothing) {
    audio().loop("tick.mp3");
    // The missing loop still returns something that can be stopped, and stopping it must leave the
    // tick playing.
    audio().stop(audio().loop("absent.mp3"));
    audio().playMusic("absent.mp3");
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(events.details("missing"), ElementsAre("absent.mp3"));
    EXPECT_THAT(speaker.loops(), ElementsAre("tick.mp3"));
}

}  // namespace
}  // namespace tiffin
