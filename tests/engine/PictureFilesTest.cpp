#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/EmptyStage.h"
#include "support/HostilePictures.h"

namespace tiffin {
namespace {

constexpr PixelSize kBomb{60000, 60000};

struct PictureFile {
    const char* name;
    std::string bytes;
    std::optional<PixelSize> measured;
    bool decodes;
};

// Each bomb is a few hundred bytes that would take gigabytes to decode.
TEST(PictureFiles, OnlyPngAndJpegAreTakenAndNoneIsDecodedBeyondTheBound) {
    const TemporaryFolder folder;
    SdlImageCodec codec;
    const PictureFile cases[] = {
        {"png", pngClaiming({8, 8}), PixelSize{8, 8}, true},
        {"jpeg", jpegClaiming({8, 8}), PixelSize{8, 8}, true},
        {"jpeg after long comments", jpegClaiming({8, 8}, 200'000), PixelSize{8, 8}, true},
        {"png bomb", pngClaiming(kBomb), kBomb, false},
        {"jpeg bomb", jpegClaiming(kBomb), kBomb, false},
        {"just too wide", pngClaiming({kLargestPictureSide + 1, 8}), PixelSize{kLargestPictureSide + 1, 8},
         false},
        {"jpeg of no height", jpegClaiming({8, 0}), std::nullopt, false},
        {"jpeg cut before its frame", jpegClaiming({8, 8}, 1000).substr(0, 600), std::nullopt, false},
        {"bitmap", bitmap(), std::nullopt, false},
    };
    // A pipe would keep a reader waiting for a writer that never comes.
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", "missing"}) {
        EXPECT_EQ(codec.measure(folder.path() / name), std::nullopt) << name;
        EXPECT_EQ(codec.decode(folder.path() / name).has_value(), false) << name;
    }
    for (const auto& [name, bytes, measured, decodes] : cases) {
        SCOPED_TRACE(name);
        const auto file = folder.path() / name;
        ASSERT_TRUE(writeFileWhole(file, bytes));
        EXPECT_EQ(codec.measure(file), measured);
        const auto image = codec.decode(file);
        EXPECT_EQ(image.has_value(), decodes);
        if (image) {
            EXPECT_EQ(image->size, measured);
        }
    }
}

struct Pictures : EmptyStage {};

TEST_F(Pictures, AnAssetThatClaimsTooMuchIsReportedOnceByNameAndDrawsNothing) {
    write("bomb.png", pngClaiming(kBomb));
    write("bomb_in_disguise.png", jpegClaiming(kBomb));
    for (const char* name : {"bomb.png", "bomb_in_disguise.png"}) {
        for (int twice = 0; twice < 2; ++twice) {
            Sprite& sprite = scene().add<Sprite>(0, name, Vec2{200, 150});
            EXPECT_EQ(sprite.size(), (Size{0, 0}));
        }
    }
    EXPECT_THAT(events.details("missing"), testing::ElementsAre("bomb.png", "bomb_in_disguise.png"));
}

}  // namespace
}  // namespace tiffin
