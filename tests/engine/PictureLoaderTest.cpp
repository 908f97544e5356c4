/*
 * Checks how pictures get from file to graphics device through the loader, with a made-up codec
 * and a device that only keeps accounts. Starting a picture gives a ticket; decoding is done by
 * workers or, without them, by the drawing thread, and frames then hand the rows over in bands
 * until the picture is taken by its ticket. The codec notes the threads that decode and the device
 * those that call it, which is how the tests tell the two sides apart.
 */
#include <gmock/gmock.h>

#include <charconv>
#include <mutex>
#include <set>
#include <thread>

#include "engine/graphics/PictureLoader.h"

namespace tiffin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Le;

/// Makes up a picture of the size its name gives, "640x480", in two alphas so that all of it is kept; a name
/// without a size cannot be decoded. Notes the threads that decode.
class MadeUpPictures final : public ImageCodec {
public:
    std::optional<PixelSize> measure(const std::filesystem::path& file) override { return sizeIn(file); }
    std::optional<Image> decode(const std::filesystem::path& file) override {
        note(std::this_thread::get_id());
        const auto size = sizeIn(file);
        if (!size) return std::nullopt;
        Image image{*size, std::vector<Colour>(static_cast<std::size_t>(size->width) * size->height)};
        for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i].a = i % 2 ? 255 : 128;
        return image;
    }
    std::optional<std::string> encodeJpeg(const Image&) override { return std::nullopt; }
    std::optional<std::string> encodePng(const Image&) override { return std::nullopt; }

    std::set<std::thread::id> threads() {
        // Several workers may be decoding while a test asks, so the notes are read and written
        // under the lock.
        const std::lock_guard lock(mutex_);
        return threads_;
    }
    int decoded() {
        const std::lock_guard lock(mutex_);
        return decoded_;
    }

private:
    static std::optional<PixelSize> sizeIn(const std::filesystem::path& file) {
        const std::string name = file.stem().string();
        PixelSize size;
        const auto [x, error] = std::from_chars(name.data(), name.data() + name.size(), size.width);
        // A name that does not begin with a number, such as "broken", ends here. Looking at *x is
        // allowed even if the digits fill the name, since the string's closing zero follows them.
        if (error != std::errc() || *x != 'x') return std::nullopt;
        std::from_chars(x + 1, name.data() + name.size(), size.height);
        return size;
    }
    void note(std::thread::id thread) {
        const std::lock_guard lock(mutex_);
        threads_.insert(thread);
        ++decoded_;
    }

    std::mutex mutex_;
    std::set<std::thread::id> threads_;
    int decoded_ = 0;
};

/// Keeps account of the rows that each texture has been given, and of the threads that call it.
class CountingDevice final : public Graphics {
public:
    struct Band {
        TextureId texture;
        int firstRow;
        int rows;
    };

    // Passes the picture on as a single level and leaves `callers` alone, so preparing it on a
    // worker does not count as speaking to the device.
    DevicePicture prepare(Image image, bool) const override { return {{std::move(image)}}; }
    TextureId reserve(const DevicePicture& picture) override {
        callers.insert(std::this_thread::get_id());
        heights.push_back(picture.levels.front().size.height);
        // Numbers run from 1 in the order of reserving, so the height of texture n is at n - 1.
        return TextureId{static_cast<unsigned>(heights.size())};
    }
    void fill(TextureId texture, int, const Image&, int firstRow, int rows) override {
        callers.insert(std::this_thread::get_id());
        bands.push_back({texture, firstRow, rows});
    }
    TextureId createSurface(PixelSize) override { return TextureId::none; }
    void destroyTexture(TextureId texture) override { destroyed.push_back(texture); }
    void setTarget(TextureId) override {}
    void clear(Colour, const std::optional<PixelBox>&) override {}
    void clearBars(Colour) override {}
    void drawTriangles(const DrawState&, std::span<const Vertex>) override {}
    Image readPixels() override { return {}; }

    int rowsGiven(TextureId texture) const {
        int rows = 0;
        for (const Band& band : bands) rows += band.texture == texture ? band.rows : 0;
        return rows;
    }
    int heightOf(TextureId texture) const { return heights.at(static_cast<unsigned>(texture) - 1); }

    // These have no lock, unlike the codec's notes: the tests expect reserving and filling to come
    // from the drawing thread alone.
    std::set<std::thread::id> callers;
    std::vector<int> heights;
    std::vector<Band> bands;
    std::vector<TextureId> destroyed;
};

// With no time to spend, a call still takes one step, either decoding a picture or handing over
// one band; this lets a test count steps by frames.
constexpr auto kNoTime = std::chrono::steady_clock::duration::zero();
constexpr auto kAllTheTime = std::chrono::hours(1);

// The loader is a local of each test and refers to these two, which outlive it as members of the
// fixture.
struct Loader : testing::Test {
    MadeUpPictures files;
    CountingDevice device;
};

// A row of 2048 pixels is 8 kB, so a band of 1 MB is 128 rows of it.
TEST_F(Loader, WithoutWorkersTheDrawingThreadDecodesAndHandsOverABandAFrame) {
    PictureLoader loader(files, device, 0);
    const auto large = loader.start("2048x1000.png", false);
    const auto small = loader.start("64x64.png", false);
    EXPECT_TRUE(files.threads().empty()) << "nothing is decoded before the first frame";

    loader.takeInSome(kNoTime);
    EXPECT_EQ(files.threads().size(), 1u);
    EXPECT_TRUE(device.bands.empty()) << "a frame that decoded a picture has had its share";

    // 1000 rows in bands of at most 128 take eight frames, as seven bands would reach only 896.
    for (int frame = 1; frame <= 8; ++frame) {
        loader.takeInSome(kNoTime);
        ASSERT_EQ(device.bands.size(), static_cast<std::size_t>(frame));
    }
    EXPECT_EQ(device.rowsGiven(TextureId{1}), 1000);
    EXPECT_THAT(device.bands, Each(testing::Field(&CountingDevice::Band::rows, Le(128))));

    // The small picture has had no turn until now; it is decoded and handed over in this one call.
    loader.takeInSome(kAllTheTime);
    EXPECT_EQ(device.rowsGiven(TextureId{2}), 64);
    EXPECT_EQ(files.threads(), std::set{std::this_thread::get_id()});
    EXPECT_EQ(device.callers, std::set{std::this_thread::get_id()});

    // Both are on the device already, and their pixels have been given back.
    for (const auto& ticket : {large, small}) {
        const auto picture = loader.take(ticket);
        ASSERT_TRUE(picture);
        EXPECT_NE(picture->pixels.texture, TextureId::none);
        EXPECT_TRUE(picture->pixels.levels.empty());
    }
    // Eight bands of the large picture and one of the small.
    EXPECT_EQ(device.bands.size(), 9u) << "taking them hands over nothing more";
}

TEST_F(Loader, APictureThatAFrameNeedsIsFinishedAtOnceWhereverItHadGot) {
    PictureLoader loader(files, device, 0);
    const auto waiting = loader.start("2048x600.png", false);
    const auto halfThere = loader.start("2048x700.png", false);
    loader.takeInSome(kNoTime);  // decodes the first
    loader.takeInSome(kNoTime);  // gives it a band

    // By now 2048x600 has a texture with 128 of its 600 rows at most, and 2048x700 has not been
    // decoded. Taking either must do whatever is left, in the same call.
    for (const auto& ticket : {waiting, halfThere}) {
        const auto picture = loader.take(ticket);
        ASSERT_TRUE(picture);
        EXPECT_EQ(device.rowsGiven(picture->pixels.texture), device.heightOf(picture->pixels.texture));
    }
    EXPECT_THAT(device.heights, ElementsAre(600, 700)) << "no texture is made twice";
}

TEST_F(Loader, PicturesThatCannotBeDecodedOrAreAbandonedNeverReachTheDevice) {
    PictureLoader loader(files, device, 0);
    const auto broken = loader.start("broken.png", false);
    // The ticket is dropped as soon as it is returned, and that is what abandons a picture.
    loader.start("512x512.png", false);  // abandoned at once
    auto abandonedHalfway = loader.start("2048x2048.png", false);
    // Four steps cannot finish 2048 rows, which need sixteen bands, so the picture is given up
    // with its texture already made.
    for (int frame = 0; frame < 4; ++frame) loader.takeInSome(kNoTime);
    ASSERT_THAT(device.heights, ElementsAre(2048));
    abandonedHalfway.reset();
    EXPECT_THAT(device.destroyed, ElementsAre(TextureId{1}));

    loader.takeInSome(kAllTheTime);
    EXPECT_FALSE(loader.take(broken));
    // Still just the one texture: neither the broken picture nor the one dropped at the start was
    // given any.
    EXPECT_THAT(device.heights, ElementsAre(2048));
}

TEST_F(Loader, WorkersDecodeButOnlyTheDrawingThreadSpeaksToTheDevice) {
    PictureLoader loader(files, device, 3);
    std::vector<PictureLoader::Ticket> tickets;
    // The twelve together come to about 9 MB, too little to make the workers hold back, so all can
    // be decoded before the device is given anything.
    for (int i = 1; i <= 12; ++i)
        tickets.push_back(loader.start(std::to_string(100 * i) + "x300.png", false));
    // False would mean that the ten seconds ran out; asserting it keeps a stuck worker from
    // hanging the test.
    ASSERT_TRUE(loader.waitUntilIdle(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
    EXPECT_FALSE(files.threads().contains(std::this_thread::get_id()));
    EXPECT_TRUE(device.callers.empty());

    loader.takeInSome(kAllTheTime);
    for (const auto& ticket : tickets) {
        const auto picture = loader.take(ticket);
        ASSERT_TRUE(picture);
        EXPECT_EQ(device.rowsGiven(picture->pixels.texture), 300);
    }
    EXPECT_EQ(device.heights.size(), tickets.size());
    EXPECT_EQ(device.callers, std::set{std::this_thread::get_id()});
}

// A picture of 2048x1024 is 8 MB: the workers let about 20 MB wait for the device, and each may have begun
// one more before the last was counted.
TEST_F(Loader, WorkersHoldBackWhileMuchWaitsForTheDevice) {
    PictureLoader loader(files, device, 3);
    // A function rather than a fixed time, so that each wait gets its own ten seconds.
    const auto soon = [] { return std::chrono::steady_clock::now() + std::chrono::seconds(10); };
    std::vector<PictureLoader::Ticket> tickets;
    for (int i = 0; i < 12; ++i) tickets.push_back(loader.start("2048x1024.png", false));
    // Idle also covers workers that are holding back: this returns although most of the twelve are
    // still to be decoded.
    ASSERT_TRUE(loader.waitUntilIdle(soon()));
    const int held = files.decoded();
    // Two pictures are 16 MB and a third passes the bound at 24 MB; one more for each of the three
    // workers makes six at most.
    EXPECT_LE(held, 6);

    // Abandoned while they wait, they make room.
    tickets.erase(tickets.begin(), tickets.begin() + 3);
    ASSERT_TRUE(loader.waitUntilIdle(soon()));
    EXPECT_GT(files.decoded(), held);
    EXPECT_LT(files.decoded(), 12);

    loader.takeInAll(soon());
    // The count includes the three that were abandoned, as their decoding had been done before
    // they were dropped.
    EXPECT_EQ(files.decoded(), 12);
    EXPECT_EQ(device.callers, std::set{std::this_thread::get_id()});
    // Taken before the tickets are used, to show that taking a finished picture hands over no
    // further band.
    const std::size_t bands = device.bands.size();
    for (const auto& ticket : tickets) {
        const auto picture = loader.take(ticket);
        ASSERT_TRUE(picture);
        EXPECT_EQ(device.rowsGiven(picture->pixels.texture), 1024);
    }
    EXPECT_EQ(device.bands.size(), bands) << "all was on the device already";
}

}  // namespace
}  // namespace tiffin
