#pragma once

#include <array>

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

struct FryingRecipe {
    using Spots = std::array<Vec2, 3>;

    int step;
    const char* raw;
    const char* fried;
    /// Where the three pieces lie on the plate before and after, in the plate's space.
    Spots rawSpots;
    Spots friedSpots;
    float scaleOnPlate = 1;
    /// How long a piece takes to turn golden in the oil.
    float fryingSeconds = 2;

    Vec2 plateSpot = {614, 440};
    Vec2 spatulaSpot = {678, 170};
    /// Spoken when the plate has come.
    const char* voice = nullptr;
    /// Letting anything go too soon ends the frying sound for good.
    bool missSilencesOil = true;
};

/// Three pieces are deep-fried: taken from a plate, tossed into hot oil, lifted out with a spatula and
/// served back onto the plate. This is the kit for that; the order of events is the subclass's.
class FryingScreen : public BowlStepScreen {
protected:
    static constexpr int kPieces = 3;

    /// A piece in the oil. It waits at scale 0.
    struct PanPiece {
        Sprite* raw;
        Sprite* fried;
    };

    /// How a piece gets from the spatula to the plate. Points are on the screen.
    struct Serving {
        /// Where the hint hand points, and the design box that the blade must reach.
        Vec2 aim;
        Rect area;
        /// Where the spatula then goes by itself, and where the burst is.
        Vec2 over;
        Vec2 burst;
        bool flips;
    };

    explicit FryingScreen(const FryingRecipe& recipe);

    PanPiece addPanPiece(const char* picture, std::optional<Vec2> at = {}) const;
    /// A film of oil over whatever has been put into the pan so far.
    void addOilSheen();
    /// The oil is poured, then the plate comes in, followed by `companion`, and `offerPiece` is called.
    void fry(const Item& companion, bool locksTouches);

    /// Offers the raw pieces that are left. The one taken becomes `flyingPiece` and is carried like this.
    void offerRawPieces(Carry carry, Vec2 hintOffset = {0, 180});
    /// Tosses `flyingPiece` into the oil, where it turns golden in the recipe's frying time.
    void tossIntoOil(const PanPiece& piece, std::function<void()> onLanded);
    /// How long the spatula waits before it is offered: the frying time and a moment more.
    float spatulaWait() const { return recipe.fryingSeconds + 0.1f; }
    void offerSpatula();
    /// Whether the spatula's blade has got under a piece.
    bool reaches(const PanPiece& piece) const;
    void hintThenTouches(Vec2 spot);
    void onMiss() const;

    virtual void offerPiece() = 0;
    /// Takes a piece that the blade has reached out of the pan; false if there is none.
    virtual bool liftPiece() = 0;
    virtual Serving serving() const = 0;
    /// A piece has been served and more are to come.
    virtual void continueFrying() = 0;
    virtual void onAllServed() {}
    void onStoveOff() override;

    const FryingRecipe recipe;
    const Vessel fryingPan;
    Sprite* const panOil;
    const Item plate;
    const Item spatula;
    Sprite* const flyingPiece;
    std::vector<Sprite*> rawPieces;
    int friedCount = 0;
    SoundId loopSoundId = SoundId::none;

private:
    Rect blade(float side) const;
    void moveSpatula();
    void serve(const Serving& how);
    void land(Vec2 burst);

    ParticleSystem* const oilBubbles;
    Sprite* oilSheen = nullptr;
    Sprite* const pieceOnSpatula;
    std::vector<Sprite*> friedPieces;
};

}  // namespace tiffin
