#pragma once

#include <vector>

#include "engine/input/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/frame/Globals.h"

namespace tiffin {

/// The modal alert: the maker's social links, or the back key's question, which `indexScene` chooses.
/// Whoever opens it keeps their own input off until it has gone and left `kAlertClosed` in `RingIndex`.
class RingAlertExtra final : public Layer {
public:
    static RingAlertExtra& open(Node& parent, ExtraAlert content, int z, int tag = Node::kNoTag);

    /// Shows what `AlertIndexEx` says.
    RingAlertExtra();

    void onTouchBegan(Vec2 point) override;

private:
    /// A picture on the panel that acts as soon as it is touched.
    struct Choice {
        Sprite* picture;
        std::function<void(Sprite&)> act;
    };

    Sprite& addChoice(std::string_view picture, Vec2 position, std::function<void(Sprite&)> act);
    void checkSchedule();
    void close();

    void addSocialAlert();
    Sprite& addLink(std::string_view picture, Vec2 position, const char* link);
    void closeSocialAlert(Sprite& button);

    void addExitAlert();
    void stay();
    void leaveDish();
    void quit();
    void someDelayToSet();

    Sprite* panel = nullptr;
    std::vector<Choice> choices;  // where two overlap, the earlier wins
};

}  // namespace tiffin
