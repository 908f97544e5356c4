/*
 * Feeds touches and the back key to the engine and reads back, as one line of text, who heard
 * them. A listening layer and the buttons append to the same log, so a comparison checks the order
 * and the receiver at once, and also that nobody else heard anything. Some tests call the input
 * directly with finger numbers, others use the stage's gestures; the scrolling tests add a long
 * view with a button inside it.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "support/EmptyStage.h"
#include "support/Listener.h"

namespace tiffin {
namespace {

constexpr Vec2 kSpot{100, 100};
constexpr Vec2 kElsewhere{300, 200};

struct Touches : EmptyStage {
    // The z defaults to 0, well below the listener's 9, so a button that gets a touch does not owe
    // it to being in front of that layer.
    Button& addButton(Node& parent, const std::string& name, Vec2 position = kSpot, int z = 0) {
        return parent.add<Button>(z, "red.png", position, [this, name] { log += name + " "; });
    }
    /// What has been heard since the last time of asking.
    std::string heard() { return std::exchange(log, {}); }

    // Declared ahead of the listener, which is handed it while the fixture is being built.
    std::string log;
    Listener& listener = scene().add<Listener>(9, log);
    Input& input = engine().input();
};

TEST_F(Touches, AtMostOneMoveArrivesEachFrameAndItIsTheLatest) {
    input.touchDown(1, {10, 0});
    for (float x : {11, 12, 13}) input.touchMove(1, {x, 0});
    wait(0.1);
    EXPECT_EQ(heard(), "down10 move13 ");
    for (float x : {14, 15}) input.touchMove(1, {x, 0});
    input.touchUp(1);
    frame();
    // The waiting move is not lost when the finger lifts: it is heard first, and the up is at its
    // position.
    EXPECT_EQ(heard(), "move15 up15 ");
}

TEST_F(Touches, OnlyTheFirstFingerIsFollowed) {
    input.touchDown(1, {10, 0});
    input.touchDown(2, {20, 0});
    input.touchDown(3, {30, 0});
    input.touchMove(2, {21, 0});
    input.touchUp(2);
    frame();
    input.touchUp(1);
    // Finger 3 is still down when the first one lifts, but it does not take over; only a new touch
    // is followed.
    input.touchMove(3, {31, 0});
    frame();
    input.touchDown(2, {22, 0});
    EXPECT_EQ(heard(), "down10 up10 down22 ");
}

TEST_F(Touches, GoingToTheBackgroundReleasesTheTouchOnce) {
    down(kSpot);
    engine().enterBackground();
    // The up is heard at once, without a frame in between, and the real one after the return adds
    // nothing.
    EXPECT_EQ(heard(), "down100 up100 ");
    engine().enterForeground();
    up();
    EXPECT_EQ(heard(), "");
}

TEST_F(Touches, ALayerWithTouchSwitchedOffStillHearsTheBackKey) {
    listener.setTouchEnabled(false);
    tap(kSpot);
    back();
    EXPECT_EQ(heard(), "back ");
}

TEST_F(Touches, InputIsOffDuringATransitionAndAHeldTouchIsNotPassedOn) {
    down(kSpot);
    heard();
    engine().stage().replaceScene(std::make_unique<Scene>([&](Scene& next) { next.add<Listener>(0, log); }),
                                  {Transition::Kind::fade, 1});
    up();
    tap(kSpot);
    back();
    // This touch begins during the fade and is held past its end, so the new scene must not hear
    // its move or its up.
    down(kSpot);
    wait(1);
    move(kElsewhere);
    up();
    EXPECT_EQ(heard(), "");
    tap(kSpot);
    EXPECT_EQ(heard(), "down100 up100 ");
}

TEST_F(Touches, TheTopmostUsableButtonTakesTheTouchBeforeAnyLayer) {
    Menu& menu = scene().add<Menu>(2);
    addButton(menu, "top");
    Button& middle = addButton(scene(), "middle", kSpot, 1);
    Button& bottom = addButton(scene(), "bottom");
    // Each tap is followed by putting its receiver out of use, so the touch falls to the next one
    // down and in the end to the layer.
    tap(kSpot);
    menu.setEnabled(false);
    tap(kSpot);
    middle.hide();
    tap(kSpot);
    bottom.setEnabled(false);
    tap(kSpot);
    EXPECT_EQ(heard(), "top middle bottom down100 up100 ");
}

TEST_F(Touches, AButtonRaisedByGlobalZIsTopmostForTouchesToo) {
    addButton(scene(), "raised").setGlobalZ(1);
    addButton(scene(), "covered", kSpot, 5);
    tap(kSpot);
    EXPECT_EQ(heard(), "raised ");
}

TEST_F(Touches, AClickBeginsAndEndsOnAButtonThatIsStillThere) {
    Button& button = addButton(scene(), "click");
    drag(kSpot, kElsewhere);
    // A touch that began beside the button belongs to the layer to its end, even when it lifts
    // over the button.
    drag(kElsewhere, kSpot, 1);
    EXPECT_EQ(heard(), "down300 move100 up100 ");

    down(kSpot);
    slide(kElsewhere);
    slide(kSpot);
    up();
    EXPECT_EQ(heard(), "click ");

    down(kSpot);
    // The touch goes with the button that took it: the layer does not inherit the rest.
    button.removeFromParent();
    frame();
    move(kSpot);
    up();
    EXPECT_EQ(heard(), "");
}

TEST_F(Touches, AClickMayRemoveItsButtonAndReplaceTheScene) {
    Menu& menu = scene().add<Menu>(0);
    menu.add<Button>(0, "red.png", kSpot, [&] {
        menu.removeFromParent();
        engine().stage().replaceScene(sceneOf<Layer>());
    });
    tap(kSpot);
    EXPECT_EQ(screenName(), "Layer");
}

struct Scrolling : Touches {
    ScrollView& view = scene().add<ScrollView>(0, Size{400, 300}, 2000.f);
    Button& button = addButton(view.content(), "click", kElsewhere);
};

TEST_F(Scrolling, AWobblyTapClicksButADragDoesNot) {
    drag(kElsewhere, kElsewhere - Vec2{5, 3});
    EXPECT_EQ(heard(), "click ");
    EXPECT_EQ(view.offset(), 0);

    down(kElsewhere);
    slide(kElsewhere - Vec2{120, 0});
    wait(1);
    up();
    wait(1);
    EXPECT_EQ(heard(), "");
    EXPECT_NEAR(view.offset(), 120, 0.1)
        << "it follows the finger, and one that had come to rest flings nothing";
}

TEST_F(Scrolling, AFlingGlidesOnUntilATouchOrTheEndStopsIt) {
    drag({390, 50}, {190, 50});
    wait(0.2);
    // The finger covered 200, so at least 80 of this is glide.
    EXPECT_GT(view.offset(), 280);
    tap({200, 50});
    const float caught = view.offset();
    wait(1);
    EXPECT_EQ(view.offset(), caught);

    drag({10, 50}, {390, 50}, 4);
    wait(3);
    EXPECT_EQ(view.offset(), 0);
    view.scrollTo(9999, 0.5f);
    wait(1);
    // The view is 400 wide over a content of 2000, so 1600 is as far as it goes.
    EXPECT_EQ(view.offset(), 1600);
}

}  // namespace
}  // namespace tiffin
