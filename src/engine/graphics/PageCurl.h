#pragma once

#include "engine/graphics/Painter.h"

namespace tiffin {

/// Draws `page` as a sheet of paper lifted by its lower-right corner and rolled over to the left, over
/// `beneath`, a surface of the target's size that shows where the page does not lie.
/// At `lifted` 0 it lies flat over the whole target; at 1 it has left it.
void drawCurledPage(Painter& painter, Texture& page, TextureId beneath, Size size, float lifted);
/// The box of the page whose picture is seen as it is drawn so, in pixels of the target: only that part
/// of it need be painted.
Rect partOfPageShown(Size size, float lifted);

}  // namespace tiffin
