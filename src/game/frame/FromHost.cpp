/*
 * Receives the host's calls and handles them by what they touch: availability and banner wishes go
 * straight into atomic flags, while message boxes and the game's end are posted to the engine.
 */
#include "game/frame/FromHost.h"

#include "engine/Engine.h"
#include "game/frame/AdmobHelper.h"
#include "game/frame/Configuration.h"
#include "game/frame/SettingKeys.h"

namespace tiffin::fromHost {
namespace {

// Takes a plain function pointer, so the work cannot capture anything. Without an engine it is
// dropped, not kept for later.
void onMainThread(void (*work)()) {
    ifEngineExists([work](Engine& running) { running.post(work); });
}

}  // namespace

void myCppFunction() {
    ifEngineExists([](Engine& running) {
        running.settings().setBool(videoRewardKey(), true);
        running.settings().setBool(kAnyRewardKey, true);
    });
}

void myInternetMessage() {
    onMainThread([] { engine().system().showMessageBox("No Ad to show", ""); });
}

void AvailAd() {
    isAvail = true;
}

void NotAvailAd() {
    isAvail = false;
}

// The flag speaks of the house banners, so it is false while the network banner shows.
void ShowBannerAd() {
    IsBannerShow = false;
}

void HideBannerAd() {
    IsBannerShow = true;
}

void initGameViaNative(Host& host) {
    using namespace configuration;
    AdmobHelper::loadApp(host, {kAdAppId, kAdUnit1, kAdUnit2, "", "", ""});
}

void endGame() {
    onMainThread([] { engine().end(); });
}

}  // namespace tiffin::fromHost
