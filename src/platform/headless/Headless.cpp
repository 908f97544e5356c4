/*
 * Requests are answered from memory and passed to the recorder, so that a caller can check what
 * was asked without sound, screen or host.
 */
#include "platform/headless/Headless.h"

namespace tiffin {

bool HeadlessAudio::playEffect(SoundId id, const std::filesystem::path& file, bool looped) {
    record_("sound", file.filename().string());
    // A one-off effect is not kept, and leaves alone any loop already under its id; a second loop
    // under an id replaces the first.
    if (looped) loops_[id] = file.filename().string();
    return true;
}

bool HeadlessAudio::playMusic(const std::filesystem::path& file) {
    record_("music", file.filename().string());
    return true;
}

std::vector<std::string> HeadlessAudio::loops() const {
    std::vector<std::string> names;
    for (const auto& [id, name] : loops_) names.push_back(name);
    return names;
}

void HeadlessHost::call(const std::string& method, const std::vector<std::string>& arguments) {
    // Counted before the return below, so the banner calls show up here too.
    ++timesCalled[method];
    if (method == "showAd" || method == "hideAd") return;
    std::string detail = method;
    for (const std::string& argument : arguments) detail += " " + argument;
    record_("host", detail);
}

bool HeadlessHost::ask(const std::string& method) {
    ++timesCalled[method];
    constexpr std::string_view kFetching = "isFetching ";
    // Asked "isFetching music", this looks for "music" among the packs in `stillComing`.
    if (method.starts_with(kFetching)) return stillComing.contains(method.substr(kFetching.size()));
    return method == "isConnected" && online;
}

TextureId HeadlessGraphics::createSurface(PixelSize size) {
    const TextureId id{++lastId_};
    sizes_[id] = size;
    return id;
}

Image HeadlessGraphics::readPixels() {
    // The screen's size is stored under `TextureId::none`, so this works with no surface set; it
    // throws if the target has been destroyed.
    const PixelSize size = sizes_.at(target_);
    return {size, std::vector(static_cast<std::size_t>(size.width) * size.height, kBlack)};
}

}  // namespace tiffin
