#pragma once

#include "game/kitchen/Item.h"
#include "game/kitchen/Spices.h"

namespace tiffin {

/// Where on a container its contents come out, in its own space, and how that pour is aimed.
struct Spout {
    Vec2 at;
    float angle;
    float scale = 1;
    /// Another picture for the particles than their file's own.
    const char* grain = nullptr;
};

inline constexpr Spout kLargePacketSpout{{35, 196}, 75};
inline constexpr Spout kSmallPacketSpout{{38, 144}, 75, 0.5f};

/// Makes a screen's items, each parked off the screen. Spots are design points.
class Pantry {
public:
    /// The ways in which the containers of one kind of screen differ from those of another.
    struct Style {
        int bowlZ, shakerZ, jugZ, bottleZ, packetZ;
        Spout shakerSpout;
        Vec2 bowlPourPoint;
        /// A bowl's name tag is drawn over its contents rather than under them.
        bool tagOnTop = false;
    };

    Pantry(Node& screen, const Style& style) : style(style), screen(screen) {}

    /// A picture that stands on the table and has no pour of its own: a plate, a lid, a knife.
    Item thing(std::string_view picture, Vec2 spot, int z = 5, Side parked = Side::right) const;
    /// The same, for a `home` that is already on the screen.
    Item thingAt(std::string_view picture, Vec2 home, int z = 5, Side parked = Side::right) const;
    /// A spatula, spoon or brush, which lies by its middle. `home` is on the screen.
    Item tool(std::string_view picture, Vec2 home, int z, Side parked = Side::right) const;

    Item blueBowl(Vec2 spot, std::string_view tag, std::string_view contents) const;
    Item yellowBowl(Vec2 spot, std::string_view tag, std::string_view contents) const;
    /// The pink bowl, which holds a whole panful and has no tag.
    Item largeBowl(Vec2 spot, std::string_view contents) const;
    Item shaker(Vec2 spot, const Spice& spice, Side parked = Side::right) const;
    Item jug(Vec2 spot, float (*pour)(const Pour&, ParticleSystem&) = WaterUsed) const;
    Item oilBottle(Vec2 spot = kOilSpot) const;
    Item milkBottle(Vec2 spot) const;
    Item creamBottle(Vec2 spot) const;
    Item packet(Vec2 spot, const char* picture, const Spout& spout, const char* openPicture = nullptr,
                Side parked = Side::right) const;

    /// A stopped particle system at a container's spout.
    ParticleSystem& addParticles(Sprite& container, std::string_view plist, const Spout& spout,
                                 int z = 0) const;

    Style style;

private:
    Item bowl(std::string_view picture, Vec2 spot, std::string_view tag, std::string_view contents) const;
    Item dairyBottle(const char* picture, Vec2 spot, float (*pour)(const Pour&, Sprite&)) const;

    Node& screen;
};

}  // namespace tiffin
