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
    void goHome();
    void GenerateImage();
    void CallIntertial();
    void checkSchedule();

    Menu& menu;
    /// Whether the frame holds the photo of the dish just eaten. Without it, there is nothing to share.
    bool hasPhoto = false;
};

}  // namespace tiffin
