/*
 * Runs the modal alert for the social links and for the back key's question. `open` stores the
 * content in a global, the constructor builds the matching panel from it, and each picture on the
 * panel is listed with its action for `onTouchBegan` to search. An answer that closes the alert
 * ends in `close`, which leaves the signal that the opener polls for. `AlertIndexEx` also serves
 * as a lock, since setting it to none makes the alert deaf.
 */
#include "game/menus/RingAlertExtra.h"

#include "engine/Engine.h"
#include "game/frame/AdmobHelper.h"
#include "game/frame/Configuration.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/frame/Sounds.h"
#include "game/menus/Furniture.h"
#include "game/menus/LevelSelect.h"

namespace tiffin {
namespace {

constexpr Vec2 kLeftAnswer{150, 99};
constexpr Vec2 kRightAnswer{320, 99};

}  // namespace

RingAlertExtra& RingAlertExtra::open(Node& parent, ExtraAlert content, int z, int tag) {
    // Must come before the alert is added, as the constructor takes no argument and reads this
    // instead.
    AlertIndexEx = content;
    auto& alert = parent.add<RingAlertExtra>(z);
    alert.setTag(tag);
    return alert;
}

RingAlertExtra::RingAlertExtra() {
    addDimmer(*this, 180);
    if (AlertIndexEx == ExtraAlert::social) addSocialAlert();
    if (AlertIndexEx == ExtraAlert::exit) addExitAlert();

    checkSchedule();  // at once, or an earlier alert's signal would wake the screen below this one
    scheduleEveryFrame([this] { checkSchedule(); });
}

Sprite& RingAlertExtra::addChoice(std::string_view picture, Vec2 position, std::function<void(Sprite&)> act) {
    Sprite& sprite = panel->add<Sprite>(0, picture, position);
    choices.push_back({&sprite, std::move(act)});
    return sprite;
}

void RingAlertExtra::checkSchedule() {
    if (takeAlertClosed()) setTouchEnabled(true);
}

void RingAlertExtra::onTouchBegan(Vec2 point) {
    const bool isAnswered = AlertIndexEx == ExtraAlert::none;
    // The social panel ignores touches while it grows or shrinks. The exit panel can be answered
    // even during its opening pulse.
    const bool isPopping = AlertIndexEx == ExtraAlert::social && panel->runningActions() > 0;
    if (isAnswered || isPopping) return;
    for (const auto& [picture, act] : choices) {
        // Returning at the first hit gives a touch to one choice only, the earliest in the list.
        if (picture->boxContains(point)) return act(*picture);
    }
}

void RingAlertExtra::close() {
    RingIndex = kAlertClosed;
    removeFromParent();
}

// The social alert.

void RingAlertExtra::addSocialAlert() {
    audio().play("popup_open.mp3");
    panel = &addPicture(*this, "social_media_alert.png", scaled(512, 384));
    panel->setScale(0);

    addChoice("BT_close.png", kPanelCorner, [this](Sprite& button) { closeSocialAlert(button); });
    addLink("BT_facebook.png", {110, 157}, configuration::kFacebookPage);
    addLink("BT_twitter.png", {230, 157}, configuration::kTwitterPage);
    addLink("BT_youtube.png", {350, 157}, configuration::kYouTubeChannel);
    Sprite& privacy = addLink("privacy.png", {230, 80}, configuration::kPrivacyPolicy);

    Sprite& highlight = addCentred(privacy, "privacy1.png");
    highlight.hide();
    // This endless blinking belongs to the highlight. Run on the panel, it would keep `isPopping`
    // true for good.
    highlight.run(forever(delay(0.2f), appear(), delay(0.2f), vanish()));

    const float m = minscale;
    // The opening takes 1.3 seconds (0.2 + 0.5 + 0.3 + 0.3), during which no link can be touched.
    panel->run(
        sequence(delay(0.2f), scaleTo(0.5f, m, 0.95f * m), scaleTo(0.3f, 0.95f * m, m), scaleTo(0.3f, m)));
}

Sprite& RingAlertExtra::addLink(std::string_view picture, Vec2 position, const char* link) {
    return addChoice(picture, position, [this, link](Sprite& button) {
        TapSound();
        // Off until the pulse is over, so that a second tap cannot open the link twice.
        setTouchEnabled(false);
        button.run(sequence(pulse(0.2f, 0.9f, 1), delay(0.1f), call([this, link] {
                                setTouchEnabled(true);
                                engine().system().openUrl(link);
                            })));
    });
}

void RingAlertExtra::closeSocialAlert(Sprite& button) {
    TapSound();
    setTouchEnabled(false);
    button.run(pulse(0.2f, 0.92f, 1));
    const float m = minscale;
    // The steps last about 1.9 seconds, the final half second with the panel already hidden. Only
    // then does `close` signal the screen below.
    panel->run(sequence(delay(0.4f), scaleTo(0.5f, 0.95f * m, m), scaleTo(0.5f, m, 0.95f * m), vanish(),
                        fadeOut(0.5f), call([this] { close(); })));
}

// The exit alert.

void RingAlertExtra::addExitAlert() {
    // `indexScene` must be set before the alert opens. Quitting offers yes or no; otherwise the
    // question is about leaving the dish, and its rating button opens the store page without
    // closing the alert.
    if (indexScene == ExitQuestion::quitGame) {
        panel = &addPicture(*this, "Alert_Exit2.png", scaled(512, 384));
        addChoice("BT_no.png", kRightAnswer, [this](Sprite&) { stay(); });
        addChoice("BT_yes.png", kLeftAnswer, [this](Sprite&) { quit(); });
    } else {
        panel = &addPicture(*this, "Alert_Exit.png", scaled(512, 384));
        addChoice("BT_close.png", kPanelCorner, [this](Sprite&) { stay(); });
        addChoice("BT_Exit_No_now.png", kLeftAnswer, [this](Sprite&) { leaveDish(); });
        addChoice("BT_Exit_Rateus.png", kRightAnswer, [](Sprite&) {
            TapSound();
            AdmobHelper::showMoreApps(configuration::kStorePage);
        });
    }
    panel->run(pulse(0.2f, 1.1f * minscale, minscale));
}

void RingAlertExtra::stay() {
    TapSound();
    someDelayToSet();
}

void RingAlertExtra::leaveDish() {
    // Comes before the tap sound, which it would otherwise cut off.
    audio().stopAllEffects();
    TapSound();
    // Moves the alert out of sight for the page turn. It still exists, so its delayed `close` can
    // run.
    setPosition({50000, 50000});
    someDelayToSet();
    engine().stage().replaceScene(LevelSelect::createScene(), kPageTurn);
}

/// The alert stays, deaf, until the host ends the game.
void RingAlertExtra::quit() {
    AlertIndexEx = ExtraAlert::none;
    audio().stopAllEffects();
    TapSound();
    // Reads and clears the flag in one step. If it was set, the host is told "closeApp" and an ad
    // is loaded; if not, it is told "closeApp1".
    if (isAvail.exchange(false)) {
        AdmobHelper::setValueForCheckScreen("closeApp");
        AdmobHelper::loadAdmob();
    } else {
        AdmobHelper::setValueForCheckScreen("closeApp1");
    }
}

/// Takes no further answer, and closes a moment later.
void RingAlertExtra::someDelayToSet() {
    // Set at once, so a second touch within the quarter second before closing finds the alert
    // answered.
    AlertIndexEx = ExtraAlert::none;
    after(0.25f, [this] { close(); });
}

}  // namespace tiffin
