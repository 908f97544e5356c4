#include "game/frame/AdmobHelper.h"

#include "engine/Engine.h"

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

void AdmobHelper::ShareImageJNI() {
    engine().finishWorkAlongside();  // the picture to share may still be being written
    engine().host().call("ShareImageJNI", {});
}

}  // namespace tiffin
