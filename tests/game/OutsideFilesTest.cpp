#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/storage/Files.h"
#include "game/menus/LastScreen.h"
#include "game/menus/MenuTest.h"
#include "support/HostilePictures.h"

// What a careless machine or a hostile host may leave in the data folder, where the game reads it.

namespace tiffin {
namespace {

using std::filesystem::path;

/// While it lasts, this thread obeys the files' permissions even as root, as every player does.
class ObeyingPermissions {
public:
    ObeyingPermissions() {
        syscall(SYS_capget, &header_, before_);
        __user_cap_data_struct bound[2] = {before_[0], before_[1]};
        bound[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header_, bound);
    }
    ~ObeyingPermissions() { syscall(SYS_capset, &header_, before_); }
    ObeyingPermissions(const ObeyingPermissions&) = delete;
    ObeyingPermissions& operator=(const ObeyingPermissions&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before_[2]{};
};

/// Should the game wait on a pipe after all, this lets it go after a while, so that the test fails rather
/// than hangs.
class Unsticking {
public:
    explicit Unsticking(path place)
        : thread_([place = std::move(place)](std::stop_token stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              if (std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(10),
                                                         [] { return false; }))
                  return;
              if (!stop.stop_requested()) close(open(place.c_str(), O_WRONLY | O_NONBLOCK));
          }) {}

private:
    std::jthread thread_;
};

/// What lies at a place: its kind, and what it holds.
std::string whatLiesAt(const path& place) {
    const auto status = std::filesystem::symlink_status(place);
    if (std::filesystem::is_symlink(status))
        return "a link to " + std::filesystem::read_symlink(place).string();
    if (std::filesystem::is_fifo(status)) return "a pipe";
    if (std::filesystem::is_directory(status))
        return "a folder of " + std::to_string(std::distance(std::filesystem::directory_iterator(place), {}));
    if (!std::filesystem::is_regular_file(status)) return "nothing";
    std::ifstream file(place, std::ios::binary);
    return "a file of " + std::string(std::istreambuf_iterator<char>(file), {});
}

enum class Planted { beforeLaunch, beforeThePhotoScreen };

struct OutsideFile {
    const char* what;
    const char* name;  ///< in the data folder
    Planted when;
    std::function<void(const path&)> plant;
    std::string said;  ///< what the game reports, after the file's path or by its name
};

void bytes(const path& place, const std::string& bytes) {
    ASSERT_TRUE(writeFileWhole(place, bytes));
}

void aPipe(const path& place) {
    std::filesystem::remove(place);
    ASSERT_EQ(mkfifo(place.c_str(), 0600), 0);
}

struct Played {
    double seconds;
    std::vector<std::string> said;
    std::string planted;  ///< what lay in the file's place once it was planted ...
    std::string left;     ///< ... and once the game had ended
};

/// Launches the game, with the file in its place, and plays the photo screen with a poster announced.
Played play(const path& data, const OutsideFile* file) {
    const path place = data / (file ? file->name : "nothing");
    Played played;
    auto start = std::chrono::steady_clock::now();
    // Planting is not the game's time.
    const auto plant = [&](Planted when) {
        if (!file || file->when != when) return;
        const auto before = std::chrono::steady_clock::now();
        file->plant(place);
        played.planted = whatLiesAt(place);
        start += std::chrono::steady_clock::now() - before;
    };
    const auto hear = [&](const Game& game) {
        for (const char* kind : {"problem", "missing"})
            for (const std::string& detail : game.events.details(kind)) played.said.push_back(detail);
    };
    {
        plant(Planted::beforeLaunch);
        const Unsticking unsticking(place);
        std::optional<ObeyingPermissions> obeying(std::in_place);
        Game game({.dataFolder = data});
        obeying.reset();
        hear(game);
        EXPECT_EQ(settings().getInt("WhichLevel"), 1) << "the defaults";

        takeGreenPhoto();
        announcePoster(1);
        plant(Planted::beforeThePhotoScreen);
        cutTo(game, LastScreen::createScene);
        game.wait(3);
        letPicturesCome(game);
        game.screenshot();  // which draws the photo, or finds that it cannot
        EXPECT_EQ(openAlerts(game), 0) << "the alert goes on without a poster that cannot be shown";
        hear(game);
    }
    played.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    played.left = whatLiesAt(place);
    return played;
}

// None of them may keep the game waiting, nor cost the player anything that a file held.
TEST(OutsideFiles, StallNothingAndAreLeftAsTheyAre) {
    const std::string settings = R"({"WhichLevel": 7, "isFirstTime": true, "isSound": false})";
    const OutsideFile cases[] = {
        {"settings that cannot be read", "settings.json", Planted::beforeLaunch,
         [&](const path& place) {
             bytes(place, settings);
             std::filesystem::permissions(place, std::filesystem::perms::none);
         },
         "cannot be read: Permission denied"},
        {"a pipe for settings", "settings.json", Planted::beforeLaunch, aPipe, "is a pipe, not a file"},
        {"a folder for settings", "settings.json", Planted::beforeLaunch,
         [&](const path& place) { bytes(place / "settings.json", settings); }, "is a folder, not a file"},
        {"a device for settings", "settings.json", Planted::beforeLaunch,
         [](const path& place) { std::filesystem::create_symlink("/dev/zero", place); },
         "is a device, not a file"},
        {"settings far too long", "settings.json", Planted::beforeLaunch,
         [&](const path& place) { bytes(place, settings + std::string(2 << 20, ' ')); }, "bytes long"},
        {"a poster of a thousand empty scans", "webPoster1.png", Planted::beforeThePhotoScreen,
         [](const path& place) {
             bytes(place, jpegOfEmptyScans({8192, 8192}, 1000));
         },
         "webPoster1.png"},
        {"a pipe for a poster", "webPoster1.png", Planted::beforeThePhotoScreen, aPipe, "webPoster1.png"},
        {"a photo of a thousand empty scans", kPhotoFile, Planted::beforeThePhotoScreen,
         [](const path& place) {
             bytes(place, jpegOfEmptyScans({8192, 8192}, 1000));
         },
         kPhotoFile},
    };

    const double clean = [] {
        const TemporaryFolder data;
        return play(data.path(), nullptr).seconds;
    }();
    for (const OutsideFile& file : cases) {
        SCOPED_TRACE(file.what);
        const TemporaryFolder data;
        const Played played = play(data.path(), &file);
        EXPECT_LT(played.seconds, clean + 2) << "a clean game took " << clean << " s";
        const std::string place =
            file.when == Planted::beforeLaunch ? (data.path() / file.name).string() : "";
        EXPECT_THAT(played.said, testing::Contains(testing::AllOf(testing::StartsWith(place),
                                                                  testing::HasSubstr(file.said))));
        EXPECT_EQ(played.left.substr(0, 100), played.planted.substr(0, 100));
        EXPECT_TRUE(played.left == played.planted) << "byte for byte";
    }
}

}  // namespace
}  // namespace tiffin
