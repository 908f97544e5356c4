/*
 * Turns an atlas and a skeleton, both JSON, into bones and tracks, and works out a track's value
 * at a given time. The reader resolves names to indices and pointers as it goes, so each thing
 * must be read before what refers to it. Whatever is wrong is thrown, and caught in one place,
 * which gives up the whole file.
 */
#include "engine/effects/SkeletonFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Engine.h"

namespace tiffin {
namespace {

using Json = nlohmann::json;
template <typename T>
using ByName = std::map<std::string, T>;

// Serves both the set-up pose and the tracks, so a name added here works in both.
const ByName<float Pose::*> kProperties = {
    {"x", &Pose::x},           {"y", &Pose::y},           {"turn", &Pose::turn},
    {"scaleX", &Pose::scaleX}, {"scaleY", &Pose::scaleY}, {"opacity", &Pose::opacity},
};

// Each takes the fraction of the way from one key to the next. "step" stays at 0, so the earlier
// value holds until the next key's time, then jumps.
const ByName<float (*)(float)> kEases = {
    {"linear", [](float t) { return t; }},        {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }}, {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"step", [](float) { return 0.f; }},
};

template <typename T>
const T& named(const ByName<T>& things, const std::string& name) {
    const auto found = things.find(name);
    if (found == things.end()) throw std::runtime_error("\"" + name + "\" is unknown");
    return found->second;
}

float number(const Json& json) {
    const auto value = json.get<double>();
    // Checked as a double, before the narrowing to float.
    if (std::abs(value) > 1e6) throw std::runtime_error("a number is too large");
    return static_cast<float>(value);
}

Track readTrack(std::size_t bone, float Pose::*property, const Json& keys) {
    Track track{bone, property};
    for (const Json& key : keys) {
        // A key is [time, value] or [time, value, ease].
        const std::string ease = key.size() > 2 ? key.at(2).get<std::string>() : "linear";
        track.keys.push_back({number(key.at(0)), number(key.at(1)), named(kEases, ease)});
    }
    // Track::at() relies on both: it reads a key without checking for none, and searches by time.
    // Equal times pass.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        throw std::runtime_error("keys are missing or out of order");
    }
    return track;
}

class Reader {
public:
    void readAtlas(const Json& atlas) {
        file.page = engine().textures().get(atlas.at("page").get<std::string>());
        const Size page = file.page->size();
        for (const auto& [name, entry] : atlas.at("pictures").items()) {
            const auto box = [&entry = entry](int index) { return number(entry.at("box").at(index)); };
            const Json& pivot = entry.at("pivot");
            AtlasPicture picture{.size = {box(2), box(3)},
                                 .pivot = {number(pivot.at(0)), number(pivot.at(1))}};
            // The box is x, y, width, height in the page's units: 32 wide at x 64 on a page 128
            // wide gives 0.5 and 0.25. A page without a size would mean dividing by zero, so the
            // source keeps its default.
            if (page.width > 0 && page.height > 0) {
                picture.source = {box(0) / page.width, box(1) / page.height, box(2) / page.width,
                                  box(3) / page.height};
            }
            pictures_[name] = picture;
        }
    }

    void readSkeleton(const Json& skeleton) {
        // Bones come first, as the tracks find theirs by name.
        for (const Json& bone : skeleton.at("bones")) readBone(bone);
        for (const auto& [name, bones] : skeleton.at("animations").items()) {
            // Makes the entry even if no bone is listed, so an empty animation can still be
            // played.
            std::vector<Track>& tracks = file.animations[name];
            for (const auto& [bone, properties] : bones.items()) {
                for (const auto& [property, keys] : properties.items()) {
                    tracks.push_back(readTrack(named(bones_, bone), named(kProperties, property), keys));
                }
            }
        }
    }

    SkeletonFile file;

private:
    void readBone(const Json& entry) {
        Bone bone;
        // Looked up before this bone's own name is entered, so a bone that names itself or a later
        // one as parent is refused. Drawing needs parents placed first.
        if (entry.contains("parent")) bone.parent = named(bones_, entry["parent"].get<std::string>());
        if (entry.contains("picture")) bone.picture = named(pictures_, entry["picture"].get<std::string>());
        for (const auto& [name, property] : kProperties) {
            if (entry.contains(name)) bone.setUp.*property = number(entry[name]);
        }
        // The index that the push below will fill. A repeated name means the later bone from here
        // on.
        bones_[entry.at("name").get<std::string>()] = file.bones.size();
        file.bones.push_back(bone);
    }

    ByName<AtlasPicture> pictures_;
    ByName<std::size_t> bones_;
};

}  // namespace

float Track::at(float time) const {
    // The first key later than `time`, so previous.time <= time < next->time below, and the
    // division is never by zero, even with keys at equal times. Before the first key its value
    // holds, and after the last, that one's. From 10 at 0 s to 20 at 2 s with "in", 1 s gives 0.5,
    // eased to 0.25: 12.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return mix(previous.value, next->value,
               next->ease((time - previous.time) / (next->time - previous.time)));
}

SkeletonFile readSkeletonFile(std::string_view json, std::string_view atlas) {
    Reader reader;
    const auto read = [&](std::string_view name, void (Reader::*part)(const Json&)) {
        const auto text = engine().assets().read(name);
        try {
            if (text) (reader.*part)(Json::parse(*text));
            return text.has_value();
        } catch (const std::exception& error) {
            engine().assets().reportBad(name, std::string("is not a skeleton file: ") + error.what());
            return false;
        }
    };
    // The atlas goes first, as bones look up its pictures; if it fails, the skeleton is not read.
    // A half-filled reader is dropped.
    if (read(atlas, &Reader::readAtlas) && read(json, &Reader::readSkeleton)) return std::move(reader.file);
    return {};
}

}  // namespace tiffin
