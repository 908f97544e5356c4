// Plays the real program in a virtual X server, with a real mouse and a real Escape key.
#ifdef TIFFIN_XLIB

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ScopedVariable.h"
#include "Spawned.h"
#include "engine/storage/Files.h"
#include "platform/common/SdlImageCodec.h"
#include "support/TemporaryFolder.h"

// Xlib makes macros of words such as None and Bool, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tiffin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How long any one thing may take on a busy machine.
constexpr auto kPatience = 60s;
/// How long a touch may go unanswered before it is tried again: the thing may not have been offered yet.
constexpr auto kRetryAfter = 4s;

/// A point of the picture, in pixels from the top left of a 1024 × 768 window.
struct Spot {
    int x, y;
};

/// The colour that a screen shows at one spot, once it is there.
struct Look {
    const char* what;
    Spot spot;
    int red, green, blue;
    /// How long it must be seen without a break, for what may just be passing by.
    std::chrono::milliseconds steadyFor{0};
};

// Colours as the screens draw them. When a picture changes, take them again from a shot by build/replay.

// The start screen.
constexpr Spot kPlay{497, 424};
constexpr Spot kMusicButton{965, 100};
constexpr Spot kYes{432, 448};
constexpr Spot kNo{602, 448};
constexpr Look kStartScreen{"the play button", {452, 406}, 97, 196, 69};
constexpr Look kMusicOff{"the music button, crossed out", {938, 89}, 135, 148, 175};
constexpr Look kQuitAlert{"the quit alert", {339, 263}, 255, 236, 194};

// The street.
constexpr Spot kChholeBhatureStall{300, 300};
constexpr Look kStreet{"the street's Home button", {42, 68}, 49, 150, 239};
// On the first visit the street sweeps by; a click lands on the stall only once it is back.
constexpr Look kStallInPlace{"the chhole bhature stall's sign", {209, 184}, 221, 109, 105, 1s};

// The first screen of chhole bhature.
constexpr Spot kKnob{230, 583};
constexpr Spot kJug{685, 170};
constexpr Spot kPan{290, 360};
constexpr Spot kCloseAlert{708, 248};
constexpr Spot kDishes{432, 448};
constexpr Look kEmptyPan{"the empty pan", {181, 313}, 86, 87, 97};
constexpr Look kStoveLit{"the knob at ON", {211, 586}, 12, 82, 87};
constexpr Look kJugInPlace{"the water jug", {685, 164}, 104, 201, 248};
constexpr Look kWaterInPan{"the water in the pan", {157, 362}, 86, 152, 190};
constexpr Look kLeaveAlert{"the alert that offers the dishes", {500, 530}, 17, 134, 136};

/// An X server of its own, on a display that nobody else uses, drawn in memory.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& folder) {
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        fcntl(pipe[1], F_SETFD, 0);  // for the server, which writes its display's number to it
        server_ = std::make_unique<Spawned>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                     "1280x1024x24", "-nolisten", "tcp"},
            folder / "server.out", folder / "server.errors");
        close(pipe[1]);

        std::string number;
        pollfd reader{.fd = pipe[0], .events = POLLIN};
        char c = 0;
        while (poll(&reader, 1, std::chrono::milliseconds(kPatience).count()) == 1 &&
               read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipe[0]);
        if (number.empty()) throw std::runtime_error("the X server did not start");
        name_ = ":" + number;
        display_ = XOpenDisplay(name_.c_str());
        if (!display_) throw std::runtime_error("cannot reach the X server on " + name_);
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window may go at any moment
    }
    ~VirtualDisplay() {
        if (display_) XCloseDisplay(display_);
    }

    const std::string& name() const { return name_; }
    Display* handle() const { return display_; }

    /// The top-level window with this title, or 0.
    ::Window findWindow(const std::string& title) const {
        ::Window root, parent, *children = nullptr;
        unsigned count = 0;
        ::Window found = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            // Read as bytes: a title may be held as UTF-8, which XFetchName passes over.
            XTextProperty name{};
            if (XGetWMName(display_, children[i], &name) && name.value) {
                if (title == std::string_view(reinterpret_cast<const char*>(name.value), name.nitems))
                    found = children[i];
                XFree(name.value);
            }
        }
        XFree(children);
        return found;
    }

private:
    std::unique_ptr<Spawned> server_;
    std::string name_;
    Display* display_ = nullptr;
};

bool programExists(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null").c_str()) == 0;
}

struct RealMouse : testing::Test {
    void SetUp() override {
        for (const char* program : {"Xvfb", "xdotool"}) {
            if (!programExists(program)) GTEST_SKIP() << program << " is not installed";
        }
        x = std::make_unique<VirtualDisplay>(home.path());
        display.emplace("DISPLAY", x->name());
    }

    /// Starts the game and waits for its window.
    void launch(const std::string& program = TIFFIN_BUILD_FOLDER "/tiffin-time") {
        game = std::make_unique<Spawned>(
            std::vector<std::string>{program, "--size", "1024x768", "--data-dir", data}, home.path() / "out",
            home.path() / "errors");
        const auto deadline = Clock::now() + kPatience;
        while (!(window = x->findWindow("Tiffin Time")) && !game->status() && Clock::now() < deadline)
            std::this_thread::sleep_for(100ms);
        ASSERT_NE(window, 0u) << errors();
    }

    std::string errors() { return readFile(home.path() / "errors").value_or(""); }
    std::string savedSettings() { return readFile(data + "/settings.json").value_or(""); }

    /// Where a spot of the 1024 × 768 picture is in the window now: a resized window scales it, with bars.
    Spot inWindow(Spot spot) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(x->handle(), window, &attributes);
        const float scale = std::min(attributes.width / 1024.f, attributes.height / 768.f);
        return {static_cast<int>(std::round((attributes.width - 1024 * scale) / 2 + spot.x * scale)),
                static_cast<int>(std::round((attributes.height - 768 * scale) / 2 + spot.y * scale))};
    }

    /// What the window shows in a rectangle, from its top left; nothing if it cannot be read.
    Image capture(int left, int top, int width, int height) {
        const auto destroy = [](XImage* image) { XDestroyImage(image); };
        const std::unique_ptr<XImage, decltype(destroy)> image(
            XGetImage(x->handle(), window, left, top, width, height, AllPlanes, ZPixmap), destroy);
        if (!image) return {};
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            return static_cast<std::uint8_t>((pixel & mask) / (mask & -mask));
        };
        Image captured{{width, height}, {}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned long pixel = XGetPixel(image.get(), x, y);
                captured.pixels.push_back({channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                           channel(pixel, image->blue_mask)});
            }
        }
        return captured;
    }

    /// The mean colour of the nine pixels round a point of the window.
    std::array<int, 3> colourAt(Spot point) {
        std::array<int, 3> sum{};
        for (const Colour colour : capture(point.x - 1, point.y - 1, 3, 3).pixels) {
            sum[0] += colour.r;
            sum[1] += colour.g;
            sum[2] += colour.b;
        }
        for (int& value : sum) value /= 9;
        return sum;
    }

    /// Keeps a picture of the whole window where it outlives the test, and says where.
    std::string keepPicture() {
        XWindowAttributes attributes{};
        XGetWindowAttributes(x->handle(), window, &attributes);
        const std::filesystem::path file =
            std::filesystem::path(TIFFIN_BUILD_FOLDER) / "Testing" /
            (testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".png"));
        const auto png = SdlImageCodec().encodePng(capture(0, 0, attributes.width, attributes.height));
        return png && writeFileWhole(file, *png) ? "; the window is in " + file.string() : "";
    }

    bool shows(const Look& look) {
        const auto [red, green, blue] = colourAt(inWindow(look.spot));
        constexpr int kLeeway = 30;
        return std::abs(red - look.red) < kLeeway && std::abs(green - look.green) < kLeeway &&
               std::abs(blue - look.blue) < kLeeway;
    }

    /// Whether the look is seen, for long enough, before `patience` runs out or the game ends.
    bool appears(const Look& look, Clock::duration patience) {
        const auto deadline = Clock::now() + patience;
        for (auto unseen = Clock::now(); Clock::now() < deadline && !game->status();
             std::this_thread::sleep_for(50ms)) {
            if (!shows(look)) {
                unseen = Clock::now();
            } else if (Clock::now() - unseen >= look.steadyFor) {
                return true;
            }
        }
        return false;
    }

    testing::AssertionResult waitFor(const Look& look) {
        if (appears(look, kPatience)) return testing::AssertionSuccess();
        if (game->status()) return testing::AssertionFailure() << "the game ended early:\n" << errors();
        const auto [red, green, blue] = colourAt(inWindow(look.spot));
        return testing::AssertionFailure()
               << "no " << look.what << ": at " << look.spot.x << ", " << look.spot.y << " the window shows "
               << red << ' ' << green << ' ' << blue << keepPicture();
    }

    /// Runs xdotool with these commands, after which the mouse is over the window.
    void xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0) << commands;
    }

    std::string moveTo(Spot spot) {
        const Spot point = inWindow(spot);
        return "mousemove --window " + std::to_string(window) + ' ' + std::to_string(point.x) + ' ' +
               std::to_string(point.y) + ' ';
    }

    /// Does `act` until `after` shows. It is done again only while `before` still shows: the game may not
    /// have been ready for it, and once the screen has changed, doing it again could do something else.
    testing::AssertionResult step(const Look& before, const std::function<void()>& act, const Look& after) {
        if (auto ready = waitFor(before); !ready) return ready;
        const auto deadline = Clock::now() + kPatience;
        do {
            act();
            if (appears(after, kRetryAfter)) return testing::AssertionSuccess();
        } while (shows(before) && Clock::now() < deadline && !game->status());
        return waitFor(after);
    }

    std::function<void()> click(Spot spot) {
        return [this, spot] { xdotool(moveTo(spot) + "click 1"); };
    }

    /// Drags in small steps, and holds the button down for a moment at the end.
    std::function<void()> drag(Spot from, Spot to) {
        return [this, from, to] {
            std::string commands = moveTo(from) + "mousedown 1 ";
            for (int step = 1; step <= 10; ++step) {
                commands += "sleep 0.05 " + moveTo({from.x + (to.x - from.x) * step / 10,
                                                    from.y + (to.y - from.y) * step / 10});
            }
            xdotool(commands + "sleep 1 mouseup 1");
        };
    }

    const std::function<void()> escape = [this] { xdotool("key Escape"); };

    TemporaryFolder home;
    ScopedVariable homeVariable{"HOME", home.path()};
    ScopedVariable video{"SDL_VIDEODRIVER", "x11"};
    ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
    std::optional<ScopedVariable> display;
    std::unique_ptr<VirtualDisplay> x;
    std::string data = home.path() / "data";
    std::unique_ptr<Spawned> game;
    ::Window window = 0;
};

TEST_F(RealMouse, CooksPoursGoesBackAndQuits) {
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_TRUE(step(kStartScreen, click(kPlay), kStreet));
    EXPECT_THAT(savedSettings(), testing::HasSubstr(R"("FisttimeScroll": true)"));

    ASSERT_TRUE(step(kStallInPlace, click(kChholeBhatureStall), kEmptyPan));
    ASSERT_TRUE(step(kEmptyPan, click(kKnob), kStoveLit));
    ASSERT_TRUE(step(kJugInPlace, drag(kJug, kPan), kWaterInPan));

    // Escape asks whether to leave: the first time the child stays, the second time goes back to the street.
    ASSERT_TRUE(step(kWaterInPan, escape, kLeaveAlert));
    ASSERT_TRUE(step(kLeaveAlert, click(kCloseAlert), kWaterInPan));
    ASSERT_TRUE(step(kWaterInPan, escape, kLeaveAlert));
    ASSERT_TRUE(step(kLeaveAlert, click(kDishes), kStreet));
    ASSERT_TRUE(step(kStreet, escape, kStartScreen));

    // Wider than 4:3 now: the picture is scaled, with bars at the sides, and the mouse still lands true.
    xdotool("windowsize --sync " + std::to_string(window) + " 1280 720");
    ASSERT_TRUE(waitFor(kStartScreen));
    EXPECT_EQ(colourAt({40, 360}), (std::array<int, 3>{0, 0, 0})) << "a bar";
    click(kMusicButton)();  // once only: twice would turn it on again
    ASSERT_TRUE(waitFor(kMusicOff));

    ASSERT_TRUE(step(kStartScreen, escape, kQuitAlert));
    ASSERT_TRUE(step(kQuitAlert, click(kNo), kStartScreen));
    ASSERT_TRUE(step(kStartScreen, escape, kQuitAlert));
    click(kYes)();
    EXPECT_EQ(game->waitForExit(kPatience), 0);
    EXPECT_THAT(errors(), testing::Not(testing::HasSubstr("tiffin-time:"))) << "no problem was reported";
    EXPECT_THAT(savedSettings(), testing::HasSubstr(R"("isSound": false)")) << "saved on the way out";
}

TEST_F(RealMouse, TheInstalledGameDrawsItsStartScreenAndEndsWhenAsked) {
    const std::string prefix = home.path() / "usr";
    const std::string install = "'" TIFFIN_CMAKE "' --install '" TIFFIN_BUILD_FOLDER "' --prefix " + prefix;
    ASSERT_EQ(std::system((install + " >/dev/null").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(launch(prefix + "/bin/tiffin-time"));
    ASSERT_TRUE(waitFor(kStartScreen));
    kill(game->pid(), SIGTERM);
    EXPECT_EQ(game->waitForExit(kPatience), 0);
    EXPECT_THAT(errors(), testing::Not(testing::HasSubstr("tiffin-time:")));
}

// Started from a menu, the game has nowhere else to say why it cannot start.
TEST_F(RealMouse, AFailureToStartIsShownInABoxAsWell) {
    const std::string alone = home.path() / "tiffin-time";
    std::filesystem::copy_file(TIFFIN_BUILD_FOLDER "/tiffin-time", alone);
    const struct {
        std::vector<std::string> command;
        int status;
        const char* complaint;
    } cases[] = {
        {{TIFFIN_BUILD_FOLDER "/tiffin-time", "--size", "0x0"}, 2, "tiffin-time: \"0x0\" is not a size"},
        {{alone}, 1, "tiffin-time: no assets"},
    };
    for (const auto& [command, status, complaint] : cases) {
        SCOPED_TRACE(complaint);
        game = std::make_unique<Spawned>(command, home.path() / "out", home.path() / "errors");
        const auto deadline = Clock::now() + kPatience;
        while (!(window = x->findWindow("Tiffin Time")) && !game->status() && Clock::now() < deadline)
            std::this_thread::sleep_for(100ms);
        ASSERT_NE(window, 0u) << "no box (it needs X's core fonts): " << errors();
        EXPECT_THAT(errors(), testing::StartsWith(complaint));
        std::this_thread::sleep_for(500ms);
        EXPECT_FALSE(game->status()) << "the box waits for the player";

        xdotool("windowfocus --sync " + std::to_string(window) + " key Return");
        EXPECT_EQ(game->waitForExit(kPatience), status);
    }
    EXPECT_FALSE(std::filesystem::exists(home.path() / ".local")) << "nothing was saved";
}

}  // namespace
}  // namespace tiffin

#endif
