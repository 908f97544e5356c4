// The game in a browser: the page has fetched the start screen's files and read back the writable folder
// before this runs.

#include <optional>

#include "app/EntryPoint.h"
#include "game/menus/Photo.h"
#include "platform/web/Play.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebSystem.h"

namespace {

// Static, so that nothing on main's stack needs cleaning up while the loop waits for the browser.
tiffin::WebSystem webSystem;
tiffin::WebHost webHost(std::filesystem::path(tiffin::kWebWritableFolder) / tiffin::kPhotoFile);
std::optional<tiffin::BrowserPlay> play;

}  // namespace

int main() {
    try {
        play.emplace(tiffin::tiffinTimeMain(webSystem), webSystem, webHost);
    } catch (const std::exception& error) {
        webSystem.reportFailureToStart(error.what());
        return 1;
    }
    play->run();
    return 0;
}
