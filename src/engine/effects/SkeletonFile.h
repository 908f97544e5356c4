#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Texture.h"

namespace tiffin {

/// How one bone stands in its parent's space.
struct Pose {
    float x = 0;
    float y = 0;
    float turn = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
};

/// A picture on the atlas page, in design units.
struct AtlasPicture {
    Rect source;  ///< as fractions of the page
    Size size;
    Vec2 pivot;
};

struct Bone {
    std::optional<std::size_t> parent;  ///< always an earlier bone
    std::optional<AtlasPicture> picture;
    Pose setUp;
};

/// One property of one bone over time.
struct Track {
    struct Key {
        float time;
        float value;
        float (*ease)(float);  ///< shapes the way from the key before to this one
    };

    std::size_t bone;
    float Pose::*property;
    std::vector<Key> keys;  ///< at least one, in order of time

    float at(float time) const;
};

/// A ".json" file and its ".atlas"; see "docs/formats.md".
struct SkeletonFile {
    TexturePtr page;
    std::vector<Bone> bones;  ///< back to front
    std::map<std::string, std::vector<Track>, std::less<>> animations;
};

/// A file that cannot be used is reported, and gives a skeleton without bones.
SkeletonFile readSkeletonFile(std::string_view json, std::string_view atlas);

}  // namespace tiffin
