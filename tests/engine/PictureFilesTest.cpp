#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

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
        // A few kilobytes that would keep a decoder busy for seconds, one pass over the picture a scan.
        {"jpeg of a thousand empty scans", jpegOfEmptyScans({8192, 8192}, 1000), PixelSize{8192, 8192},
         false},
        {"jpeg of as many scans as an encoder might write", jpegOfEmptyScans({8, 8}, 60), PixelSize{8, 8},
         true},
        // A progressive decoder holds all of every plane at once: four at this size would take 512 MB.
        {"progressive jpeg of four full planes", jpegOfEmptyScans({8192, 8192}, 1, 4), PixelSize{8192, 8192},
         false},
        {"progressive jpeg of four full planes, within the bound", jpegOfEmptyScans({64, 64}, 1, 4),
         PixelSize{64, 64}, true},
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

bool isNear(Colour a, Colour b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 24;
}

TEST(PictureFiles, JpegsOfEveryKindThatEncodersWriteShowTheirColours) {
    constexpr Colour kPatches[] = {
        {200, 40, 30, 255}, {30, 160, 60, 255}, {40, 60, 190, 255}, {240, 230, 90, 255}};
    Image picture{{64, 48}, {}};
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) picture.pixels.push_back(kPatches[(y / 24) * 2 + x / 32]);
    const auto grey = [](Colour colour) {
        const auto brightness =
            static_cast<std::uint8_t>(std::lround(0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b));
        return Colour{brightness, brightness, brightness, 255};
    };

    const TemporaryFolder folder;
    SdlImageCodec codec;
    for (const JpegKind kind : {JpegKind::baseline, JpegKind::progressive, JpegKind::grey, JpegKind::inks}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto file = folder.path() / "picture.jpg";
        ASSERT_TRUE(writeFileWhole(file, jpegOf(picture, kind)));
        const auto image = codec.decode(file);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->size, picture.size);
        for (const auto& [x, y] : {std::pair{16, 12}, {48, 12}, {16, 36}, {48, 36}}) {
            const Colour wanted = kind == JpegKind::grey ? grey(picture.at(x, y)) : picture.at(x, y);
            EXPECT_TRUE(isNear(image->at(x, y), wanted)) << x << ", " << y;
        }
    }
}

/// How far the memory that the process holds rises above where it was while `decode` runs, in another
/// process so that nothing that this one holds on to counts.
std::int64_t peakRiseKb(const std::function<void()>& decode) {
    const auto status = [](std::string_view field) {
        std::ifstream file("/proc/self/status");
        for (std::string line; std::getline(file, line);)
            if (line.starts_with(field)) return std::stoll(line.substr(field.size()));
        return -1LL;
    };
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak is now where the memory is
        const std::int64_t before = status("VmRSS:");
        decode();
        const std::int64_t rise = status("VmHWM:") - before;
        (void)!write(pipeEnds[1], &rise, sizeof rise);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::int64_t rise = -1;
    if (read(pipeEnds[0], &rise, sizeof rise) != sizeof rise) rise = -1;
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return rise;
}

// A few hundred bytes of JPEG may claim as large a picture as a PNG of a few hundred kilobytes, and cost
// no more to decode.
TEST(PictureFiles, AJpegCostsNoMoreMemoryThanAPngOfTheSameSize) {
    constexpr PixelSize kLarge{8000, 8000};
    const TemporaryFolder folder;
    SdlImageCodec codec;
    const std::pair<const char*, std::string> files[] = {{"large.png", clearPng(kLarge)},
                                                         {"large.jpg", jpegClaiming(kLarge)}};
    std::int64_t rise[2];
    for (int i = 0; i < 2; ++i) {
        const auto file = folder.path() / files[i].first;
        ASSERT_TRUE(writeFileWhole(file, files[i].second));
        rise[i] = peakRiseKb([&] {
            if (codec.decode(file)->size != kLarge) _exit(1);
        });
    }
    constexpr std::int64_t kPicture = std::int64_t{kLarge.width} * kLarge.height * 4 / 1024;
    EXPECT_GE(rise[0], kPicture) << "the PNG's picture must count";
    EXPECT_LE(rise[1], rise[0] * 6 / 5) << "the PNG took " << rise[0] << " kB";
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
