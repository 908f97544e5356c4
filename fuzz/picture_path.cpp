// The whole way of a picture from its file to the graphics device: decoding, keeping the part that shows,
// and smaller levels of detail.

#include "FuzzedFile.h"
#include "engine/graphics/PictureLoader.h"
#include "platform/common/SdlImageCodec.h"
#include "platform/headless/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tiffin;
    static FuzzedFile file("picture.png");
    static SdlImageCodec codec;
    static HeadlessGraphics graphics({64, 64});
    static PictureLoader loader(codec, graphics);
    const auto& path = file.write(data, size);
    for (const bool shrinks : {false, true}) {
        const auto picture = loader.take(loader.start(path, shrinks));
        if (!picture) continue;
        const Rect& shown = picture->shownPart;
        if (shown.x < 0 || shown.y < 0 || shown.x + shown.width > 1.0001f || shown.y + shown.height > 1.0001f)
            __builtin_trap();
    }
    return 0;
}
