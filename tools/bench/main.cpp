// Plays every dish three times over at full HD with real drawing, and prints what it cost: one
// "name value" a line. Other programs on the machine change the figures, so compare runs with care.
// With --short it plays the first dish once, to see that it runs, and its figures mean little; --size plays
// at another size.

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/graphics/Painter.h"
#include "game/kitchen/BowlStepScreen.h"
#include "game/kitchen/ToolStepScreen.h"
#include "game/stages/Mixer_Common.h"
#include "game/stages/Tap_To_Eat.h"
#include "platform/common/CommandLine.h"
#include "support/Game.h"

namespace tiffin {
namespace {

using Stopwatch = std::chrono::steady_clock;

const Stopwatch::time_point kStarted = Stopwatch::now();

constexpr int kRounds = 3;
constexpr int kShortRounds = 1;
/// Drawing every frame would take too long; every few frames tell the same story.
constexpr int kDrawEvery = 150;
constexpr int kFloorRepeats = 9;
constexpr auto kFrameInPlay = std::chrono::microseconds(16'667);
/// Room for the figures of every frame, kept from the start so that keeping them moves nothing in memory.
constexpr std::size_t kFramesRecorded = 400'000 * kRounds / 3;

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// What all the threads of this process have spent of the processors, which other programs on the machine
/// change far less than the time on the clock.
double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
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
    int dish;
    std::string screen;
    Kind kind;
    bool turning;  ///< while one screen gives way to the next
    bool cooking;
    double onScreen;  ///< seconds on the clock since the screen arrived
    double update;
    double upload;  ///< handing pictures to the driver, between frames or for this one
    double drawing;
    double drawingOnProcessors;

    double total() const { return update + upload + drawing; }
};

/// The game, timed frame by frame. Its drawing is timed to the end of the software rasteriser's work.
class Bench : public Game {
public:
    explicit Bench(PixelSize size) : Game({.size = size, .realDrawing = true}) {
        updates.reserve(kFramesRecorded);
        uploads.reserve(kFramesRecorded);
        frames.reserve(kFramesRecorded / kDrawEvery * 2);
    }

    /// What the figures themselves hold, in megabytes: they grow by the frame, and are not the game's.
    double memoryOfFigures() const {
        return static_cast<double>((updates.size() + uploads.size()) * sizeof(double) +
                                   frames.size() * sizeof(Drawn)) /
               (1 << 20);
    }

    /// Plays dishes, by touches, from the dish selection back to it.
    void playRound(int dishes) {
        for (dish_ = 1; dish_ <= dishes; ++dish_) {
            dishChosen_ = true;
            expect(chooseDish(dish_), "cannot open the dish");
            while (screenName() != "Tap_To_Eat") {
                cookScreen();
                tapNext(shown("BT_Level_Next.png"));
            }
            cookScreen();
            expect(goOn(shown("BT_camera.png")), "cannot take the photo");
            expect(goOn(shown("BT_Home.png")), "cannot go home");
            floors.push_back(measureFloor());
            std::cerr << "dish " << dish_ << " served after " << millisecondsSince(kStarted) / 1000 << " s\n";
        }
    }

    /// One run of drawing and finishing the whole screen.
    double drawAndFinish() {
        const auto start = Stopwatch::now();
        const double processorAtStart = processorMilliseconds();
        engine().draw();
        glFinish();
        lastDrawingOnProcessors_ = processorMilliseconds() - processorAtStart;
        return millisecondsSince(start);
    }

    /// What the cheapest full-screen scene costs: two blended pictures as large as the screen.
    double measureFloor() {
        const TextureId picture = engine().textures().get("scene_bg1.png")->id();
        return measureLayers(picture, picture, floorsOnProcessors);
    }

    /// What two pictures cost over the floor, as the layers of a screen are two pictures and more: the
    /// floor's second layer finds the texels that it samples at hand, where the first layer left them. The
    /// two are measured in turn, so that both meet the machine alike.
    double twoPicturesOverFloor() {
        const TexturePtr first = engine().textures().get("scene_bg1.png");
        const TexturePtr second = engine().textures().get("scene_bg3.png");
        std::vector<double> floor, twoPictures, onProcessors;
        for (int repeat = 0; repeat < kFloorRepeats; ++repeat) {
            floor.push_back(measureLayers(first->id(), first->id(), onProcessors));
            twoPictures.push_back(measureLayers(first->id(), second->id(), onProcessors));
        }
        return percentile(twoPictures, 0.5) / percentile(floor, 0.5);
    }

    std::vector<double> updates, uploads, floors, floorsOnProcessors, screenChanges, firstFramesOfOtherTurns,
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
        frames.push_back({dish_, screenName(), kindOf(scene()), engine().stage().isChangingScene(), cooking_,
                          now() - arrivedAt_, update, upload, drawing, lastDrawingOnProcessors_});
    }

private:
    /// Blends the two pictures over the whole screen, one after the other, a few times over; notes the
    /// processor time of the median run, and gives its time on the clock.
    double measureLayers(TextureId first, TextureId second, std::vector<double>& onProcessors) {
        const auto [width, height] = engine().visibleSize();
        const auto corner = [&](float x, float y) { return Vertex{{x * width, y * height}, {x, y}, {}}; };
        const std::array quad{corner(0, 0), corner(1, 0), corner(1, 1),
                              corner(0, 0), corner(1, 1), corner(0, 1)};
        std::vector<double> times, processorTimes;
        for (int repeat = 0; repeat < kFloorRepeats; ++repeat) {
            const auto start = Stopwatch::now();
            const double processorAtStart = processorMilliseconds();
            Graphics& graphics = engine().graphics();
            graphics.setTarget(TextureId::none);
            graphics.clear(kBlack, std::nullopt);
            for (const TextureId picture : {first, second})
                graphics.drawTriangles({.texture = picture}, quad);
            glFinish();
            times.push_back(millisecondsSince(start));
            processorTimes.push_back(processorMilliseconds() - processorAtStart);
        }
        onProcessors.push_back(percentile(processorTimes, 0.5));
        return percentile(times, 0.5);
    }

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

    int dish_ = 0;
    Stopwatch::time_point frameStart_;
    std::optional<Stopwatch::time_point> nextTapped_;
    const Scene* lastScene_ = nullptr;
    double arrivedAt_ = 0;
    bool wasChanging_ = false;
    int framesSinceDrawn_ = 0;
    bool cooking_ = false;
    double lastDrawingOnProcessors_ = 0;
    bool dishChosen_ = false;
};

/// Fewer frames than this say little of what a screen costs.
constexpr std::size_t kFramesToJudgeAScreen = 6;

/// What frames cost in the middle, over the floor, by one measure of their drawing.
struct Costs {
    double cooking;
    std::array<double, kKindNames.size()> kinds;
    std::array<std::size_t, kKindNames.size()> framesOfKind;
    /// Cooking screens are told apart by their dish, menus by their name alone.
    std::string worstScreen;
    double worst = 0;
};

Costs costsOf(const std::vector<Drawn>& frames, double Drawn::*drawing, double floor) {
    std::vector<double> cooking;
    std::array<std::vector<double>, kKindNames.size()> byKind;
    std::map<std::string, std::vector<double>> byScreen;
    for (const Drawn& frame : frames) {
        if (frame.cooking) cooking.push_back(frame.*drawing);
        if (frame.turning) continue;
        byKind[static_cast<std::size_t>(frame.kind)].push_back(frame.*drawing);
        const std::string dish = frame.kind == Kind::menus ? "" : "dish " + std::to_string(frame.dish) + " ";
        byScreen[dish + frame.screen].push_back(frame.*drawing);
    }
    Costs costs{.cooking = percentile(cooking, 0.5) / floor};
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
        costs.kinds[kind] = percentile(byKind[kind], 0.5) / floor;
        costs.framesOfKind[kind] = byKind[kind].size();
    }
    for (const auto& [screen, drawn] : byScreen) {
        const double median = percentile(drawn, 0.5) / floor;
        if (drawn.size() >= kFramesToJudgeAScreen && median > costs.worst) {
            costs.worstScreen = screen;
            costs.worst = median;
        }
    }
    return costs;
}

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

void run(bool isShort, PixelSize size) {
    Bench bench(size);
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
        memoryAfterRound.push_back(memory("VmRSS") - bench.memoryOfFigures());
        std::cerr << "round " << round << " after " << millisecondsSince(kStarted) / 1000 << " s\n";
    }

    const double floor = percentile(bench.floors, 0.5);
    std::vector<double> totals, notTurning;
    for (const Drawn& frame : bench.frames) {
        totals.push_back(frame.total());
        if (!frame.turning) notTurning.push_back(frame.total());
    }
    const Costs costs = costsOf(bench.frames, &Drawn::drawing, floor);
    print("frame_over_floor", costs.cooking);
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
        print(std::string(kKindNames[kind]) + "_over_floor", costs.kinds[kind]);
        std::cerr << kKindNames[kind] << ": " << costs.framesOfKind[kind] << " frames\n";
    }
    print("worst_screen_over_floor", costs.worst);
    std::cerr << "the worst screen is " << costs.worstScreen << '\n';
    print("frame_median_ms", percentile(totals, 0.5));
    print("frame_p99_ms", percentile(totals, 0.99));
    print("frame_p99_over_median", percentile(totals, 0.99) / percentile(totals, 0.5));
    print("frame_max_ms", percentile(notTurning, 1));
    print("update_p99_ms", percentile(bench.updates, 0.99));
    print("upload_p99_ms", percentile(bench.uploads, 0.99));
    print("screen_change_max_ms", percentile(bench.screenChanges, 1));
    print("first_kitchen_frame_max_ms", percentile(bench.firstKitchenFrames, 1));
    print("peak_rss_mb", memory("VmHWM"));
    print("rss_growth_mb", memoryAfterRound.back() - memoryAfterRound.front());
    std::cerr << "cooking frame median " << costs.cooking * floor << " ms over a floor of " << floor
              << " ms; " << bench.frames.size() << " frames drawn of " << bench.updates.size() << '\n';
    std::cerr << "the first frame of a turn that no Next began took "
              << percentile(bench.firstFramesOfOtherTurns, 1) << " ms at most, of "
              << bench.firstFramesOfOtherTurns.size() << '\n';
    const Costs onProcessors =
        costsOf(bench.frames, &Drawn::drawingOnProcessors, percentile(bench.floorsOnProcessors, 0.5));
    std::cerr << "by processor time, over a floor of " << percentile(bench.floorsOnProcessors, 0.5)
              << " ms: frame " << onProcessors.cooking;
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind)
        std::cerr << ", " << kKindNames[kind] << " " << onProcessors.kinds[kind];
    std::cerr << ", worst screen " << onProcessors.worst << " on " << onProcessors.worstScreen << '\n';
    std::vector<double> uploading;
    std::ranges::copy_if(bench.uploads, std::back_inserter(uploading),
                         [](double upload) { return upload > 0; });
    std::cerr << uploading.size() << " frames handed pictures to the driver: " << percentile(uploading, 0.5)
              << " ms in the middle, " << percentile(uploading, 0.99) << " ms at the 99th percentile, "
              << percentile(uploading, 1) << " ms at most\n";
    describeSlowest(bench.frames);
    // Last, so that the second picture's memory counts in no figure.
    std::cerr << "two different pictures cost " << bench.twoPicturesOverFloor() << " times the floor\n";
}

}  // namespace
}  // namespace tiffin

int main(int argc, char** argv) try {
    bool isShort = false;
    bool wantsHelp = false;
    tiffin::PixelSize size{1920, 1080};
    const std::vector<tiffin::Option> options{
        {"--short", "", "play the first dish once", [&](auto) { isShort = true; }},
        {"--size", "WxH", "size of the picture (default: 1920x1080)",
         [&](auto text) { size = tiffin::parseSize(text); }},
        {"--help", "", "show this text", [&](auto) { wantsHelp = true; }},
    };
    tiffin::applyOptions(options, {argv + 1, argv + argc});
    if (wantsHelp) {
        std::cout << "Usage: bench [OPTION]...\n\n" << tiffin::describe(options);
        return 0;
    }
    tiffin::run(isShort, size);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
