#pragma once

#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace tiffin {

struct Transition {
    enum class Kind {
        cut,
        fade,      ///< through black
        pageTurn,  ///< a page turned backwards: the new scene unrolls over the old one
    };
    Kind kind = Kind::cut;
    float seconds = 0;
};

/// Runs one scene at a time, or two while one gives way to the other.
class Stage {
public:
    /// Takes effect at the end of the frame, so any callback may ask for it. During the transition
    /// the actions of both scenes run and input is off; the scene that goes is shown as it was when the
    /// transition began, and the pictures that only it uses are given back. If asked twice, the later
    /// scene wins.
    void replaceScene(ScenePtr scene, Transition transition = {});
    /// In a transition, the scene that is arriving. Null before the first frame.
    Scene* runningScene() const { return running_.get(); }
    bool isChangingScene() const { return leaving_ || waiting_; }

    /// Called when a scene begins to arrive.
    std::function<void(Scene&)> onSceneStarted;

    Input& input() { return input_; }

    void step(float seconds);
    void draw();

    /// Whether a turning page that still holds what the arriving scene would paint on it is left as it is.
    /// It changes no pixel; tests turn it off to see that.
    static void keepTurningPages(bool keep);

    /// Keeps a removed node alive until the frame is over.
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }

private:
    void startWaitingScene();
    void finishTransition();
    float progress() const;
    /// Paints the scene that goes, once, onto `still_`, and gives back the pictures that only it uses.
    void keepStillOf(Scene& leaving);
    /// Paints the arriving scene on the page within the box that is lifted off the table.
    void paintPage(const Rect& lifted);

    ScenePtr running_;
    ScenePtr leaving_;
    ScenePtr waiting_;
    Transition transition_;
    Transition waitingTransition_;
    double transitionStart_ = 0;
    double waitingSince_ = 0;  ///< when the waiting scene was asked for, and so built
    std::unique_ptr<Texture> page_;
    /// What the arriving scene painted on the page last, and the box of the page that holds it.
    Painter::Drawing pageDrawing_;
    Rect pageHolds_;
    /// What was last drawn on the screen.
    Painter::PastFrames screenFrames_;
    std::unique_ptr<Texture> still_;
    std::vector<std::unique_ptr<Node>> discarded_;
    Input input_;
};

}  // namespace tiffin
