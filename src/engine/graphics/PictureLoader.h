#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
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
    /// For one that lets something through, a large box of it in which filtering meets only opaque pixels,
    /// and one in which it meets only clear ones; empty if there is none worth having.
    Rect core;
    Rect clearBox;
};

/// Decodes pictures on worker threads from the moment they are asked for, and hands them to the graphics
/// device on the drawing thread between frames, a band of rows at a time, so that the frame that first draws
/// one rarely has anything left to do. The workers never speak to the device. With no workers, the drawing
/// thread decodes the pictures as well, in the same time between frames.
class PictureLoader {
public:
    /// Enough to decode a screen's pictures side by side, while leaving cores to draw.
    static int workersForThisMachine();

    PictureLoader(ImageCodec& images, Graphics& graphics, int workers = workersForThisMachine());
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    struct Job;
    /// Dropping the last copy of a ticket abandons the picture; a worker that has not begun it skips it.
    using Ticket = std::shared_ptr<Job>;

    /// With smaller levels of detail if the picture `shrinks` to under half its size.
    Ticket start(std::filesystem::path file, bool shrinks);
    /// The picture whole on the device, for a frame that needs it now; nothing if the file cannot be decoded.
    /// Waits for a worker that is on it; if none has begun it, the caller decodes it itself rather than wait
    /// its turn. What is not on the device yet goes there at once.
    std::optional<LoadedPicture> take(const Ticket& ticket);
    /// For the drawing thread, between frames: hands decoded pictures to the device, in bands of rows, until
    /// `budget` is spent, and at least one band. With no workers, it decodes waiting pictures too, one at a
    /// time while time is left.
    void takeInSome(std::chrono::steady_clock::duration budget);
    /// Whether the picture is whole on the device, or has proved undecodable, so that `take` would neither
    /// wait nor hand anything over.
    bool isDone(const Ticket& ticket);
    /// Waits until the workers have nothing left that they may decode, or until `deadline`. True if they
    /// have finished: with all asked for decoded, or with as much waiting for the device as may wait.
    bool waitUntilIdle(std::chrono::steady_clock::time_point deadline);
    /// For the drawing thread: decodes and hands over all that has been asked for, or until `deadline`.
    void takeInAll(std::chrono::steady_clock::time_point deadline);
    /// How long the drawing thread has spent handing pictures to the device since this was last asked.
    std::chrono::steady_clock::duration takeTimeOnDevice() { return std::exchange(timeOnDevice_, {}); }

private:
    std::optional<LoadedPicture> load(const Job& job) const;
    void work(std::stop_token stop);
    /// Decodes the next waiting picture on this thread. False if there is none.
    bool decodeOne();
    /// The decoded picture that is next to go on the device; null if there is none.
    Ticket nextDecoded();
    /// Hands over bands of a decoded picture until it is all on the device, or `until`. True if it is.
    bool putOnDevice(Job& job, std::chrono::steady_clock::time_point until);
    /// The bytes of decoded pictures that are not yet whole on the device and have not been abandoned.
    std::size_t bytesWaiting() const;
    /// Whether a worker may begin another picture: if there is one, and not too much waits already.
    bool mayDecode() const;

    ImageCodec& images_;
    Graphics& graphics_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::weak_ptr<Job>> queue_;
    /// Decoded, in the order in which they were asked for, waiting to go on the device, with their size.
    struct Decoded {
        std::weak_ptr<Job> job;
        std::size_t bytes = 0;
    };
    std::deque<Decoded> decoded_;
    int working_ = 0;
    std::chrono::steady_clock::duration timeOnDevice_{};
    std::vector<std::jthread> workers_;
};

}  // namespace tiffin
