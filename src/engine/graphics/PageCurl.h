#pragma once

#include "engine/graphics/Painter.h"

namespace tiffin {

/// Draws `page` as a sheet of paper lifted by its lower-right corner and rolled over to the left, over
/// `beneath`, a surface of the target's size that shows where the page does not lie.
/// At `lifted` 0 it lies flat over the whole target; at 1 it has left it. Where it lies flat it is not
/// drawn: it is to have been painted on the target already, which spares copying it from the page.
void drawCurledPage(Painter& painter, Texture& page, TextureId beneath, Size size, float lifted);

/// Boxes round what is seen of the page as it is drawn so, in pixels of the target: only that need be
/// painted.
struct PageShown {
    Rect flat;    ///< the part that lies flat, on the target
    Rect lifted;  ///< the part that is lifted off the target, where it lay on it
};
PageShown partOfPageShown(Size size, float lifted);

}  // namespace tiffin
