// The settings file: whatever it holds, the store opens, and what it keeps survives saving and reading
// again.

#include "engine/storage/Settings.h"
#include "FuzzedFile.h"
#include "platform/headless/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tiffin;
    static FuzzedFile file("settings.json");
    static HeadlessSystem system([](auto, auto) {});
    const auto& path = file.write(data, size);
    const auto values = [](const Settings& store) {
        std::vector<std::pair<bool, int>> values;
        for (const char* key : {"isFirstTime", "WhichLevel", "isSound", ""})
            values.emplace_back(store.getBool(key), store.getInt(key));
        return values;
    };
    std::vector<std::pair<bool, int>> read;
    {
        Settings store(path, system);
        store.setInt("fuzzed", store.getInt("fuzzed") + 1);  // so that it is saved, where it may be
        read = values(store);
    }
    const Settings again(path, system);
    if (values(again) != read) __builtin_trap();
    std::filesystem::remove(path.string() + ".corrupt");
    return 0;
}
