/*
 * Saves the dish's photo and decides whether later screens can use the file, the picture in memory
 * or neither.
 */
#include "game/menus/Photo.h"

#include <algorithm>

#include "game/frame/AdmobHelper.h"

namespace tiffin {
namespace {

bool fileHoldsTheDish() {
    // Saves may still be running, so their results are read only after this wait.
    engine().finishWorkAlongside();
    return std::ranges::any_of(photoSaves, [](const auto& save) { return save->saved; });
}

}  // namespace

void takePhoto(RenderTexture& picture) {
    // Replacing the list drops the previous dish's results, which would otherwise vouch for this
    // one.
    photoSaves = {picture.saveAsJpeg(photoFile())};
}

void retakePhoto(RenderTexture& picture) {
    photoSaves.push_back(picture.saveAsJpeg(photoFile()));
}

TexturePtr dishPhoto() {
    if (fileHoldsTheDish()) return engine().textures().loadFile(photoFile());
    if (photoSaves.empty() || photoSaves.front()->unsaved.pixels.empty()) return nullptr;
    return std::make_shared<Texture>("the unsaved photo", photoSaves.front()->unsaved);
}

void shareDishPhoto() {
    fileHoldsTheDish() ? AdmobHelper::ShareImageJNI() : cannotShare();
}

void cannotShare() {
    engine().system().reportProblem("there is no photo of this dish to share");
}

}  // namespace tiffin
