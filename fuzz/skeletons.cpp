// Skeleton files: the bones and animations, then after a NUL the atlas, read and their animation "fuzzed"
// played for a while.

#include "EffectsStage.h"
#include "engine/effects/Skeleton.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tiffin;
    static EffectsStage stage({"fuzzed.json", "fuzzed.atlas"});
    const auto [animation, atlas] = splitAtNul(data, size);
    stage.write("fuzzed.json", animation);
    stage.write("fuzzed.atlas", atlas);
    stage.play([](Node& scene) { scene.add<Skeleton>(0, "fuzzed.json", "fuzzed.atlas").play("fuzzed"); });
    return 0;
}
