/*
 * Carries out the game's named requests with what a desktop offers: opening an address, sharing
 * the photo, ending the game and telling whether a network is up. An unknown name does nothing in
 * `call` and gets false from `ask`. Sharing returns no result; its failures go to the system's
 * problem report.
 */
#include "platform/desktop/DesktopHost.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "platform/common/PhotoName.h"

namespace tiffin {
namespace {

/// Asks the kernel only: nothing is sent anywhere.
bool isAnyNetworkUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    bool up = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // Loopback is in the mask but not in the wanted value, so an interface that is up and
        // running still fails if it is loopback.
        up = up || (each->ifa_flags & (kWorking | IFF_LOOPBACK)) == kWorking;
    }
    freeifaddrs(interfaces);
    return up;
}

}  // namespace

void DesktopHost::call(const std::string& method, const std::vector<std::string>& arguments) {
    if (method == "showMoreApps") {
        // `at` throws if the list is empty.
        engine().system().openUrl(arguments.at(0));
    } else if (method == "ShareImageJNI") {
        sharePhoto();
    } else if (method == "setValueForCheckScreen") {
        if (arguments.at(0) == "closeApp" || arguments.at(0) == "closeApp1") engine().end();
    }
}

bool DesktopHost::ask(const std::string& method) {
    return method == "isConnected" && isAnyNetworkUp();
}

void DesktopHost::sharePhoto() const {
    System& system = engine().system();
    const auto jpeg = readFileTelling(photo_);
    if (jpeg.isMissing) return system.reportProblem("there is no photo to share at " + photo_.string());
    if (!jpeg.bytes)
        return system.reportProblem("cannot share the photo: " + photo_.string() + " " + jpeg.problem);
    // The viewer is given this copy, not the photo itself.
    const std::filesystem::path copy = picturesFolder_ / datedPhotoName();
    if (!writeFileWhole(copy, *jpeg.bytes)) return system.reportProblem("cannot save " + copy.string());
    system.openUrl(copy.string());
}

}  // namespace tiffin
