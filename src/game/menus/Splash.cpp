/*
 * Adds the animated title and food of the start screen. Everything is timed from the moment it is
 * added: plates jump in, the title grows, its letters pop up one by one, and then a repeating wave
 * runs through them. The repeats go through `every`, which fills each period with a rest, so that
 * parts with different moves stay in step. The constants and delays depend on each other, and
 * changing one can break the order.
 */
#include "game/menus/Splash.h"

#include <array>

#include "engine/Engine.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"

namespace tiffin {
namespace {

struct Letter {
    const char* picture;
    Vec2 position;
};

constexpr std::array<Letter, 9> kLetters{{
    {"title1.png", {127, 171}},
    {"title2.png", {192, 173}},
    {"title3.png", {286, 193}},
    {"title4.png", {364, 192}},
    {"title5.png", {424, 177}},
    {"title6.png", {515, 170}},
    {"title7.png", {213, 90}},
    {"title8.png", {554, 92}},
    {"title9.png", {586, 87}},
}};
constexpr int kLettersInTopRow = 6;

// Must equal the title's own delay and growth in `addSplashTitle`, 2 + 0.5, since the letters
// start from it.
constexpr float kTitleGrown = 2.5f;
constexpr float kSecondsPerPop = 0.2f;
// Nine letters at 0.2 seconds each end at 4.3, when the first wave begins.
constexpr float kFirstWave = kTitleGrown + kLetters.size() * kSecondsPerPop;
constexpr float kWavePeriod = 3.7f;

/// Does `move` after `first` seconds, and again every `period`.
Action every(float period, float first, Action move) {
    // The rest makes up the period: a hop of 0.5 in 3.7 leaves 3.2. A move must not outlast its
    // period, and its duration has to be read before it is moved away.
    const auto rest = static_cast<float>(period - move->duration());
    return sequence(delay(first), forever(std::move(move), delay(rest)));
}

Action hopOn(Vec2 spot, float height) {
    return jumpTo(0.5f, spot, height);
}

/// The top row hops one letter at a time; then the two words below pulse and the last sign leaps.
Action partInWave(int letter) {
    const auto at = [](float seconds, Action move) {
        return every(kWavePeriod, kFirstWave + seconds, std::move(move));
    };
    const Vec2 spot = kLetters[letter].position;
    // Letters 0 to 5 give negative numbers and fall to the default, hopping at 0, 0.5 and so on to
    // 2.5. The sixth lands at 3, when the first word pulses, and the leap from 3.2 ends at 3.7,
    // just as the next wave starts.
    switch (letter - kLettersInTopRow) {
        case 0: return at(3, pulse(0.1f, 1.1f, 1));
        case 1: return at(3.2f, pulse(0.1f, 1.1f, 1));
        case 2: return at(3.2f, hopOn(spot, 70));
        default: return at(0.5f * letter, hopOn(spot, 50));
    }
}

struct Plate {
    const char* picture;
    Vec2 from, to;
    const char* snack;
    std::vector<Vec2> snackSpots;
    /// The snacks hop in turn.
    float firstHop, secondsBetweenHops, hopHeight;
};

void addPlate(Node& screen, const Plate& plan) {
    Sprite& plate = addPicture(screen, plan.picture, scaled(plan.from));
    // Lands at 2.2 seconds, so `firstHop` should not be earlier, or a snack would hop while its
    // plate is still in the air.
    plate.run(sequence(delay(1.5f), jumpTo(0.7f, scaled(plan.to), 50)));

    // Each snack repeats after all have had a turn. Two snacks 5.5 seconds apart give a round of
    // 11: the first hops at 2.2 and 13.2, the second at 7.7.
    const float round = plan.secondsBetweenHops * plan.snackSpots.size();
    float firstHop = plan.firstHop;
    for (const Vec2 spot : plan.snackSpots) {
        plate.add<Sprite>(0, plan.snack, spot).run(every(round, firstHop, hopOn(spot, plan.hopHeight)));
        firstHop += plan.secondsBetweenHops;
    }
}

void addSteamingBowl(Node& screen, std::string_view picture, Vec2 designPoint, float arrival) {
    Sprite& bowl = screen.add<Sprite>(0, picture, scaled(designPoint));
    bowl.setScale(0);
    bowl.run(sequence(delay(arrival), scaleTo(0.5f, minscale)));
    // As a child of the bowl, the steam stays invisible until the bowl grows. Its seven frames
    // loop every 1.4 seconds.
    bowl.add<Sprite>(0, "smoke_ani1.png", Vec2{bowl.centre().x, 135})
        .run(forever(frames({"smoke_ani1.png", "smoke_ani2.png", "smoke_ani3.png", "smoke_ani4.png",
                             "smoke_ani5.png", "smoke_ani6.png", "smoke_ani7.png"},
                            0.2f)));
}

}  // namespace

Sprite& addSplashTitle(Node& screen) {
    Sprite& title = screen.add<Sprite>(8, "title.png", scaled(514, 599));
    title.setScale(0);
    // Growth and tilting are separate actions so that they run side by side; in one sequence, the
    // endless tilt would have to wait for the growth.
    title.run(sequence(delay(2), scaleTo(0.5f, minscale), call([] { audio().play("whoo_came.mp3"); })));
    title.run(sequence(delay(2), forever(rotateTo(5, -5), rotateTo(5, 5))));

    for (int i = 0; i < std::ssize(kLetters); ++i) {
        Sprite& letter = title.add<Sprite>(0, kLetters[i].picture, kLetters[i].position);
        if (i < kLettersInTopRow) letter.setAnchor({0.3f, 0.3f});
        letter.setScale(0);
        // Letter 3, for example, starts to grow at 3.1 seconds (2.5 + 3 * 0.2). The wave's first
        // move comes after the last letter is full size, so the two do not fight over the scale.
        letter.run(sequence(delay(kTitleGrown + i * kSecondsPerPop), scaleTo(kSecondsPerPop, 1)));
        letter.run(partInWave(i));
    }
    return title;
}

void addSplashFood(Node& screen) {
    addPlate(screen, {.picture = "splash_idli_plate.png",
                      .from = {-500, 172},
                      .to = {210, 272},
                      .snack = "splash_idli.png",
                      .snackSpots = {{106, 79}, {258, 79}},
                      .firstHop = 2.2f,
                      .secondsBetweenHops = 5.5f,
                      .hopHeight = 50});
    addPlate(screen, {.picture = "splash_meduvada_plate.png",
                      .from = {1300, 104},
                      .to = {795, 204},
                      .snack = "splash_meduvada.png",
                      .snackSpots = {{144, 174}, {305, 157}, {226, 92}},
                      .firstHop = 3.2f,
                      .secondsBetweenHops = 6.5f,
                      .hopHeight = 40});
    addSteamingBowl(screen, "splash_chutney.png", {263, 144}, 2.2f);
    addSteamingBowl(screen, "splash_sambar.png", {449, 161}, 2.7f);
}

}  // namespace tiffin
