#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/core/Image.h"

namespace tiffin {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Lends the image's pixels to SDL, for reading only.
inline Surface surfaceOver(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(image.pixels.data()), image.size.width,
                                               image.size.height, 32, image.size.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace tiffin
