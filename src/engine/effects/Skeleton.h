#pragma once

#include "engine/effects/SkeletonFile.h"
#include "engine/scene/Node.h"

namespace tiffin {

/// A jointed puppet of pictures, moved by keyframes. It stands in its set-up pose until it is played.
class Skeleton : public Node {
public:
    Skeleton(std::string_view json, std::string_view atlas, Vec2 position = {});

    /// Plays the animation once from its beginning, and holds its last pose.
    void play(std::string_view animation);
    /// The name of the one last played; empty before the first.
    const std::string& animation() const { return animation_; }

protected:
    void draw(Painter& painter, const Transform& transform) override;

private:
    std::vector<Pose> currentPoses() const;

    std::string name_;
    SkeletonFile file_;
    std::string animation_;
    double startTime_ = 0;
};

}  // namespace tiffin
