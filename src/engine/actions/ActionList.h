#pragma once

#include <list>

#include "engine/actions/Action.h"

namespace tiffin {

/// The actions running on one node. A callback may add to the list or stop it while it is being stepped.
class ActionList {
public:
    ActionId add(Node& node, Action action);
    /// Stops that action if it is still running.
    void stop(ActionId id);
    void stopAll();
    int count() const;

    /// Brings every action up to the clock. Those added meanwhile wait for the next frame.
    void step();

private:
    struct Entry {
        Action action;
        Playback playback;
        ActionId id;
        bool begun = false;
    };

    std::list<Entry> entries_;
    ActionId lastId_ = ActionId::none;
};

}  // namespace tiffin
