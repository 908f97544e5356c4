#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/services/Graphics.h"
#include "engine/services/ImageCodec.h"

namespace tiffin {

/// A decoded picture, ready for the graphics device, and what the painter needs to know of it.
struct LoadedPicture {
    /// Only the shown part: the clear margins of a picture would cost memory and time for nothing.
    DevicePicture pixels;
    /// Whether none of the pixels lets anything through ...
    bool opaque = false;
    /// ... and the box round those that show at all, as fractions of the picture from the lower left.
    Rect shownPart;
    /// For a picture all of one colour, that colour.
    std::optional<Colour> plainColour;
};

/// Decodes pictures on worker threads from the moment they are asked for, so that the frame that
/// first draws one has only to hand it to the graphics device.
class PictureLoader {
public:
    PictureLoader(ImageCodec& images, const Graphics& graphics);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    struct Job;
    /// Dropping the last copy of a ticket abandons the picture; a worker that has not begun it skips it.
    using Ticket = std::shared_ptr<Job>;

    /// With smaller levels of detail if the picture `shrinks` to under half its size.
    Ticket start(std::filesystem::path file, bool shrinks);
    /// Nothing if the file cannot be decoded. Waits for a worker that is on it; if none has begun it,
    /// the caller does the work itself rather than wait its turn.
    std::optional<LoadedPicture> take(const Ticket& ticket);
    /// Whether the picture is decoded, or has proved undecodable, so that `take` would not wait.
    bool isDone(const Ticket& ticket);
    /// Waits until the workers have nothing left to do, or until `deadline`. True if they have finished.
    bool waitUntilIdle(std::chrono::steady_clock::time_point deadline);

private:
    std::optional<LoadedPicture> load(const Job& job) const;
    void work(std::stop_token stop);

    ImageCodec& images_;
    const Graphics& graphics_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::weak_ptr<Job>> queue_;
    int working_ = 0;
    std::vector<std::jthread> workers_;
};

}  // namespace tiffin
