#include "game/menus/LastScreen.h"

#include <utility>

#include "engine/scene/RenderTexture.h"
#include "game/frame/AdmobHelper.h"
#include "game/frame/Configuration.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/frame/MyAds.h"
#include "game/frame/Sounds.h"
#include "game/menus/Furniture.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/Photo.h"
#include "game/menus/RingAlert.h"

namespace tiffin {

LastScreen::LastScreen() : menu(add<Menu>(15)) {
    indexScene = ExitQuestion::leaveDish;
    if (isAdActive) {
        AdManage = true;
        MyAds::addTo(*this);
    }
    addStretched(*this, "scene_bg1.png");
    addFramedPhoto();
    addTitle();

    addTaskButton("BT_Level_MoreApps.png", {322, 55}, Task::moreGames);
    addTaskButton("BT_Home.png", {452, 55}, Task::home);
    addTaskButton("BT_Share.png", {572, 55}, Task::share);
    addTaskButton("BT_Rate.png", {692, 52}, Task::rate);

    scheduleOnce(1.5f, [this] { CallIntertial(); });
    scheduleEvery(0.5f, [this] { checkSchedule(); });
}

void LastScreen::addFramedPhoto() {
    Sprite& frame = addStretched(*this, "whiteFrame.png");
    frame.setScale(0);
    // A whole turn ends at 360 degrees, whose sine is not quite naught in floating point: set to naught, the
    // frame and the photo in it stand exactly upright, and are drawn as upright pictures are.
    frame.run(together(sequence(rotateBy(0.5f, 360), call([&frame] { frame.setRotation(0); })),
                       scaleTo(0.5f, 0.95f * scaleX, 0.95f * scaleY)));

    // The photo takes the frame's size, and shows once it is decoded.
    photo = dishPhoto();
    if (photo) frame.add<Sprite>(-1, "whiteFrame.png", Vec2{512, 384}).setTexture(photo);
}

void LastScreen::addTitle() {
    Sprite& title = add<Sprite>(21, "title_splash.png", scaled(512, 610));
    title.setScale(minscale * 0.5f);
    title.setOpacity(0);
    title.run(sequence(delay(1), fadeIn(0)));
}

void LastScreen::addTaskButton(std::string_view picture, Vec2 designPoint, Task task) {
    Button& button = addButton(menu, picture, designPoint);
    button.setOnClick([this, &button, task] {
        if (button.runningActions() > 0) return;
        clickAndPulse(button, 0.9f);
        button.after(0.4f, [this, task] { DelayTask(task); });
    });
}

void LastScreen::DelayTask(Task task) {
    switch (task) {
        case Task::moreGames: return AdmobHelper::showMoreApps(configuration::kDeveloperPage);
        case Task::home: return goHome();
        case Task::share: return shareOnceThePhotoShows();
        case Task::rate: return AdmobHelper::showMoreApps(configuration::kStorePage);
    }
}

// The photo is decoded while the frame spins in. A Share tapped before it shows waits for it, and a second
// tap meanwhile adds nothing.
void LastScreen::shareOnceThePhotoShows() {
    constexpr float kLookAgainAfter = 0.05f;
    if (photo && !photo->isReady()) {
        if (!std::exchange(shareWaitsForPhoto, true)) {
            scheduleOnce(kLookAgainAfter, [this] {
                shareWaitsForPhoto = false;
                shareOnceThePhotoShows();
            });
        }
        return;
    }
    if (!hasPhoto()) return cannotShare();
    GenerateImage();
    scheduleOnce(0.01f, shareDishPhoto);
}

bool LastScreen::hasPhoto() const {
    return photo && photo->isReady() && photo->id() != TextureId::none;
}

void LastScreen::goHome() {
    if (engine().stage().isChangingScene()) return;  // the menu's Home and the overlay's were both tapped
    menu.setEnabled(false);
    engine().stage().replaceScene(LevelSelect::createScene(), kFade);
}

/// The picture that is shared is this screen without its buttons.
void LastScreen::GenerateImage() {
    menu.hide();
    RenderTexture picture;
    picture.capture({parent()});
    retakePhoto(picture);
    menu.show();
}

void LastScreen::CallIntertial() {
    if (!isPosterCached()) return AdmobHelper::loadChartBoost();
    if (!menu.isEnabled()) return;  // no poster on top of the overlay, nor on the way out
    menu.setEnabled(false);
    RingAlert::openPoster(*this);
}

void LastScreen::checkSchedule() {
    if (takeAlertClosed()) menu.setEnabled(true);
}

void LastScreen::onBackKey() {
    TapSound();
    if (!menu.isEnabled()) return;
    menu.setEnabled(false);
    RingAlert::openOverlay(*this, [this] { goHome(); });
}

}  // namespace tiffin
