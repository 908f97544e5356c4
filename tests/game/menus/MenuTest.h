#pragma once

#include "game/BareScreen.h"
#include "game/frame/Configuration.h"
#include "game/menus/Photo.h"
#include "game/menus/RingAlert.h"
#include "game/menus/RingAlertExtra.h"

namespace tiffin {

using testing::ElementsAre;
using testing::IsEmpty;

inline void tapOn(Game& game, std::string_view picture) {
    game.tap(game.shown(picture));
}

inline int openAlerts(Game& game) {
    return static_cast<int>(std::ranges::count_if(game.scene().subtree(), [](Node* node) {
        return dynamic_cast<RingAlertExtra*>(node) || dynamic_cast<RingAlert*>(node);
    }));
}

/// Whether that screen has arrived, and takes input, within `patience` seconds.
inline bool arrivesAt(Game& game, std::string_view screen, double patience = 2) {
    return game.waitUntil([&] { return game.screenName() == screen && !engine().stage().isChangingScene(); },
                          patience);
}

/// What the event log says when the host is asked to open a link.
inline std::string opening(const char* link) {
    return std::string("showMoreApps ") + link;
}

inline constexpr Colour kGreenDish{0, 200, 0};

/// What the tap-to-eat screen does, with a plain green dish.
inline void takeGreenPhoto() {
    RenderTexture picture;
    picture.clear(kGreenDish);
    takePhoto(picture);
    engine().finishWorkAlongside();
}

/// Lets the loading threads finish the poster or the photo, which no frame waits for, and a frame show it.
inline void letPicturesCome(Game& game) {
    game.letPicturesCome();
    game.frame();
}

/// What the host does once it has downloaded a poster.
inline void announcePoster(int number) {
    settings().setInt("lastPosterWas", number);
    settings().setBool("isWebPosterLoadedInCache" + std::to_string(number), true);
}

}  // namespace tiffin
