#pragma once

#include <functional>
#include <initializer_list>

#include "FuzzedFile.h"
#include "support/Harness.h"

namespace tiffin {

/// An engine whose assets are the pictures of the effects that ship, and the fuzzed files.
class EffectsStage {
public:
    explicit EffectsStage(std::initializer_list<const char*> fuzzed) : harness_(options(fuzzed)) {}

    void write(const char* name, std::string_view bytes) {
        if (!writeFileWhole(assets_.path() / name, bytes)) __builtin_trap();
    }

    /// Puts the effect on an empty scene, plays it for two seconds and draws it.
    void play(const std::function<void(Node&)>& add) {
        engine().stage().replaceScene(sceneOf<Node>());
        harness_.frame(0);
        add(harness_.scene());
        for (int frame = 0; frame < 20; ++frame) harness_.frame(0.1f);
        harness_.screenshot();
    }

private:
    HarnessOptions options(std::initializer_list<const char*> fuzzed) {
        // The engine lists its assets when it starts; the fuzzed files are written over these afterwards.
        for (const char* name : fuzzed) write(name, "");
        for (const auto& entry : std::filesystem::directory_iterator(TIFFIN_SOURCE_ASSETS "/effects")) {
            if (entry.path().extension() == ".png")
                std::filesystem::create_symlink(entry.path(), assets_.path() / entry.path().filename());
        }
        return {.size = {400, 300}, .assetsFolder = assets_.path()};
    }

    TemporaryFolder assets_;
    Harness harness_;
};

}  // namespace tiffin
