#pragma once

#include "engine/Application.h"
#include "engine/services/System.h"

namespace tiffin {

/// The native entry point, called before the view and the engine exist. The handler that it returns
/// lives until the process ends, or until the next call replaces it.
Application& tiffinTimeMain(System& system);

}  // namespace tiffin
