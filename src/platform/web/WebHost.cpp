/*
 * Answers the game's requests to its host by method name, passing them to the page, the system or
 * the engine; a call with an unknown name does nothing.
 */
#include "platform/web/WebHost.h"

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "platform/common/PhotoName.h"
#include "platform/web/Page.h"

namespace tiffin {

void WebHost::call(const std::string& method, const std::vector<std::string>& arguments) {
    if (method == "showMoreApps") {
        engine().system().openUrl(arguments.at(0));
    } else if (method == "ShareImageJNI") {
        sharePhoto();
    } else if (method == "fetchDish") {
        page::fetchPacks({"dish-" + arguments.at(0)});
    } else if (method == "setValueForCheckScreen") {
        // Of the values reported here, only these two end the game.
        if (arguments.at(0) == "closeApp" || arguments.at(0) == "closeApp1") engine().end();
    }
}

bool WebHost::ask(const std::string& method) {
    constexpr std::string_view kFetching = "isFetching ";
    // The pack's name follows the space: "isFetching dish-3" asks about "dish-3". Any other
    // question but "isConnected" gets false.
    if (method.starts_with(kFetching)) return page::isFetching(method.substr(kFetching.size()));
    return method == "isConnected";
}

void WebHost::sharePhoto() const {
    const auto jpeg = readFile(photo_);
    if (!jpeg) return engine().system().reportProblem("there is no photo to share at " + photo_.string());
    page::download(datedPhotoName(), "image/jpeg", *jpeg);
}

}  // namespace tiffin
