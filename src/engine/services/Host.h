#pragma once

#include <string>
#include <vector>

namespace tiffin {

/// The program round the game: it owns the ad networks, the store, sharing and the decision to quit.
/// Its methods are called by name. One that it lacks is not called, and its answer counts as false.
class Host {
public:
    virtual ~Host() = default;

    virtual void call(const std::string& method, const std::vector<std::string>& arguments) = 0;
    virtual bool ask(const std::string& method) = 0;
};

}  // namespace tiffin
