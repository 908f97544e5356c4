#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/Files.h"
#include "support/Harness.h"

namespace tiffin {

inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kWhite{};

/// A handful of plain assets. The squares are 40 design units a side.
struct SampleAssets {
    SampleAssets() {
        write("red.png", png({80, 80}, [](int, int) { return kRed; }));
        write("green.png", png({80, 80}, [](int, int) { return kGreen; }));
        write("blue.png", png({80, 80}, [](int, int) { return kBlue; }));
        write("wide.png", png({200, 40}, [](int, int) { return kWhite; }));
        // One colour each, and the same with a speck in a corner.
        for (const auto& [name, colour] :
             {std::pair{"ochre", Colour{200, 120, 40}}, {"glass", {200, 120, 40, 128}}}) {
            write(std::string(name) + ".png", png({80, 80}, [=](int, int) { return colour; }));
            write(std::string(name) + "_speck.png",
                  png({80, 80}, [=](int x, int y) { return x + y == 0 ? kWhite : colour; }));
        }
        write("red_over_blue.png", png({80, 80}, [](int, int y) { return y < 40 ? kRed : kBlue; }));
        // A small red square near the upper left of a clear canvas.
        write("speck.png", png({80, 80}, [](int x, int y) {
                  return x >= 10 && x < 20 && y >= 10 && y < 20 ? kRed : Colour{0, 0, 0, 0};
              }));
        write("stripes.png", png({80, 80}, [](int x, int) { return x % 2 ? kWhite : kBlack; }));
        // A white disc with a soft rim; the pixels round it are transparent black.
        write("disc.png", png({80, 80}, [](int x, int y) {
                  const float cover = std::clamp((36 - std::hypot(x - 39.5f, y - 39.5f)) / 4, 0.f, 1.f);
                  return cover > 0 ? Colour{.a = static_cast<std::uint8_t>(255 * cover)} : Colour{0, 0, 0, 0};
              }));
        // A card with a soft rim and round clear corners, opaque within, where no two neighbours are alike.
        write("card.png", png({160, 120}, [](int x, int y) {
                  const float across = std::max(std::abs(x - 79.5f) - 60, 0.f);
                  const float up = std::max(std::abs(y - 59.5f) - 40, 0.f);
                  const float cover = std::clamp((16 - std::hypot(across, up)) / 3, 0.f, 1.f);
                  if (cover == 0) return Colour{0, 0, 0, 0};
                  return Colour{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                                static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 * cover)};
              }));
        // A plate of the same kind, with a see-through window whose sharp edges lie where a core may end.
        write("plate.png", png({160, 160}, [](int x, int y) {
                  const float cover = std::clamp((70 - std::hypot(x - 79.5f, y - 79.5f)) / 3, 0.f, 1.f);
                  if (cover == 0) return Colour{0, 0, 0, 0};
                  const bool window = x >= 68 && x < 92 && y >= 96 && y < 120;
                  return Colour{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7),
                                static_cast<std::uint8_t>(x * y + x),
                                static_cast<std::uint8_t>(window ? 96 : 255 * cover)};
              }));
        // A frame of the same kind round a clear middle, whose inner edge is as soft as its outer one.
        write("frame.png", png({160, 120}, [](int x, int y) {
                  const float across = std::max(std::abs(x - 79.5f) - 60, 0.f);
                  const float up = std::max(std::abs(y - 59.5f) - 40, 0.f);
                  const float outside = std::clamp((16 - std::hypot(across, up)) / 3, 0.f, 1.f);
                  const float inside =
                      std::clamp(std::max(std::abs(x - 79.5f) - 52, std::abs(y - 59.5f) - 32) / 3, 0.f, 1.f);
                  const float cover = std::min(outside, inside);
                  if (cover == 0) return Colour{0, 0, 0, 0};
                  return Colour{static_cast<std::uint8_t>(x * 3 + y), static_cast<std::uint8_t>(y * 9),
                                static_cast<std::uint8_t>(x * y + 7), static_cast<std::uint8_t>(255 * cover)};
              }));
        write("garbage.png", "not a picture");
        write("cut_short.png", readFile(assets.path() / "disc.png")->substr(0, 60));
        for (const char* sound : {"tick.mp3", "sizzle.mp3", "tune.mp3"}) write(sound, "");
        // The engine lists its assets when it starts; tests of effects fill these in afterwards.
        for (const char* effect : {"effect.plist", "puppet.json", "puppet.atlas"}) write(effect, "");
    }

    static std::string png(PixelSize size, const std::function<Colour(int x, int yFromTop)>& colourAt) {
        Image image{size};
        for (int i = 0; i < size.width * size.height; ++i) {
            image.pixels.push_back(colourAt(i % size.width, i / size.width));
        }
        return *SdlImageCodec().encodePng(image);
    }

    void write(std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(writeFileWhole(assets.path() / name, bytes));
    }

    TemporaryFolder assets;
};

/// An engine that runs an empty scene of 400 by 300 pixels, with the sample assets.
struct EmptyStage : testing::Test, SampleAssets, Harness {
    explicit EmptyStage(bool realDrawing = false, int loadingThreads = PictureLoader::workersForThisMachine())
        : Harness({.size = {400, 300},
                   .assetsFolder = assets.path(),
                   .realDrawing = realDrawing,
                   .loadingThreads = loadingThreads}) {
        engine().stage().replaceScene(sceneOf<Node>());
        frame(0);
    }
};

}  // namespace tiffin
