#pragma once

#include <string>

namespace tiffin {

/// The name that a shared photo is saved under, after the moment it was shared, so that none is saved over.
std::string datedPhotoName();

}  // namespace tiffin
