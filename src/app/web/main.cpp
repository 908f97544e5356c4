// The game in a browser: the page has fetched the start screen's files and read back the writable folder
// before this runs.

#include "app/EntryPoint.h"
#include "game/menus/Photo.h"
#include "platform/web/Play.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebSystem.h"

int main() {
    tiffin::WebSystem system;
    try {
        tiffin::WebHost host(std::filesystem::path(tiffin::kWebWritableFolder) / tiffin::kPhotoFile);
        tiffin::playInBrowser(tiffin::tiffinTimeMain(system), system, host);
        return 0;
    } catch (const std::exception& error) {
        system.reportFailureToStart(error.what());
        return 1;
    }
}
