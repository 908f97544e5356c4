// The header walk and the decoders: what the header claims is what is decoded, and nothing beyond the bound.

#include "FuzzedFile.h"
#include "platform/common/SdlImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tiffin;
    static FuzzedFile file("picture");
    static SdlImageCodec codec;
    const auto& path = file.write(data, size);
    const auto measured = codec.measure(path);
    const auto image = codec.decode(path);
    if (image && (image->size != measured || !isWithinPictureBound(image->size) ||
                  image->pixels.size() != static_cast<std::size_t>(image->size.width) * image->size.height))
        __builtin_trap();
    return 0;
}
