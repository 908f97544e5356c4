#pragma once

#include <array>

#include "engine/input/Layer.h"
#include "engine/scene/Sprite.h"

namespace tiffin {

/// Called once by each screen of a dish. Interstitials are asked of the two networks in turn.
void ShowAd(bool showBanner, bool requestInterstitial);

/// The strip along the bottom edge. Online, the host lays its network banner over it; offline, or when
/// the host says so, it shows our three house banners in turn.
class MyAds final : public Layer {
public:
    static MyAds& addTo(Node& screen);

    MyAds();

    void onTouchBegan(Vec2 point) override;

private:
    void check();
    void rotate();
    void showCurrentBanner();
    void setHouseOpacity(int opacity);

    Sprite& strip;
    std::array<Sprite*, 3> houseBanners;
    Sprite* getIt;
};

}  // namespace tiffin
