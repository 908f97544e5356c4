#pragma once

#include "engine/input/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"

namespace tiffin {

/// The end of every dish: its photo spins into a frame, ready to be shared.
class LastScreen final : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<LastScreen>(); }

    LastScreen();

    void onBackKey() override;

private:
    enum class Task { moreGames = 1, home, share, rate };

    void addFramedPhoto();
    void addTitle();
    void addTaskButton(std::string_view picture, Vec2 designPoint, Task task);
    void DelayTask(Task task);
    void shareOnceThePhotoShows();
    void goHome();
    void GenerateImage();
    void CallIntertial();
    void checkSchedule();
    bool hasPhoto() const;

    Menu& menu;
    /// The photo of the dish just eaten, in the frame. Without it, there is nothing to share.
    TexturePtr photo;
    bool shareWaitsForPhoto = false;
};

}  // namespace tiffin
