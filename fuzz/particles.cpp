// Particle files, read and then played for a while.

#include "EffectsStage.h"
#include "engine/effects/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tiffin;
    static EffectsStage stage({"fuzzed.plist"});
    stage.write("fuzzed.plist", {reinterpret_cast<const char*>(data), size});
    stage.play([](Node& scene) { scene.add<ParticleSystem>(0, "fuzzed.plist", Vec2{100, 100}); });
    return 0;
}
