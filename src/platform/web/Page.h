#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

// What the game asks of the page round it: page.js does the work, these only pass it on.

namespace tiffin::page {

/// A touch or a mouse button, or the back key, as the page saw it, in the order it saw them.
struct Press {
    enum class Kind { down, move, up, back };
    Kind kind;
    long long pointer;
    /// As fractions of the canvas from its upper left.
    Vec2 fraction;
};
std::vector<Press> takePresses();

/// The page's size in its own units, turned to lie on its side if the phone is held upright.
PixelSize landscapeSize();
bool isHidden();

void openInNewTab(std::string_view url);
/// Offers the bytes to the player as a file to keep.
void download(std::string_view name, std::string_view type, std::string_view bytes);
void showMessage(std::string_view title, std::string_view text);
void console(bool isError, std::string_view text);
/// After the game has ended, the page offers to start it again.
void sayGoodbye();

/// Starts fetching the named packs of assets that are not yet here or on the way. "dish-N" names the packs of
/// dish N.
void fetchPacks(const std::vector<std::string>& packs);
/// Whether the named pack, or one of the dish's, has still to come. It is fetched, if it is not yet on the
/// way.
bool isFetching(const std::string& pack);

/// Tells the page how far the game's clock has gone, and when each screen began, for whoever drives the page
/// from outside.
void noteClock(double seconds);
void noteScreenStarted(double seconds);
/// The game time at which whoever drives the page wants the game to stand still, as for a screenshot; or
/// infinity.
double clockHeldAt();
/// Whoever drives the page may instead have the game play frames of its own steady length, as many as it
/// puts in `Module.tiffin.framesToPlay`, and stand still once they are played, so that the page plays the
/// very frames that another run played; its address asks for that from the first frame with "?stepped".
/// Nothing while the game plays freely, else the frames still to play, of which `playedAFrame` takes one.
/// Frames so played are not drawn, which would take most of the time, until the driver asks to see the one
/// at which the game stands, by setting `Module.tiffin.drawStill`: then `takeDrawRequest` is true, once.
std::optional<int> framesToPlay();
void playedAFrame();
bool takeDrawRequest();
/// The seed that the page's address asks for with "?seed=N", for a run that plays as another one did.
std::optional<std::uint64_t> seedAsked();

/// Writes the browser storage's copy of the writable folder, if it has changed since the last time.
void keepWritableFolder();

}  // namespace tiffin::page
