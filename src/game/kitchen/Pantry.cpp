/*
 * Builds the items of a kitchen screen. Each begins in thingAt as a picture that is given its
 * anchor and parked, and the containers then add what their kind needs, such as a pour, a pour
 * point and pictures for open and closed. A pour is a plain function bound to one effect: a
 * particle system, a flowing stream or the contents of a bowl. The effects are children of their
 * container, so they move and tilt with it.
 */
#include "game/kitchen/Pantry.h"

#include "game/frame/Layout.h"

namespace tiffin {
namespace {

constexpr int kHeldZ = 15;
constexpr int kReleasedZ = 5;
constexpr Vec2 kBowlTagPoint{111, 173};
constexpr Spout kJugSpout{{26, 240}, 80};
// Far outside the screen. The sprite put here exists to lend its texture to particles and must not
// be seen.
constexpr Vec2 kFarAway{27220, 42220};

template <typename Effect>
auto pourWith(float (*pour)(const Pour&, Effect&), Effect& effect) {
    // The effect is captured by its address, so the returned pour must not be called once that
    // sprite or particle system is gone.
    return [pour, effect = &effect](const Pour& details) { return pour(details, *effect); };
}

/// A flowing stream that hangs from the mouth of a tipped bottle, hidden until it pours.
Sprite& addStream(Sprite& bottle, Vec2 at, const std::vector<std::string>& pictures) {
    Sprite& stream = bottle.add<Sprite>(0, pictures.front(), at);
    stream.hide();
    stream.setRotation(80);
    // The loop is started once, here, and never ends by itself; each picture stays for 0.2
    // seconds.
    stream.run(forever(frames(pictures, 0.2f)));
    return stream;
}

}  // namespace

Item Pantry::thing(std::string_view picture, Vec2 spot, int z, Side parked) const {
    // The design point becomes a screen point here. A caller that already has a screen point must
    // use thingAt, or it would be scaled twice.
    return thingAt(picture, scaled(spot), z, parked);
}

Item Pantry::thingAt(std::string_view picture, Vec2 home, int z, Side parked) const {
    Sprite& sprite = addPicture(screen, picture, home, z);
    sprite.setAnchor(kStandingAnchor);
    CommonExitEffect(sprite, parked);
    // Home is the point that was passed in, not the sprite's position, which parking has changed
    // by now.
    return {.sprite = &sprite, .home = home, .parked = parked};
}

Item Pantry::tool(std::string_view picture, Vec2 home, int z, Side parked) const {
    Item item = thingAt(picture, home, z, parked);
    // thingAt has already set the standing anchor, so the held one must be set after it to last.
    item.sprite->setAnchor(kHeldAnchor);
    return item;
}

ParticleSystem& Pantry::addParticles(Sprite& container, std::string_view plist, const Spout& spout,
                                     int z) const {
    auto& particles = container.add<ParticleSystem>(z, plist, spout.at);
    particles.setRotation(spout.angle);
    particles.setScale(spout.scale);
    particles.stop();
    // Without a grain, as with kJugSpout, the particles keep the picture of their own file.
    if (spout.grain) particles.setTexture(CreatSprite(screen, spout.grain, kFarAway, 1).texture());
    return particles;
}

Item Pantry::blueBowl(Vec2 spot, std::string_view tag, std::string_view contents) const {
    return bowl("blue_bowl.png", spot, tag, contents);
}

Item Pantry::yellowBowl(Vec2 spot, std::string_view tag, std::string_view contents) const {
    return bowl("yellow_bowl.png", spot, tag, contents);
}

Item Pantry::largeBowl(Vec2 spot, std::string_view contents) const {
    return bowl("bowl_small.png", spot, {}, contents);
}

Item Pantry::bowl(std::string_view picture, Vec2 spot, std::string_view tag,
                  std::string_view contents) const {
    Item item = thing(picture, spot, style.bowlZ);
    // An empty tag adds no sprite at all, which is how largeBowl goes without one.
    if (!tag.empty()) item.sprite->add<Sprite>(style.tagOnTop ? 1 : 0, tag, kBowlTagPoint);
    // The contents sprite is itself the effect, so the pour works on the food in the bowl rather
    // than on a stream or particles.
    item.pour = pourWith(EffectUsedMove, addCentred(*item.sprite, contents));
    item.pourPoint = style.bowlPourPoint;
    item.heldZ = kHeldZ;
    item.releasedZ = kReleasedZ;
    return item;
}

Item Pantry::shaker(Vec2 spot, const Spice& spice, Side parked) const {
    Item item = thing("bottle_1.png", spot, style.shakerZ, parked);
    addCentred(*item.sprite, spice.label, 1);
    addCentred(*item.sprite, spice.filling, -1);
    // A copy, so that the grain of this spice does not stay behind in the style that the next
    // shaker reads.
    Spout spout = style.shakerSpout;
    spout.grain = spice.grain;
    item.pour = pourWith(BottleUsed, addParticles(*item.sprite, "pepper.plist", spout));
    item.pourPoint = {460, 630};
    item.openPicture = "bottle_2.png";
    item.closedPicture = "bottle_1.png";
    item.heldZ = kHeldZ;
    item.releasedZ = kReleasedZ;
    return item;
}

Item Pantry::jug(Vec2 spot, float (*pour)(const Pour&, ParticleSystem&)) const {
    Item item = thing("water1.png", spot, style.jugZ);
    // Whatever pour the caller chooses instead of WaterUsed must work on a particle system, since
    // that is what the jug carries.
    item.pour = pourWith(pour, addParticles(*item.sprite, "waterjug.plist", kJugSpout));
    item.pourPoint = {433, 662};
    item.dropArea = kWideDropArea;
    item.openPicture = "water2.png";
    item.closedPicture = "water1.png";
    return item;
}

Item Pantry::oilBottle(Vec2 spot) const {
    Item item = thing("oil_1.png", spot, style.bottleZ);
    item.floor = 255;
    item.pour = pourWith(OilUsed, addStream(*item.sprite, {1, 316}, {"oil_ani1.png", "oil_ani2.png"}));
    item.pourPoint = {460, 530};
    item.dropArea = kWideDropArea;
    item.openPicture = "oil_2.png";
    item.closedPicture = "oil_1.png";
    return item;
}

Item Pantry::milkBottle(Vec2 spot) const {
    // No open picture is set for milk, whereas creamBottle adds one. The stream and the closed
    // picture come from dairyBottle for both.
    Item item = dairyBottle("milk_1.png", spot, MilkUsed);
    item.pourPoint = {379, 632};
    return item;
}

Item Pantry::creamBottle(Vec2 spot) const {
    Item item = dairyBottle("cream_1.png", spot, CreamUsed);
    item.pourPoint = {380, 652};
    item.openPicture = "cream_2.png";
    return item;
}

Item Pantry::dairyBottle(const char* picture, Vec2 spot, float (*pour)(const Pour&, Sprite&)) const {
    Item item = thing(picture, spot, style.bottleZ);
    item.pour = pourWith(pour, addStream(*item.sprite, {-60, 173}, {"milk_ani1.png", "milk_ani2.png"}));
    item.closedPicture = picture;
    return item;
}

Item Pantry::packet(Vec2 spot, const char* picture, const Spout& spout, const char* openPicture,
                    Side parked) const {
    // No pour point is set for a packet here, so a caller that needs a certain one has to set it
    // on the returned item.
    Item item = thing(picture, spot, style.packetZ, parked);
    item.pour = pourWith(FlourUsed, addParticles(*item.sprite, "pourFlour.plist", spout));
    item.openPicture = openPicture;
    item.closedPicture = picture;
    return item;
}

}  // namespace tiffin
