/*
 * Turns the game's requests into named messages to the engine's host. Requests go out through
 * call(), which is used here without a result, and yes-or-no questions through ask(). Two methods
 * do more than forward: whenFetched() keeps asking until a pack has arrived, and ShareImageJNI()
 * first waits for work in progress.
 */
#include "game/frame/AdmobHelper.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace tiffin {

void AdmobHelper::hideAd() {
    engine().host().call("hideAd", {});
}

void AdmobHelper::showAd() {
    engine().host().call("showAd", {});
}

bool AdmobHelper::isInternetConnected() {
    return engine().host().ask("isConnected");
}

void AdmobHelper::loadAdmob() {
    engine().host().call("loadAdmob", {});
}

void AdmobHelper::loadChartBoost() {
    engine().host().call("loadChartboost", {});
}

void AdmobHelper::isAvailAd() {
    engine().host().call("isAvailAd", {});
}

void AdmobHelper::loadApp(Host& host, const std::array<std::string, 6>& identifiers) {
    host.call("loadApp", {identifiers.begin(), identifiers.end()});
}

void AdmobHelper::setValueForCheckScreen(const std::string& text) {
    engine().host().call("setValueForCheckScreen", {text});
}

void AdmobHelper::showMoreApps(const std::string& link) {
    engine().host().call("showMoreApps", {link});
}

void AdmobHelper::fetchDish(int dish) {
    engine().host().call("fetchDish", {std::to_string(dish)});
}

// If the pack is there, `then` runs inside this call, before it returns. Otherwise the method
// schedules itself again on `waiting` every 0.1 seconds, with no limit on the tries. The lambda is
// mutable so that the name and the callback can be moved on to the next try.
void AdmobHelper::whenFetched(Node& waiting, std::string pack, std::function<void()> then) {
    constexpr float kLookAgain = 0.1f;
    if (!engine().host().ask("isFetching " + pack)) return then();
    waiting.after(kLookAgain, [&waiting, pack = std::move(pack), then = std::move(then)]() mutable {
        whenFetched(waiting, std::move(pack), std::move(then));
    });
}

void AdmobHelper::ShareImageJNI() {
    engine().finishWorkAlongside();  // the picture to share may still be being written
    engine().host().call("ShareImageJNI", {});
}

}  // namespace tiffin
