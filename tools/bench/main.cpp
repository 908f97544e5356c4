// Plays every dish three times over at full HD with real drawing, and prints what it cost: one
// "name value" a line. Other programs on the machine change the figures, so compare runs with care.
// With --short it plays the first dish once, to see that it runs, and its figures mean little.

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/graphics/Painter.h"
#include "game/kitchen/BowlStepScreen.h"
#include "game/kitchen/ToolStepScreen.h"
#include "game/stages/Mixer_Common.h"
#include "game/stages/Tap_To_Eat.h"
#include "support/Game.h"

namespace tiffin {
namespace {

using Stopwatch = std::chrono::steady_clock;

const Stopwatch::time_point kStarted = Stopwatch::now();

constexpr PixelSize kScreen{1920, 1080};
constexpr int kRounds = 3;
constexpr int kShortRounds = 1;
/// Drawing every frame would take too long; every few frames tell the same story.
constexpr int kDrawEvery = 150;
constexpr int kFloorRepeats = 9;
constexpr auto kFrameInPlay = std::chrono::microseconds(16'667);

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// The point below which `share` of the figures lie.
double percentile(std::vector<double> figures, double share) {
    if (figures.empty()) return 0;
    const auto at =
        figures.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(figures.size() - 1));
    std::ranges::nth_element(figures, at);
    return *at;
}

/// In megabytes, from the kernel's account of this process: "VmRSS" now, or "VmHWM" at its peak.
double memory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// Screens of one kind are made of the same things, so they should cost about the same to draw.
enum class Kind { bowlStep, toolStep, mixer, tapToEat, menus };
constexpr std::array<std::string_view, 5> kKindNames{"bowl_step", "tool_step", "mixer", "tap_to_eat",
                                                     "menus"};

Kind kindOf(const Scene& scene) {
    const Node* layer = scene.children().empty() ? nullptr : scene.children().front().get();
    if (dynamic_cast<const Mixer_Common*>(layer)) return Kind::mixer;
    if (dynamic_cast<const Tap_To_Eat*>(layer)) return Kind::tapToEat;
    if (dynamic_cast<const BowlStepScreen*>(layer)) return Kind::bowlStep;
    if (dynamic_cast<const ToolStepScreen*>(layer)) return Kind::toolStep;
    return Kind::menus;
}

/// One frame that was drawn and timed.
struct Drawn {
    std::string screen;
    Kind kind;
    bool turning;     ///< while one screen gives way to the next
    double onScreen;  ///< seconds on the clock since the screen arrived
    double update;
    double upload;  ///< handing pictures to the driver, between frames or for this one
    double drawing;

    double total() const { return update + upload + drawing; }
};

/// The game, timed frame by frame. Its drawing is timed to the end of the software rasteriser's work.
class Bench : public Game {
public:
    Bench() : Game({.size = kScreen, .realDrawing = true}) {}

    /// Plays dishes, by touches, from the dish selection back to it.
    void playRound(int dishes) {
        for (int dish = 1; dish <= dishes; ++dish) {
            dishChosen_ = true;
            expect(chooseDish(dish), "cannot open the dish");
            while (screenName() != "Tap_To_Eat") {
                cookScreen();
                tapNext(shown("BT_Level_Next.png"));
            }
            cookScreen();
            expect(goOn(shown("BT_camera.png")), "cannot take the photo");
            expect(goOn(shown("BT_Home.png")), "cannot go home");
            floors.push_back(measureFloor());
            std::cerr << "dish " << dish << " served after " << millisecondsSince(kStarted) / 1000 << " s\n";
        }
    }

    /// One run of drawing and finishing the whole screen.
    double drawAndFinish() {
        const auto start = Stopwatch::now();
        engine().draw();
        glFinish();
        return millisecondsSince(start);
    }

    /// What the cheapest full-screen scene costs: two blended pictures as large as the screen.
    double measureFloor() {
        Texture& picture = *engine().textures().get("scene_bg1.png");
        const auto [width, height] = engine().visibleSize();
        const auto corner = [&](float x, float y) { return Vertex{{x * width, y * height}, {x, y}, {}}; };
        const std::array quad{corner(0, 0), corner(1, 0), corner(1, 1),
                              corner(0, 0), corner(1, 1), corner(0, 1)};
        std::vector<double> times;
        for (int repeat = 0; repeat < kFloorRepeats; ++repeat) {
            const auto start = Stopwatch::now();
            Graphics& graphics = engine().graphics();
            graphics.setTarget(TextureId::none);
            graphics.clear(kBlack, std::nullopt);
            for (int layer = 0; layer < 2; ++layer) graphics.drawTriangles({.texture = picture.id()}, quad);
            glFinish();
            times.push_back(millisecondsSince(start));
        }
        return percentile(times, 0.5);
    }

    std::vector<double> updates, uploads, cookingFrames, floors, screenChanges, firstFramesOfOtherTurns,
        firstKitchenFrames;
    std::vector<Drawn> frames;

protected:
    // Pictures are decoded in the background from the moment they are asked for. In play a frame lasts at
    // least a sixtieth of a second, and the decoding gets that far ahead; so it does here.
    void beforeFrame() override {
        engine().pictures().waitUntilIdle(frameStart_ + kFrameInPlay);
        timeOnDevice();  // what was handed over outside a frame, as the floor was measured, counts for none
        frameStart_ = Stopwatch::now();
    }

    void afterFrame() override {
        double upload = timeOnDevice();
        const double update = millisecondsSince(frameStart_) - upload;
        updates.push_back(update);
        Game::afterFrame();
        if (std::exchange(lastScene_, &scene()) != &scene()) arrivedAt_ = now();
        const bool changing = engine().stage().isChangingScene();
        const bool turnBegins = changing && !wasChanging_;
        wasChanging_ = changing;
        if (!turnBegins && ++framesSinceDrawn_ < kDrawEvery) return noteUpload(upload);

        double drawing = drawAndFinish();
        const double uploadForThisFrame = timeOnDevice();
        drawing -= uploadForThisFrame;
        noteUpload(upload += uploadForThisFrame);
        // The first frame of a turn, which paints the still of the screen that goes, is timed on its own
        // and left out of the sample of ordinary frames, whatever began the turn.
        if (turnBegins) {
            if (nextTapped_) {
                screenChanges.push_back(millisecondsSince(*std::exchange(nextTapped_, {})));
            } else {
                firstFramesOfOtherTurns.push_back(upload + drawing);
                if (std::exchange(dishChosen_, false)) firstKitchenFrames.push_back(upload + drawing);
            }
            return;
        }
        framesSinceDrawn_ = 0;
        frames.push_back({screenName(), kindOf(scene()), engine().stage().isChangingScene(),
                          now() - arrivedAt_, update, upload, drawing});
        if (cooking_) cookingFrames.push_back(drawing);
    }

private:
    static double timeOnDevice() {
        return std::chrono::duration<double, std::milli>(engine().pictures().takeTimeOnDevice()).count();
    }

    void noteUpload(double upload) { uploads.push_back(upload); }

    static void expect(bool success, std::string_view problem) {
        if (!success) throw std::runtime_error(std::string(problem));
    }

    void cookScreen() {
        cooking_ = true;
        const bool finished = cook();
        cooking_ = false;
        expect(finished, "cannot finish " + screenName());
    }

    /// A tap is a touch and a release; the button goes off when it is released.
    void tapNext(const Node& button) {
        const Scene* before = &scene();
        down(middleOf(button));
        nextTapped_ = Stopwatch::now();
        up();
        expect(waitUntil([&] { return &scene() != before; }, 3), "Next leads nowhere");
        arrive();
    }

    Stopwatch::time_point frameStart_;
    std::optional<Stopwatch::time_point> nextTapped_;
    const Scene* lastScene_ = nullptr;
    double arrivedAt_ = 0;
    bool wasChanging_ = false;
    int framesSinceDrawn_ = 0;
    bool cooking_ = false;
    bool dishChosen_ = false;
};

void print(std::string_view name, double value) {
    std::printf("%s %.*f\n", std::string(name).c_str(), value < 10 ? 2 : 1, value);
}

/// Says on the error stream what the slowest frames were doing, to find what makes them slow.
void describeSlowest(std::vector<Drawn> frames) {
    std::vector<double> turning;
    for (const Drawn& frame : frames) {
        if (frame.turning) turning.push_back(frame.total());
    }
    std::cerr << turning.size() << " frames drawn while the screen changed, " << percentile(turning, 0.5)
              << " ms in the middle\n";
    std::ranges::sort(frames, std::greater{}, &Drawn::total);
    frames.resize(std::min(frames.size(), frames.size() / 100 + 1));
    std::cerr << "the slowest 1 % of frames drawn:\n";
    for (const Drawn& frame : frames) {
        std::cerr << "  " << frame.total() << " ms (update " << frame.update << ", upload " << frame.upload
                  << ") on " << frame.screen << " " << (frame.turning ? "turning in, " : "") << frame.onScreen
                  << " s after it came\n";
    }
}

void run(bool isShort) {
    Bench bench;
    bench.frame(0);
    bench.drawAndFinish();
    print("launch_ms", millisecondsSince(kStarted));
    std::cerr << "drawn by " << glGetString(GL_RENDERER) << '\n';

    bench.wait(4);
    if (!bench.goOn(bench.shown("play.png"))) throw std::runtime_error("cannot start");
    std::vector<double> memoryAfterRound;
    const int rounds = isShort ? kShortRounds : kRounds;
    for (int round = 1; round <= rounds; ++round) {
        bench.playRound(isShort ? 1 : kDishCount);
        memoryAfterRound.push_back(memory("VmRSS"));
        std::cerr << "round " << round << " after " << millisecondsSince(kStarted) / 1000 << " s\n";
    }

    const double floor = percentile(bench.floors, 0.5);
    std::vector<double> totals, notTurning;
    std::array<std::vector<double>, kKindNames.size()> byKind;
    for (const Drawn& frame : bench.frames) {
        totals.push_back(frame.total());
        if (frame.turning) continue;
        notTurning.push_back(frame.total());
        byKind[static_cast<std::size_t>(frame.kind)].push_back(frame.drawing);
    }
    print("frame_over_floor", percentile(bench.cookingFrames, 0.5) / floor);
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
        print(std::string(kKindNames[kind]) + "_over_floor", percentile(byKind[kind], 0.5) / floor);
        std::cerr << kKindNames[kind] << ": " << byKind[kind].size() << " frames\n";
    }
    print("frame_p99_ms", percentile(totals, 0.99));
    print("frame_p99_over_median", percentile(totals, 0.99) / percentile(totals, 0.5));
    print("frame_max_ms", percentile(notTurning, 1));
    print("update_p99_ms", percentile(bench.updates, 0.99));
    print("upload_p99_ms", percentile(bench.uploads, 0.99));
    print("screen_change_max_ms", percentile(bench.screenChanges, 1));
    print("first_kitchen_frame_max_ms", percentile(bench.firstKitchenFrames, 1));
    print("peak_rss_mb", memory("VmHWM"));
    print("rss_growth_mb", memoryAfterRound.back() - memoryAfterRound.front());
    std::cerr << "cooking frame median " << percentile(bench.cookingFrames, 0.5) << " ms over a floor of "
              << floor << " ms; " << bench.frames.size() << " frames drawn of " << bench.updates.size()
              << '\n';
    std::cerr << "the first frame of a turn that no Next began took "
              << percentile(bench.firstFramesOfOtherTurns, 1) << " ms at most, of "
              << bench.firstFramesOfOtherTurns.size() << '\n';
    std::vector<double> uploading;
    std::ranges::copy_if(bench.uploads, std::back_inserter(uploading),
                         [](double upload) { return upload > 0; });
    std::cerr << uploading.size() << " frames handed pictures to the driver: " << percentile(uploading, 0.5)
              << " ms in the middle, " << percentile(uploading, 0.99) << " ms at the 99th percentile, "
              << percentile(uploading, 1) << " ms at most\n";
    describeSlowest(bench.frames);
}

}  // namespace
}  // namespace tiffin

int main(int argc, char** argv) try {
    tiffin::run(argc > 1 && std::string_view(argv[1]) == "--short");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
