#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/services/AudioDevice.h"
#include "engine/services/Graphics.h"
#include "engine/services/Host.h"
#include "engine/services/System.h"

// Services that do nothing but say what they were asked, for tests and tools.

namespace tiffin {

/// Hears of each request as a kind ("sound", "host", "url", ...) and a detail.
using Recorder = std::function<void(std::string_view kind, std::string_view detail)>;

class HeadlessAudio final : public AudioDevice {
public:
    explicit HeadlessAudio(Recorder record) : record_(std::move(record)) {}

    bool playEffect(SoundId id, const std::filesystem::path& file, bool looped) override;
    void stopEffect(SoundId id) override { loops_.erase(id); }
    void stopAllEffects() override { loops_.clear(); }
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
    bool playMusic(const std::filesystem::path& file) override;
    void setMusicPaused(bool) override {}
    void stopMusic() override {}

    /// The names of the looped effects that would be sounding.
    std::vector<std::string> loops() const;
    float effectsVolume() const { return effectsVolume_; }

private:
    Recorder record_;
    std::map<SoundId, std::string> loops_;
    float effectsVolume_ = 1;
};

class HeadlessSystem final : public System {
public:
    explicit HeadlessSystem(Recorder record) : record_(std::move(record)) {}

    void openUrl(std::string_view url) override { record_("url", url); }
    void showMessageBox(std::string_view title, std::string_view) override { record_("message", title); }
    void log(std::string_view, std::string_view text) override { record_("log", text); }
    void reportProblem(std::string_view text) override { record_("problem", text); }
    void reportBadFile(std::string_view name, std::string_view) override { record_("missing", name); }

private:
    Recorder record_;
};

/// The banner calls, which come ten times a second, are counted rather than recorded.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(Recorder record) : record_(std::move(record)) {}

    void call(const std::string& method, const std::vector<std::string>& arguments) override;
    bool ask(const std::string& method) override;

    bool online = true;
    /// The packs of files that it answers are on their way, as a page's host may.
    std::set<std::string> stillComing;
    std::map<std::string, int> timesCalled;

private:
    Recorder record_;
};

/// Draws nothing; every target reads back black.
class HeadlessGraphics final : public Graphics {
public:
    explicit HeadlessGraphics(PixelSize screen) : sizes_{{TextureId::none, screen}} {}

    DevicePicture prepare(Image image, bool) const override { return {{std::move(image)}}; }
    TextureId reserve(const DevicePicture& picture) override {
        return createSurface(picture.levels.front().size);
    }
    void fill(TextureId, int, const Image&, int, int) override {}
    TextureId createSurface(PixelSize size) override;
    void destroyTexture(TextureId texture) override { sizes_.erase(texture); }
    void setTarget(TextureId surface) override { target_ = surface; }
    void clear(Colour, const std::optional<PixelBox>&) override { touched(); }
    void clearBars(Colour) override { touched(); }
    void drawTriangles(const DrawState&, std::span<const Vertex>) override { touched(); }
    Image readPixels() override;

    int textureCount() const { return static_cast<int>(sizes_.size()) - 1; }

private:
    void touched() {
        if (target_ == TextureId::none) screenTouched();
    }

    std::map<TextureId, PixelSize> sizes_;
    unsigned lastId_ = 0;
    TextureId target_ = TextureId::none;
};

}  // namespace tiffin
