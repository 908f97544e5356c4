#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "support/Harness.h"

namespace tiffin {
namespace {

struct Actions : testing::Test, Harness {
    Actions() {
        engine().stage().replaceScene(sceneOf<Node>());
        frame(0);
        node = &scene().add<Node>(0);
    }
    Node* node;
};

TEST_F(Actions, MovesAndJumpsAddUpWithEachOtherAndWithADrag) {
    node->run(moveBy(1, {100, 0}));
    node->run(jumpTo(0.5f, {0, 40}, 80));
    wait(0.25);
    EXPECT_NEAR(node->position().y, 20 + 80, 0.01);
    node->setPosition(node->position() + Vec2{7, 7});
    wait(1);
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
    wait(0.41 * 300 + kFrame);
    EXPECT_EQ(repeats, 300);
    EXPECT_EQ(links, 300);
}

}  // namespace
}  // namespace tiffin
