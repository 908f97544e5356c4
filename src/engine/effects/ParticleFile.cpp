/*
 * Turns an XML property list into the emitters of an effect. readParticleFile walks the
 * dictionaries, and readEmitter hands each known key to the assign overload that fits the field's
 * type. Whatever cannot be used throws through require, and a single catch reports the file and
 * returns no emitters. Curve::at reads the parsed values later and counts on there being at least
 * one.
 */
#include "engine/effects/ParticleFile.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/Engine.h"

namespace tiffin {
namespace {

using Element = pugi::xml_node;

/// Bounds the work that a damaged file can ask for.
constexpr float kLargestNumber = 5000;

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

float number(Element element) {
    const std::string_view text = element.child_value();
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be the number, so "12px" and an empty element are refused. Infinity and
    // NaN fail the comparison with the bound.
    require(error == std::errc{} && end == text.end() && std::abs(value) <= kLargestNumber,
            "\"" + std::string(text) + "\" is not a usable number");
    return value;
}

Colour colour(Element element) {
    const std::string_view text = element.child_value();
    unsigned rgb = 0;
    // One leading character and six hexadecimal digits: "#ff8000" gives 255, 128 and 0. The length
    // is tested first, so that skipping a character stays inside the text. Alpha keeps its default
    // of 255.
    require(text.size() == 7 && std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr == text.end(),
            "\"" + std::string(text) + "\" is not a colour");
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

/// A lone value counts as an array of one.
template <typename T>
std::vector<T> list(Element element, T (*item)(Element)) {
    if (element.name() != std::string_view("array")) return {item(element)};
    std::vector<T> items;
    for (Element child : element.children()) items.push_back(item(child));
    // The users of a list take its front, its back or a remainder by its size, none of which an
    // empty one has.
    require(!items.empty(), "an array is empty");
    return items;
}

void assign(float& field, Element value) {
    field = number(value);
}

void assign(bool& field, Element value) {
    // A property list writes a truth value as the element's name, not as text; any name but "true"
    // reads as false.
    field = value.name() == std::string_view("true");
}

void assign(Spread& field, Element value) {
    const std::vector<float> ends = list(value, number);
    // A lone number makes both ends equal, so there is no variation. Of a longer array the first
    // and last count.
    field = {ends.front(), ends.back()};
}

void assign(Curve& field, Element value) {
    field.values = list(value, number);
}

void assign(std::vector<Colour>& field, Element value) {
    field = list(value, colour);
}

void assign(TexturePtr& field, Element value) {
    field = engine().textures().get(value.child_value());
}

Emitter readEmitter(Element dict) {
    std::map<std::string, Element> unread;
    // In a property list the value is the element after its key. If a key occurs twice, the later
    // value wins.
    for (Element key : dict.children("key")) unread[key.child_value()] = key.next_sibling();
    const auto read = [&](const std::string& key, auto& field) {
        // Taking the entry out leaves only unknown keys in the map at the end. A key that is
        // absent leaves the emitter's default.
        if (const auto entry = unread.extract(key)) assign(field, entry.mapped());
    };

    Emitter emitter;
    read("picture", emitter.texture);
    read("keepsPicture", emitter.keepsPicture);
    read("colours", emitter.colours);
    read("delay", emitter.delay);
    read("burst", emitter.burst);
    read("rate", emitter.rate);
    read("duration", emitter.duration);
    read("life", emitter.life);
    read("x", emitter.x);
    read("y", emitter.y);
    read("radius", emitter.radius);
    read("direction", emitter.direction);
    read("speed", emitter.speed);
    read("drag", emitter.drag);
    read("gravity", emitter.gravity);
    read("leftBehind", emitter.leftBehind);
    read("floor", emitter.floor);
    read("rest", emitter.rest);
    read("size", emitter.size);
    read("turn", emitter.turn);
    read("spin", emitter.spin);
    read("streak", emitter.streak);
    read("growth", emitter.growth);
    read("opacity", emitter.opacity);

    // A misspelt key is thus reported instead of silently leaving a default in place.
    if (!unread.empty()) throw std::runtime_error("\"" + unread.begin()->first + "\" is not a known key");
    require(emitter.texture != nullptr, "an emitter has no picture");
    // Drawing divides age by life. Both ends are tested because nothing makes a file put the
    // smaller first.
    require(emitter.life.low > 0 && emitter.life.high > 0, "a life is not positive");
    require(emitter.rate >= 0 && emitter.burst >= 0 && emitter.drag >= 0, "an amount is negative");
    return emitter;
}

}  // namespace

float Curve::at(float fraction) const {
    const std::size_t last = values.size() - 1;
    const float place = std::clamp(fraction, 0.f, 1.f) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    // Values 0, 1, 0 at 0.25 give place 0.5, halfway between the first two, so 0.5. At 1 the index
    // is already the last, and the minimum keeps its neighbour inside the list.
    return mix(values[index], values[std::min(index + 1, last)], place - static_cast<float>(index));
}

std::vector<Emitter> readParticleFile(std::string_view name) {
    const auto text = engine().assets().read(name);
    if (!text) return {};
    try {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
        require(parsed, parsed.description());
        std::vector<Emitter> emitters;
        // pugixml gives an empty node for a missing child, so a file of another shape yields no
        // emitters and meets the complaint below.
        for (Element dict : document.child("plist").child("array").children("dict")) {
            emitters.push_back(readEmitter(dict));
        }
        require(!emitters.empty(), "it has no emitter");
        return emitters;
    } catch (const std::runtime_error& error) {
        // One bad emitter discards the whole file, including those already read.
        engine().assets().reportBad(name, std::string("is not a particle file: ") + error.what());
        return {};
    }
}

}  // namespace tiffin
