/*
 * Drives the game from text commands, one per call of obey, and prints its events to standard
 * output as they happen. The constructor hooks print to the event stream, so a command's effects
 * appear while it is still running. A command that is malformed or fails throws
 * std::runtime_error, and what it had already done is not undone.
 */
#include "replay/Replay.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "game/menus/Flow.h"

namespace tiffin {
namespace {

/// Far longer than anything in the game takes, and played through in seconds.
constexpr double kLongestWait = 24 * 60 * 60;

void print(const Event& event) {
    constexpr std::string_view kPrinted[] = {"screen", "sound", "music",   "host",
                                             "url",    "done",  "missing", "mark"};
    // A problem goes to stderr alone: its kind is not in kPrinted, so the next line returns.
    if (event.kind == "problem") std::cerr << "replay: " << event.detail << '\n';
    if (std::ranges::count(kPrinted, event.kind) == 0 && event.kind != "touch") return;
    std::cout << std::fixed << std::setprecision(3) << event.time << ' ' << event.kind
              << (event.detail.empty() ? "" : " ") << event.detail << '\n';
}

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

/// Reads the rest of a command, which must be exactly these numbers.
template <typename... Numbers>
void read(std::istream& words, Numbers&... numbers) {
    std::string extra;
    // With no numbers the fold is just the stream, so "up" passes and "up 1" throws on the extra
    // word. For two ints "open 1.5 2" throws too: 1 is read, and ".5" is no int.
    require((words >> ... >> numbers) && !(words >> extra),
            "expected " + std::to_string(sizeof...(numbers)) + " number(s) after the command");
}

/// The rest of a command, which may hold spaces.
std::string readText(std::istream& words) {
    std::string text;
    std::getline(words >> std::ws, text);
    require(!text.empty(), "expected a name after the command");
    // This also drops the carriage return of a CRLF line. The text starts with a non-blank, so the
    // search always finds something.
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

}  // namespace

Replay::Replay(const HarnessOptions& options) : Game(options) {
    // The Game base is built before this body runs, so events it has already recorded are printed
    // before listening starts.
    std::ranges::for_each(events.all(), print);
    events.onEvent = print;
}

void Replay::showTouches() {
    onTouch = [this](const std::string& touch) { print({now(), "touch", touch}); };
}

void Replay::obey(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command)) return;

    if (command == "wait") {
        double seconds = 0;
        read(words, seconds);
        require(!std::isnan(seconds) && seconds >= 0, "time only goes forwards");
        require(seconds <= kLongestWait, "a wait is a day (86400 seconds) at most");
        letPicturesCome();
        wait(seconds);
    } else if (command == "down" || command == "move") {
        Vec2 point;
        read(words, point.x, point.y);
        command == "down" ? down(point) : move(point);
    } else if (command == "up" || command == "back") {
        read(words);
        command == "up" ? up() : back();
    } else if (command == "open") {
        int dish = 0, screen = 0;
        read(words, dish, screen);
        require(1 <= dish && dish <= kDishCount, "no such dish");
        // Needs the dish checked first, as it looks up that dish's count. With 4 cooking screens,
        // 1 to 5 are accepted.
        require(1 <= screen && screen <= cookingScreenCount(Dish{dish}) + 1, "no such screen");
        open(Dish{dish}, screen);
    } else if (command == "cook") {
        read(words);
        require(cook(), "the cook cannot finish this screen");
    } else if (command == "press") {
        const std::string picture = readText(words);
        const Node* button = findShown(picture);
        require(button, "nothing shows " + picture);
        require(goOn(*button), picture + " leads nowhere");
    } else if (command == "choose") {
        int dish = 0;
        read(words, dish);
        require(1 <= dish && dish <= kDishCount, "no such dish");
        require(chooseDish(dish), "the street does not open that dish");
    } else if (command == "shot") {
        letPicturesCome();
        require(saveScreenshot(readText(words)), "cannot write the file");
    } else if (command == "mark") {
        record("mark", readText(words));
        // A newline alone does not flush a piped stdout; this lets a reader wait for the mark.
        std::cout.flush();
    } else {
        throw std::runtime_error("unknown command (see --help)");
    }
}

}  // namespace tiffin
