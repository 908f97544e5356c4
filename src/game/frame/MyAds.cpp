/*
 * Decides ten times a second what the strip at the bottom of a screen shows. AdManage, which
 * ShowAd sets, hides everything; otherwise the network banner is used when there is a connection
 * and IsBannerShow is false, and a house banner in all other cases. The current house banner and
 * its time on show are kept outside the class, so the rotation carries on from one screen to the
 * next.
 */
#include "game/frame/MyAds.h"

#include "engine/Engine.h"
#include "game/frame/AdmobHelper.h"
#include "game/frame/Configuration.h"
#include "game/frame/Layout.h"
#include "game/frame/Sounds.h"

namespace tiffin {
namespace {

// At one check every 0.1 s, a house banner stays for 6 seconds.
constexpr int kChecksPerBanner = 60;

}  // namespace

void ShowAd(bool showBanner, bool requestInterstitial) {
    if (requestInterstitial) {
        ShowAddWork ? AdmobHelper::loadChartBoost() : AdmobHelper::loadAdmob();
        // Flipped only when an interstitial is requested, so screens that ask for none do not
        // disturb the turns.
        ShowAddWork = !ShowAddWork;
    }
    AdManage = !showBanner;
}

MyAds& MyAds::addTo(Node& screen) {
    MyAds& ads = screen.add<MyAds>(105);
    ads.setTag(500);
    return ads;
}

// Members are initialised in the order of their declaration, so strip must stay declared before
// the pictures that are added to it.
MyAds::MyAds()
    : strip(addStretched(*this, "blck.png", {512, 44})),
      houseBanners{&addCentred(strip, "banner_ad_1.png"), &addCentred(strip, "banner_ad_2.png"),
                   &addCentred(strip, "banner_ad_3.png")},
      getIt(&strip.add<Sprite>(0, "BT_get_it.png", Vec2{750, 46})) {
    showCurrentBanner();
    scheduleEvery(0.1f, [this] { check(); });
}

void MyAds::check() {
    strip.setVisible(!AdManage);
    const bool networkBanner = !AdManage && AdmobHelper::isInternetConnected() && !IsBannerShow;
    const bool houseBanner = !AdManage && !networkBanner;

    networkBanner ? AdmobHelper::showAd() : AdmobHelper::hideAd();
    // Opacity tells whether house banners show at all, and visibility tells which one; a tap needs
    // both.
    setHouseOpacity(houseBanner ? 255 : 0);
    if (houseBanner && ++BannerSec >= kChecksPerBanner) rotate();
    showCurrentBanner();  // during a transition, the other screen's layer may have rotated it
}

void MyAds::rotate() {
    BannerSec = 0;
    // WhichGame runs 1, 2, 3 and BannerNo stays one ahead: from WhichGame 1 they become 2 and 3,
    // then 3 and 1, then 1 and 2.
    WhichGame = WhichGame % 3 + 1;
    BannerNo = WhichGame % 3 + 1;
}

void MyAds::showCurrentBanner() {
    for (int i = 0; i < std::ssize(houseBanners); ++i) houseBanners[i]->setVisible(i + 1 == BannerNo);
}

void MyAds::setHouseOpacity(int opacity) {
    for (Sprite* banner : houseBanners) banner->setOpacity(opacity);
    getIt->setOpacity(opacity);
}

void MyAds::onTouchBegan(Vec2 point) {
    const Sprite& banner = *houseBanners[BannerNo - 1];
    const bool canBeSeen = banner.isShowing() && banner.opacity() > 0;
    // A house banner that shows only for want of a connection, with IsBannerShow false, ignores
    // taps.
    if (!IsBannerShow || !canBeSeen || !banner.boxContains(point)) return;
    TapSound();
    engine().system().openUrl(configuration::kHouseGames[BannerNo - 1]);
}

}  // namespace tiffin
