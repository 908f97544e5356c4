/*
 * Measures a stir in moves of the spatula, not in time. The step's `play` makes the offer; during
 * the drag `follow` places the spatula, and `count` then turns the layers and changes the picture
 * when a stage is reached. Lifting the finger pauses the stir with `stirCount` kept, so the next
 * drag continues from there. The last stage calls `end`, which lets go of the spatula and moves
 * the screen on.
 */
#include "game/kitchen/MoveCountedStir.h"

namespace tiffin {
namespace {

constexpr const char* kRestingSpatula = "spatula_1.png";
constexpr const char* kStirringSpatula = "spatula_1_1.png";

/// One stir under way. It is a node so that it lives as long as its screen.
class Stirring final : public Node {
public:
    Stirring(BowlStepScreen& screen, MoveCountedStir stir, const Item& item)
        : screen(screen),
          stir(std::move(stir)),
          spatula(*item.sprite),
          home(item.home),
          restingPlace(pulsing().position()) {}

    void offer() {
        // Keeping the texture in a member holds on to it until its stage comes. After a pause the
        // count is not zero, so this asks for the stage that is due next.
        nextStage = stir.mixture.askForStageAfter(stirCount);
        spatula.askAheadFor(kStirringSpatula);
        Carry{.thing = &spatula,
              .home = home,
              .aim = std::nullopt,
              .stands = false,
              .onPick = [this] { start(); },
              .follow = [this](Vec2 finger) { follow(finger); },
              .onMove = [this] { count(); },
              .onMiss = [this] { pause(); }}
            .offerOn(screen);
    }

private:
    Sprite& pulsing() const { return stir.pulsing ? *stir.pulsing : *stir.mixture.layer; }

    /// A release may have left the food pulsing; then its pulse starts again, and no second one is added.
    void start() {
        loopSoundId = audio().loop("stir_1.mp3");
        pulsing().stop(pulse);
        pulse = EffectSpoon(pulsing());
    }

    bool isInFollowBox(Vec2 finger) const {
        if (!stir.followBox) return scaledBox(kPanFollowBox).contains(finger);
        // A box of the stir's own is placed with `centred`, so it stays with the pan on wide
        // screens, unlike the default one. Its edges count as outside.
        const Vec2 low = screen.centred(stir.followBox->low);
        const Vec2 high = screen.centred(stir.followBox->high);
        return low.x < finger.x && finger.x < high.x && low.y < finger.y && finger.y < high.y;
    }

    void follow(Vec2 finger) {
        spatula.setPicture(kStirringSpatula);
        // Outside the box the spatula stays where it last was, but its picture has changed
        // already.
        if (isInFollowBox(finger)) spatula.setPosition(finger);
    }

    void count() {
        // The spatula's place decides, not the finger's: while it rests over the area, moves of a
        // finger outside the follow box still count.
        if (!spatula.boundingBox().intersects(scaledBox(stir.area))) return;
        const Mixture& mixture = stir.mixture;
        ++stirCount;

        for (Sprite* layer : mixture.ingredients) layer->setRotation(layer->rotation() + kStirDegrees);
        // The head start is added once. With a `headStart` of 30 the layer turns by 35 degrees at
        // the first count and by 5 at each later one.
        mixture.layer->setRotation(mixture.layer->rotation() + kStirDegrees +
                                   (stirCount == 1 ? stir.headStart : 0));

        // `stages` must not be empty, here and in `isDoneAt`. Since the count grows by one,
        // comparing for equality cannot skip a stage.
        if (stirCount == mixture.stages.front().count) {
            mixture.hideIngredients();
            if (stir.onBlend) stir.onBlend();
        }
        if (mixture.showStage(stirCount)) nextStage = mixture.askForStageAfter(stirCount);
        if (stir.onCount) stir.onCount(stirCount);
        if (mixture.isDoneAt(stirCount)) end();
    }

    void pause() {
        using enum MoveCountedStir::OnRelease;
        audio().stop(loopSoundId);
        // With `changeNothing` only the sound stops; `rest` also ends the pulse; any other value
        // just brings back the resting picture.
        if (stir.onRelease != changeNothing) spatula.setPicture(kRestingSpatula);
        if (stir.onRelease == rest) stopPulsing();
    }

    /// A simmer restarts from wherever its layer was caught, so the layer is put back first; otherwise
    /// every pause would nudge the food further from the middle of the pan.
    void stopPulsing() {
        pulsing().setPosition(restingPlace);
        EffectSpoonStop(pulsing(), stir.simmers);
    }

    void end() {
        nextStage.reset();
        if (stir.endsUpright) stir.mixture.layer->setRotation(0);
        audio().stop(loopSoundId);
        stopPulsing();
        spatula.setPicture(kRestingSpatula);
        // Without this the finger, still down, would go on counting past the last stage.
        screen.letGo();
        screen.TouchOff(3);
        screen.celebrateAt(screen.workplace());
        // The spatula leaves after 1 second, and the next step follows `nextStepAfter` seconds
        // later: with 2, it comes 3 seconds after the last count.
        run(sequence(delay(1), call([this] { CommonExitWithEffect(spatula, Side::left); }),
                     delay(stir.nextStepAfter), call([this] { screen.nextStep(); })));
    }

    BowlStepScreen& screen;
    const MoveCountedStir stir;
    Sprite& spatula;
    const Vec2 home;
    const Vec2 restingPlace;
    int stirCount = 0;
    SoundId loopSoundId = SoundId::none;
    ActionId pulse = ActionId::none;
    TexturePtr nextStage;
};

}  // namespace

BowlStep stirStep(BowlStepScreen& screen, MoveCountedStir stir) {
    const Item spatula = screen.pantry.tool(kRestingSpatula, scaled(392, 462), 5, Side::left);
    const char* voice = stir.voice;
    Stirring* stirring = &screen.add<Stirring>(0, screen, std::move(stir), spatula);
    return {.item = spatula,
            .voice = voice,
            .arrives = Arrival::alone,
            .prompt = {.after = 1.3f, .show = [] { /* the spatula lies ready over the pan */ }},
            .play = [stirring] { stirring->offer(); }};
}

}  // namespace tiffin
