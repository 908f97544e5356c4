/*
 * Works out from the clock how a puppet stands, and paints it. play() only notes a name and a
 * starting time; at each draw, currentPoses() lays the animation's values over the set-up poses,
 * and draw() carries them from parent to child.
 */
#include "engine/effects/Skeleton.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"

namespace tiffin {

Skeleton::Skeleton(std::string_view json, std::string_view atlas, Vec2 position)
    : name_(json), file_(readSkeletonFile(json, atlas)) {
    setPosition(position);
}

void Skeleton::play(std::string_view animation) {
    animation_ = animation;
    startTime_ = engine().clock().moment();
    // A skeleton without bones, as an unusable file gives, is not blamed for lacking the
    // animation.
    if (!file_.bones.empty() && !file_.animations.contains(animation)) {
        engine().assets().reportBad(name_, "has no animation \"" + animation_ + "\"");
    }
}

std::vector<Pose> Skeleton::currentPoses() const {
    std::vector<Pose> poses;
    for (const Bone& bone : file_.bones) poses.push_back(bone.setUp);
    if (const auto playing = file_.animations.find(animation_); playing != file_.animations.end()) {
        const auto time = static_cast<float>(engine().clock().now() - startTime_);
        // A track's value replaces the set-up one; properties without a track stay as set up.
        for (const Track& track : playing->second) poses[track.bone].*track.property = track.at(time);
    }
    return poses;
}

void Skeleton::draw(Painter& painter, const Transform& transform) {
    struct Placed {
        Transform transform;
        float opacity;
    };
    const Placed root{transform, static_cast<float>(opacity())};
    std::vector<Placed> placed;

    for (const Pose& pose : currentPoses()) {
        const Bone& bone = file_.bones[placed.size()];
        const Placed parent = bone.parent ? placed[*bone.parent] : root;
        const Placed here{
            parent.transform * Transform::of({pose.x, pose.y}, pose.turn, {pose.scaleX, pose.scaleY}),
            parent.opacity * std::clamp(pose.opacity, 0.f, 1.f)};
        // Kept even without a picture: children look up their parent here, and the length is the
        // next bone's index.
        placed.push_back(here);
        if (!bone.picture) continue;

        const auto& [source, size, pivot] = *bone.picture;
        // Shifted so that the pivot lies on the bone's origin.
        painter.picture(*file_.page, here.transform * Transform{.origin = pivot * -1}, size,
                        {.tint = {.a = static_cast<std::uint8_t>(here.opacity)}, .source = source});
    }
}

}  // namespace tiffin
