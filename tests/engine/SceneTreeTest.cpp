/*
 * Checks where nodes end up and when sprites hold textures. The geometry tests set transforms on a
 * small tree and compare boxes and points to within 0.01. The texture tests count what the
 * headless graphics holds before and after a draw or a change of scene, so the order of those
 * calls is part of what they check.
 */
#include "support/EmptyStage.h"

namespace tiffin {
namespace {

using SceneTree = EmptyStage;

void expectBox(const Node& node, Rect wanted) {
    const Rect box = node.boundingBox();
    EXPECT_NEAR((box.corner() - wanted.corner()).length(), 0, 0.01) << box.x << ", " << box.y;
    EXPECT_NEAR(box.width, wanted.width, 0.01);
    EXPECT_NEAR(box.height, wanted.height, 0.01);
}

TEST_F(SceneTree, ABoundingBoxIsTheOwnPictureInTheParentsSpace) {
    Node& parent = scene().add<Node>(0);
    parent.setScale(3);
    Sprite& sprite = parent.add<Sprite>(0, "wide.png", Vec2{100, 50});
    sprite.add<Sprite>(0, "red.png", Vec2{500, 500});
    sprite.hide();
    expectBox(sprite, {50, 40, 100, 20});
    // The points are in screen space: 440, 150 divided by the parent's 3 is about 146.7, 50,
    // inside the box, whereas 100, 50 becomes 33.3, 16.7, outside it.
    EXPECT_TRUE(sprite.boxContains({440, 150}));
    EXPECT_FALSE(sprite.boxContains({100, 50}));

    sprite.setAnchor({0, 0});
    sprite.setRotation(90);
    // Ninety degrees turns the picture's x axis towards negative y, so its 100 units run from 50
    // down to -50.
    expectBox(sprite, {100, -50, 20, 100});
    sprite.setRotation(0);
    sprite.setScale({-2, 1});
    expectBox(sprite, {-100, 50, 200, 20});

    parent.setScale(0);
    EXPECT_FALSE(sprite.boxContains({0, 0}));
}

TEST_F(SceneTree, TransformsPassToChildrenAndBack) {
    Sprite& parent = scene().add<Sprite>(0, "red.png", Vec2{200, 100});
    Node& child = parent.add<Node>(0);
    child.setPosition(parent.centre() + Vec2{0, 10});
    parent.setRotation(90);
    parent.setScale(2);
    // The offset 0, 10 from the centre turns into 10, 0 and doubles to 20, 0, which the parent's
    // own 200, 100 brings to 220, 100.
    EXPECT_NEAR((child.screenPosition() - Vec2{220, 100}).length(), 0, 0.01);
    EXPECT_NEAR((parent.toLocal({220, 100}) - child.position()).length(), 0, 0.01);
}

TEST_F(SceneTree, AnotherPictureBringsItsSizeButAnotherTextureDoesNot) {
    Sprite& sprite = scene().add<Sprite>(0, "red.png");
    sprite.setTexture(engine().textures().get("wide.png"));
    EXPECT_EQ(sprite.size(), (Size{40, 40}));
    sprite.setPicture("wide.png");
    EXPECT_EQ(sprite.size(), (Size{100, 20}));
}

TEST_F(SceneTree, PicturesAreDecodedWhenFirstSeenAndReleasedWithTheirLastScene) {
    const auto& graphics = dynamic_cast<HeadlessGraphics&>(engine().graphics());
    scene().add<Sprite>(0, "red.png");
    scene().add<Sprite>(0, "red.png");
    scene().add<Sprite>(0, "blue.png");
    scene().add<Sprite>(0, "green.png").hide();
    scene().add<Sprite>(0, "disc.png").setOpacity(0);
    scene().add<Sprite>(0, "wide.png", Vec2{900, 0});
    EXPECT_EQ(graphics.textureCount(), 0);
    engine().draw();
    // Two for six sprites: the reds share one texture, blue has its own, and the hidden,
    // transparent and out-of-view ones load nothing.
    EXPECT_EQ(graphics.textureCount(), 2);

    engine().stage().replaceScene(
        std::make_unique<Scene>([](Scene& next) { next.add<Sprite>(0, "red.png"); }));
    frame();
    EXPECT_EQ(graphics.textureCount(), 1);
}

TEST_F(SceneTree, PicturesThatOnlyTheLeavingSceneShowsAreGivenBackAsItBeginsToGo) {
    const auto& graphics = dynamic_cast<HeadlessGraphics&>(engine().graphics());
    scene().add<Sprite>(0, "red.png");
    scene().add<Sprite>(0, "blue.png");
    frame();
    engine().draw();
    ASSERT_EQ(graphics.textureCount(), 2);

    engine().stage().replaceScene(
        std::make_unique<Scene>([](Scene& next) { next.add<Sprite>(0, "red.png"); }),
        {Transition::Kind::pageTurn, 1});
    frame();
    // Blue has been given back by now, so an unchanged count does not mean that nothing happened.
    EXPECT_EQ(graphics.textureCount(), 2) << "the shared red, and the still of the leaving scene";
}

}  // namespace
}  // namespace tiffin
