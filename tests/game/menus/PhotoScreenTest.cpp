/*
 * Tests the last screen, which shows the photo of the finished dish, shares it, and puts up a
 * cached poster or else asks for an interstitial. Photo and posters lie as files in the writable
 * folder and are decoded on other threads, so tests write a file, cut to the screen and then let
 * the pictures come. The event log tells what the host was asked for and which problems were
 * reported. Several tests put broken, huge or slow pictures or a full disk in the way and check
 * that the menu still answers.
 */
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "engine/storage/Files.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/menus/LastScreen.h"
#include "game/menus/MenuTest.h"
#include "support/HostilePictures.h"

namespace tiffin {
namespace {

// The size that some broken pictures claim to have: 3,600,000,000 pixels, or 14.4 GB at four bytes
// each.
constexpr PixelSize kBomb{60000, 60000};

void savePlainPicture(const std::filesystem::path& file) {
    const auto png = engine().images().encodePng({{8, 8}, std::vector(64, kGreenDish)});
    ASSERT_TRUE(writeFileWhole(file, *png));
}

/// No file may grow beyond a few bytes while this lasts, as on a full disk.
class FullDisk {
public:
    // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an ordinary error instead, as it would on a full disk.
    FullDisk() : ignoredSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers only the soft limit. A process without privileges cannot raise its hard limit
        // again, and the destructor has to restore the old values.
        const rlimit full{100, before_.rlim_max};
        // The limit holds for the whole process, loading threads included. It does not itself
        // shorten a file that is already longer than 100 bytes.
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes back first, so that no write can meet the low limit once the signal is
        // deadly again.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, ignoredSignal_);
    }
    // A copy would lift the limit at its own end, while the first object was still meant to hold
    // it down.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*ignoredSignal_)(int);
};

void cachePoster(int number) {
    // Both halves are needed: the settings say which poster has come, and the file holds its
    // picture.
    announcePoster(number);
    savePlainPicture(engine().writableFolder() / ("webPoster" + std::to_string(number) + ".png"));
}

bool isNear(Colour a, Colour b) {
    // Adds up the differences of the three channels. {5, 190, 5} is 20 away from kGreenDish and
    // counts as near; {8, 190, 8} is 26 away and does not.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
}

/// Whether a tap on one of the screen's own buttons is answered.
bool menuWorks(Game& game) {
    // Empties the log, so a test must read whatever it still needs from it before calling this.
    game.events.clear();
    tapOn(game, "BT_Rate.png");
    game.wait(0.45);
    return game.events.count("host", opening(configuration::kStorePage)) == 1;
}

TEST(PhotoScreen, SharesTheFramedPhotoWithoutTheButtons) {
    Game game({.realDrawing = true});
    takeGreenPhoto();
    cutTo(game, LastScreen::createScene);
    game.wait(2);
    letPicturesCome(game);
    EXPECT_THAT(game.events.times("host", "loadChartboost"), HappensAt({1.5}));

    std::optional<Image> shared;
    game.events.onEvent = [&](const Event& event) {
        // Decodes the file at the very moment the host is asked to share it, so the test sees what
        // the host would find there.
        if (event.detail == "ShareImageJNI") shared = engine().images().decode(photoFile());
    };
    tapOn(game, "BT_Share.png");
    tapOn(game, "BT_Share.png");
    game.wait(1);
    EXPECT_EQ(game.events.count("host", "ShareImageJNI"), 1);
    ASSERT_TRUE(shared);
    ASSERT_EQ(shared->size, (PixelSize{1024, 768}));
    EXPECT_TRUE(isNear(shared->at(512, 350), kGreenDish));

    const Image screen = game.screenshot();
    int hiddenByButton = 0;
    // A button covers part of this strip of 45 pixels on the screen. If the shared picture matched
    // the screen all along it, the button would have been captured too.
    for (int x = 430; x < 475; ++x) hiddenByButton += !isNear(shared->at(x, 55), screen.at(x, 55));
    EXPECT_GT(hiddenByButton, 10);
}

// A large photo on a slow machine: Share, tapped twice while it is still being decoded, shares it once when
// it shows, and says nothing of a missing photo.
TEST(PhotoScreen, ShareTappedBeforeThePhotoIsDecodedSharesItOnceItShows) {
    using Clock = std::chrono::steady_clock;
    Game game;
    takeGreenPhoto();
    // Replaces the green photo's file with one that must still be decoding during both half-second
    // waits below, or the test cannot tell an early tap from a late one.
    ASSERT_TRUE(writeFileWhole(photoFile(), jpegOfEmptyScans({4096, 3072}, 100)));
    cutTo(game, LastScreen::createScene);
    tapOn(game, "BT_Share.png");
    game.wait(0.5);
    tapOn(game, "BT_Share.png");
    game.wait(0.5);
    ASSERT_EQ(game.events.count("host", "ShareImageJNI"), 0) << "the photo was decoded too soon to tell";

    const Clock::time_point start = Clock::now();
    // Decoding takes real time however many frames have run, so this goes on making frames until
    // the share comes, and gives up after a minute.
    while (game.events.count("host", "ShareImageJNI") == 0 &&
           Clock::now() - start < std::chrono::minutes(1)) {
        game.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Leaves time for a second share to show up, should the second tap have caused one.
    game.wait(1);
    EXPECT_EQ(game.events.count("host", "ShareImageJNI"), 1);
    EXPECT_EQ(game.events.count("problem"), 0);
}

TEST(PhotoScreen, AMissingOrBrokenPhotoLeavesAnEmptyFrameAndNothingToShare) {
    Game game;
    // The round that writes no photo has to come first, because the later ones leave a file in the
    // same folder.
    for (const std::string& broken : {std::string(), std::string("not a picture"), pngClaiming(kBomb)}) {
        if (!broken.empty()) {
            takeGreenPhoto();
            ASSERT_TRUE(writeFileWhole(photoFile(), broken));
        }
        cutTo(game, LastScreen::createScene);
        game.wait(1);
        EXPECT_THAT(game.shown("whiteFrame.png").children(), IsEmpty());
        // Drops whatever was logged while the photo was loading, so that the one problem counted
        // below belongs to the tap.
        game.events.clear();
        tapOn(game, "BT_Share.png");
        game.wait(1);
        EXPECT_EQ(game.events.count("host", "ShareImageJNI"), 0);
        EXPECT_EQ(game.events.count("problem", "there is no photo of this dish to share"), 1);
        tapOn(game, "BT_Home.png");
        EXPECT_TRUE(arrivesAt(game, "LevelSelect"));
    }
}

TEST(PhotoScreen, ACachedPosterTakesTheInterstitialsPlaceUntilItIsClosed) {
    for (const PixelSize size : {PixelSize{1920, 1080}, PixelSize{768, 1024}}) {
        Game game({.size = size});
        cachePoster(3);
        cutTo(game, LastScreen::createScene);
        game.wait(1.6);  // the poster is asked for at 1.5 s
        letPicturesCome(game);
        game.wait(1);
        // Without a poster the first test sees loadChartboost at 1.5 s; here nothing at all is
        // asked of the host.
        EXPECT_THAT(game.events.details("host"), IsEmpty());

        const Vec2 middle = engine().visibleSize().centre();
        EXPECT_THAT(game.shown("web_close.png").parent()->position(), IsAt(middle.x, middle.y));
        EXPECT_THAT(game.shown("black_screen.png").position(), IsAt(middle.x, middle.y));
        EXPECT_EQ(game.shown("black_screen.png").opacity(), 145);
        game.back();
        // The back key neither closes the poster nor puts a second alert on top of it.
        EXPECT_EQ(openAlerts(game), 1);
        EXPECT_FALSE(menuWorks(game));

        tapOn(game, "web_close.png");
        // The screen notices a closed alert only twice a second, so the menu may come back up to
        // half a second after the poster has gone.
        game.wait(1.1);
        EXPECT_EQ(AlertIndex, PhotoAlert::none);
        EXPECT_TRUE(menuWorks(game));
    }
}

TEST(PhotoScreen, APosterThatCannotBeShownBlocksNothing) {
    const auto poster = [](const std::string& bytes) {
        announcePoster(2);
        ASSERT_TRUE(writeFileWhole(engine().writableFolder() / "webPoster2.png", bytes));
    };
    // Pairs what lies in the cache with the number of log lines that should name webPoster2.png.
    // Poster 0 has a proper picture and is still expected to put up no alert.
    const std::pair<std::function<void()>, int> cases[] = {
        {[] { cachePoster(0); }, 0},
        {[] { announcePoster(2); }, 1},
        {[&] { poster("not a picture"); }, 1},
        {[&] { poster(pngClaiming(kBomb)); }, 1},
        {[&] { poster(jpegClaiming(kBomb)); }, 1},
        {[&] {
             // The PNG signature and header fill the first 33 bytes and claim a harmless 8 by 8,
             // so a check of the size passes and only decoding meets the missing end.
             poster(pngClaiming({8, 8}).substr(0, 60));
         },
         1},  // found out only once it is decoded
    };
    for (const auto& [prepare, linesNamingIt] : cases) {
        Game game;
        prepare();
        cutTo(game, LastScreen::createScene);
        game.wait(1.6);  // the poster is asked for at 1.5 s
        letPicturesCome(game);
        game.wait(0.5);  // for the screen to notice that the alert has closed
        EXPECT_EQ(openAlerts(game), 0);
        EXPECT_EQ(game.events.count("missing", "webPoster2.png"), linesNamingIt);
        EXPECT_TRUE(menuWorks(game));
    }
}

// As a large poster might on a slow machine. Frames come a sixtieth of a second apart, as in play.
TEST(PhotoScreen, APosterThatTakesLongToDecodeHoldsUpNoFrameAndShowsWhenReady) {
    using Clock = std::chrono::steady_clock;
    Game game;
    announcePoster(1);
    ASSERT_TRUE(
        writeFileWhole(engine().writableFolder() / "webPoster1.png", jpegOfEmptyScans({8192, 8192}, 100)));
    cutTo(game, LastScreen::createScene);
    // Stops half a second early, so that the frame which asks for the poster is among those timed.
    game.wait(1);  // the poster is asked for at 1.5 s
    const Clock::time_point start = Clock::now();
    Clock::duration longest{};
    while (!game.findShown("web_close.png") && Clock::now() - start < std::chrono::minutes(1)) {
        const Clock::time_point before = Clock::now();
        game.frame();
        // Times the frame without the sleep after it. A decode done inside a frame would show up
        // here as one long frame.
        longest = std::max(longest, Clock::now() - before);
        std::this_thread::sleep_until(before + std::chrono::microseconds(16'667));
    }
    EXPECT_TRUE(game.findShown("web_close.png"));
    EXPECT_LT(longest, std::chrono::milliseconds(300))
        << "the poster came after " << std::chrono::duration<double>(Clock::now() - start).count() << " s";
}

// The photo of an earlier dish lies in the file when the disk fills up.
TEST(PhotoScreen, APhotoThatCannotBeSavedIsShownFromMemoryAndNoOtherDishIsShared) {
    Game game({.realDrawing = true});
    savePlainPicture(photoFile());
    {
        // The disk is full only within these braces; the destructor makes room again at the
        // closing one.
        const FullDisk full;
        game.open(Dish::idliSambar, 6);
        game.wait(4);
    }
    EXPECT_EQ(game.events.count("problem"), 1) << "the photo could not be saved";
    const Vec2 plate = scaled(508, 330);
    const Image served = game.screenshot();
    ASSERT_TRUE(game.cook());
    ASSERT_TRUE(game.goOn(game.shown("BT_camera.png")));
    game.wait(1);
    // The frame holds the photo at 0.95 of its size, about the middle.
    const Vec2 framed = engine().visibleSize().centre() + (plate - engine().visibleSize().centre()) * 0.95f;
    // On a view of 1024 by 768, a plate at (508, 330) lies (-4, -54) from the middle. That shrinks
    // to (-3.8, -51.3), which gives (508.2, 332.7) and, after the casts, the pixel (508, 332).
    const Colour shown = game.screenshot().at(static_cast<int>(framed.x), static_cast<int>(framed.y));
    EXPECT_TRUE(isNear(shown, served.at(static_cast<int>(plate.x), static_cast<int>(plate.y))));
    // Green would mean that the earlier dish's file was shown in place of this dish's photo.
    EXPECT_FALSE(isNear(shown, kGreenDish));

    {
        const FullDisk full;
        tapOn(game, "BT_Share.png");
        game.wait(1);
    }
    EXPECT_EQ(game.events.count("host", "ShareImageJNI"), 0);
    // The log has not been cleared since the test began, so this is the failed save from above
    // plus two more.
    EXPECT_EQ(game.events.count("problem"), 3) << "neither the capture nor the share";

    std::optional<Image> shared;
    game.events.onEvent = [&](const Event& event) {
        if (event.detail == "ShareImageJNI") shared = engine().images().decode(photoFile());
    };
    tapOn(game, "BT_Share.png");
    game.wait(1);
    ASSERT_TRUE(shared) << "once there is room again";
    EXPECT_TRUE(isNear(shared->at(static_cast<int>(framed.x), static_cast<int>(framed.y)), shown));
    for (const auto& entry : std::filesystem::directory_iterator(engine().writableFolder()))
        EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("settings.json", kPhotoFile))
            << "no draft is left behind";
}

TEST(PhotoScreen, TheBackKeyOffersHomeAndCanBeTakenBack) {
    Game game;
    cutTo(game, LastScreen::createScene);
    for (const bool byKey : {true, false}) {
        game.back();
        EXPECT_FALSE(menuWorks(game));
        byKey ? game.back() : tapOn(game, "BT_close.png");
        game.wait(0.5);
        EXPECT_TRUE(menuWorks(game));
    }

    tapOn(game, "BT_Home.png");  // the screen's own, which acts only after its pulse
    game.back();
    tapOn(game, "BT_Home.png");
    game.wait(2);
    // The log was last cleared inside menuWorks(). Home has been tapped twice since, on the screen
    // and under the alert, yet only one change of screen may follow.
    EXPECT_THAT(game.events.details("screen"), ElementsAre("LevelSelect"));
}

// Share acts 0.4 s after its tap, the poster comes by itself, and a closed alert is noticed only twice a
// second.
TEST(PhotoScreen, NoTimingOfShareAndBackKeysStacksAlertsOrLeavesTheMenuOff) {
    Game game;
    cachePoster(1);
    // Tries 15 starts, 0 to 98 frames, with 9 gaps, 0 to 56 frames, which makes 135 runs. At 60
    // frames a second the tap on Share falls between about 0.5 s and 2.2 s, on both sides of the
    // poster's coming.
    for (int first = 0; first < 100; first += 7) {
        for (int gap = 0; gap < 60; gap += 7) {
            SCOPED_TRACE(testing::Message() << "back after " << first << " frames, and " << gap << " more");
            engine().stage().replaceScene(LastScreen::createScene(), kFade);
            game.wait(0.5 + (first + 1) * Harness::kFrame);
            tapOn(game, "BT_Share.png");
            for (int press = 0; press < 3; ++press) {
                game.back();
                game.wait(gap * Harness::kFrame);
                ASSERT_LE(openAlerts(game), 1);
            }
            game.wait(2);
            ASSERT_LE(openAlerts(game), 1);
            letPicturesCome(game);
            game.wait(1);

            // What is open by now depends on the timing: the poster, the back key's alert, or
            // nothing.
            if (openAlerts(game) == 1) {
                ASSERT_FALSE(menuWorks(game));
                tapOn(game, game.findShown("web_close.png") ? "web_close.png" : "BT_close.png");
                game.wait(1.1);
            }
            ASSERT_TRUE(menuWorks(game));
        }
    }
}

}  // namespace
}  // namespace tiffin
