/*
 * Carries calls between the game and the page's script, with small C++ functions over EM_JS bodies
 * that run in the browser. Only numbers and addresses cross that border, so text goes over as
 * zero-ended strings, a file as an address with a length, and a missing frame count or seed as -1,
 * which becomes an empty optional. The stepping and drawing requests live in `Module.tiffin`,
 * where the driver sets them and the game uses them up. On the C++ side only keepWritableFolder
 * remembers anything between calls.
 */
#include "platform/web/Page.h"

#include <emscripten.h>

#include <filesystem>
#include <map>

namespace tiffin::page {
namespace {

// Each of these hands a call to the page's script, page.js, which keeps its state in `Module.tiffin`.

EM_JS(int, takePressesInto, (double* into, int room),
      { return Module.tiffin.takePresses(HEAPF64.subarray(into / 8, into / 8 + room * 4)); });
EM_JS(int, pageWidth, (), { return Module.tiffin.landscapeSize()[0]; });
EM_JS(int, pageHeight, (), { return Module.tiffin.landscapeSize()[1]; });
EM_JS(int, pageIsHidden, (), { return document.hidden ? 1 : 0; });
EM_JS(void, openUrl, (const char* url), { Module.tiffin.openInNewTab(UTF8ToString(url)); });
// `slice` copies the bytes out of the program's memory, so the page may go on using them after the
// caller has freed or changed its own.
EM_JS(void, offerFile, (const char* name, const char* type, const char* bytes, int size),
      { Module.tiffin.download(UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, message, (const char* title, const char* text),
      { Module.tiffin.showMessage(UTF8ToString(title), UTF8ToString(text)); });
EM_JS(void, consoleLine, (int isError, const char* text),
      { (isError ? console.error : console.warn)(UTF8ToString(text)); });
EM_JS(void, goodbye, (), { Module.tiffin.sayGoodbye(); });
EM_JS(void, fetchPack, (const char* name), { Module.tiffin.fetchPack(UTF8ToString(name)); });
EM_JS(int, packIsComing, (const char* name), { return Module.tiffin.isFetching(UTF8ToString(name)); });
EM_JS(void, keepStorage, (), { Module.tiffin.keepStorage(); });
EM_JS(void, addScreenStart, (double seconds), { Module.tiffin.screensStarted.push(seconds); });
EM_JS(double, holdClockAt, (), { return Module.tiffin.clockHeldAt(); });
// (Plain == and no regular expressions in these: the formatter would pull them apart.)
EM_JS(int, framesLeft, (), {
    if (Module.tiffin.framesToPlay == undefined && !Module.tiffin.steppingLookedFor) {
        // The address is looked at once only, so a driver that later clears `framesToPlay` to let
        // the game run freely is not overruled.
        Module.tiffin.steppingLookedFor = true;
        if (new URLSearchParams(location.search).has("stepped")) Module.tiffin.framesToPlay = 0;
    }
    const left = Module.tiffin.framesToPlay;
    return typeof left != "number" ? -1 : Math.max(0, left);
});
// Only for a frame that framesToPlay has granted. A count that falls below zero still reads as 0,
// standing still, and not as -1, playing freely.
EM_JS(void, takeAFrame, (), { Module.tiffin.framesToPlay -= 1; });
// Reading the request also clears it, so one request gives one drawing.
EM_JS(int, drawAsked, (), {
    const asked = Module.tiffin.drawStill ? 1 : 0;
    Module.tiffin.drawStill = false;
    return asked;
});
// A double, as an int would be too narrow for larger seeds. parseInt gives NaN for a missing or
// unreadable seed, which goes over as -1.
EM_JS(double, seedInAddress, (), {
    const seed = parseInt(new URLSearchParams(location.search).get("seed"), 10);
    return isNaN(seed) ? -1 : seed;
});
// Notes the browser's time beside the game's, so that a reader can tell how old the reported clock
// is.
EM_JS(void, setClock, (double seconds), {
    Module.tiffin.clock = seconds;
    Module.tiffin.clockSeenAt = performance.now();
});

constexpr int kPressesAtOnce = 64;

}  // namespace

std::vector<Press> takePresses() {
    std::vector<Press> presses;
    // Four doubles a press: kind, pointer, then x and y. The script writes straight into this
    // array, through a view whose index is the address divided by the 8 bytes of a double.
    double taken[kPressesAtOnce * 4];
    // A full batch may have left more waiting, so the loop asks again until one comes back short:
    // 150 presses come as 64, 64 and 22, and exactly 64 take a second call that gives 0.
    for (int count = kPressesAtOnce; count == kPressesAtOnce;) {
        count = takePressesInto(taken, kPressesAtOnce);
        for (int i = 0; i < count; ++i) {
            const double* press = taken + 4 * i;
            // The script's numbers must follow the order of `Press::Kind`: 0 down, 1 move, 2 up, 3
            // back.
            presses.push_back({static_cast<Press::Kind>(press[0]),
                               static_cast<long long>(press[1]),
                               {static_cast<float>(press[2]), static_cast<float>(press[3])}});
        }
    }
    return presses;
}

PixelSize landscapeSize() {
    return {pageWidth(), pageHeight()};
}

bool isHidden() {
    return pageIsHidden();
}

void openInNewTab(std::string_view url) {
    // A string_view need not end in a zero, which UTF8ToString looks for; the temporary copy adds
    // one and lives until the call returns.
    openUrl(std::string(url).c_str());
}

void download(std::string_view name, std::string_view type, std::string_view bytes) {
    offerFile(std::string(name).c_str(), std::string(type).c_str(), bytes.data(),
              static_cast<int>(bytes.size()));
}

void showMessage(std::string_view title, std::string_view text) {
    message(std::string(title).c_str(), std::string(text).c_str());
}

void console(bool isError, std::string_view text) {
    consoleLine(isError, std::string(text).c_str());
}

void sayGoodbye() {
    goodbye();
}

void fetchPacks(const std::vector<std::string>& packs) {
    for (const std::string& pack : packs) fetchPack(pack.c_str());
}

bool isFetching(const std::string& pack) {
    return packIsComing(pack.c_str());
}

void noteClock(double seconds) {
    setClock(seconds);
}

double clockHeldAt() {
    return holdClockAt();
}

std::optional<int> framesToPlay() {
    const int left = framesLeft();
    if (left < 0) return std::nullopt;
    return left;
}

void playedAFrame() {
    takeAFrame();
}

bool takeDrawRequest() {
    return drawAsked();
}

std::optional<std::uint64_t> seedAsked() {
    const double seed = seedInAddress();
    if (seed < 0) return std::nullopt;
    return static_cast<std::uint64_t>(seed);
}

void noteScreenStarted(double seconds) {
    addScreenStart(seconds);
}

void keepWritableFolder() {
    // A look at the few files there costs nothing; the browser's storage is written only when one changed.
    static std::map<std::string, std::filesystem::file_time_type> seen;
    // File names and times as they are now. Folders within are listed but not entered.
    std::map<std::string, std::filesystem::file_time_type> now;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/data", error), end; !error && entry != end;
         entry.increment(error)) {
        now.emplace(entry->path().filename().string(), entry->last_write_time(error));
    }
    // The maps differ when a file has come, gone or got a new time. `seen` starts empty, so the
    // first call that finds a file also writes the storage.
    if (now == seen) return;
    seen = std::move(now);
    keepStorage();
}

}  // namespace tiffin::page

// The compiler's own fsync waits for the browser's storage in the middle of a frame, which the game's loop
// cannot do. A file is as safe without it: the loop has the storage written after every change.
extern "C" int fsync(int) {
    return 0;
}
