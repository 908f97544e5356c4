#include "engine/graphics/PictureLoader.h"

#include <algorithm>
#include <utility>

namespace tiffin {
namespace {

/// The shown part keeps this many clear pixels round it, for the filter to soften its edge into.
constexpr int kClearRim = 4;

/// Enough to decode a screen's pictures side by side, while leaving cores to draw.
int workerCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
}

/// The part of a picture worth keeping, in pixels with rows counted from the top.
struct Coverage {
    int left = 0, top = 0, right = 0, bottom = 0;  ///< the far sides just outside
    bool opaque = true;
    bool plain = true;  ///< all one colour

    bool isEmpty() const { return right <= left; }
};

// Large pictures are mostly opaque or mostly clear, so rows are taken whole where they can be.
Coverage measureCoverage(const Image& image) {
    const auto [width, height] = image.size;
    Coverage shown{.left = width, .top = height, .right = 0, .bottom = 0};
    const Colour first = image.pixels.front();
    const auto isClear = [](Colour pixel) { return pixel.a == 0; };
    for (int y = 0; y < height; ++y) {
        const Colour* row = &image.pixels[static_cast<std::size_t>(y) * width];
        const Colour* end = row + width;
        shown.plain = shown.plain && std::all_of(row, end, [&](Colour pixel) { return pixel == first; });
        std::uint8_t faintest = 255;
        for (const Colour* pixel = row; pixel != end; ++pixel) faintest = std::min(faintest, pixel->a);
        shown.opaque = shown.opaque && faintest == 255;
        const int left = faintest == 255 ? 0 : static_cast<int>(std::find_if_not(row, end, isClear) - row);
        if (left == width) continue;
        const int right =
            faintest == 255 ? width
                            : width - static_cast<int>(std::find_if_not(std::reverse_iterator(end),
                                                                        std::reverse_iterator(row), isClear) -
                                                       std::reverse_iterator(end));
        shown.left = std::min(shown.left, left);
        shown.right = std::max(shown.right, right);
        shown.top = std::min(shown.top, y);
        shown.bottom = y + 1;
    }
    if (shown.isEmpty()) return {.opaque = false};
    shown.left = std::max(shown.left - kClearRim, 0);
    shown.top = std::max(shown.top - kClearRim, 0);
    shown.right = std::min(shown.right + kClearRim, width);
    shown.bottom = std::min(shown.bottom + kClearRim, height);
    return shown;
}

Image cut(const Image& image, const Coverage& part) {
    const PixelSize size{part.right - part.left, part.bottom - part.top};
    Image piece{size, std::vector<Colour>(static_cast<std::size_t>(size.width) * size.height)};
    for (int y = 0; y < size.height; ++y) {
        const auto from = image.pixels.begin() + (part.top + y) * image.size.width + part.left;
        std::copy(from, from + size.width, piece.pixels.begin() + y * size.width);
    }
    return piece;
}

}  // namespace

struct PictureLoader::Job {
    enum class State { waiting, begun, done };

    explicit Job(const Graphics& graphics) : graphics(graphics) {}
    ~Job() {
        if (picture) graphics.discard(std::move(picture->pixels));
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    const Graphics& graphics;

    std::filesystem::path file;
    bool shrinks = false;
    State state = State::waiting;
    std::optional<LoadedPicture> picture;
};

PictureLoader::PictureLoader(ImageCodec& images, const Graphics& graphics)
    : images_(images), graphics_(graphics) {
    for (int i = 0; i < workerCount(); ++i)
        workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

PictureLoader::~PictureLoader() {
    for (std::jthread& worker : workers_) worker.request_stop();
    workers_.clear();
}

PictureLoader::Ticket PictureLoader::start(std::filesystem::path file, bool shrinks) {
    auto job = std::make_shared<Job>(graphics_);
    job->file = std::move(file);
    job->shrinks = shrinks;
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(job);
    }
    changed_.notify_all();
    return job;
}

std::optional<LoadedPicture> PictureLoader::take(const Ticket& job) {
    std::unique_lock lock(mutex_);
    if (job->state == Job::State::waiting) {
        job->state = Job::State::begun;
        lock.unlock();
        return load(*job);
    }
    changed_.wait(lock, [&] { return job->state == Job::State::done; });
    return std::exchange(job->picture, std::nullopt);
}

bool PictureLoader::isDone(const Ticket& job) {
    const std::lock_guard lock(mutex_);
    return job->state == Job::State::done;
}

bool PictureLoader::waitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, deadline, [&] { return queue_.empty() && working_ == 0; });
}

std::optional<LoadedPicture> PictureLoader::load(const Job& job) const {
    auto image = images_.decode(job.file);
    if (!image) return std::nullopt;
    const auto [width, height] = image->size;
    const Coverage shown = measureCoverage(*image);
    const auto fraction = [](int pixel, int whole) {
        return static_cast<float>(pixel) / static_cast<float>(whole);
    };
    LoadedPicture picture{.opaque = shown.opaque};
    if (!shown.isEmpty()) {
        picture.shownPart = {fraction(shown.left, width), fraction(height - shown.bottom, height),
                             fraction(shown.right - shown.left, width),
                             fraction(shown.bottom - shown.top, height)};
    }
    // A plain picture needs but one pixel, stretched; an empty one draws nothing, but is a texture all the
    // same.
    if (shown.plain || shown.isEmpty()) {
        if (shown.plain && !shown.isEmpty()) picture.plainColour = image->pixels.front();
        *image = {{1, 1}, {image->pixels.front()}};
    } else if (shown.left > 0 || shown.top > 0 || shown.right < width || shown.bottom < height) {
        *image = cut(*image, shown);
    }
    picture.pixels = graphics_.prepare(std::move(*image), job.shrinks);
    return picture;
}

void PictureLoader::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return !queue_.empty(); })) {
        const Ticket job = queue_.front().lock();
        queue_.pop_front();
        if (!job || job->state != Job::State::waiting) {
            if (queue_.empty()) changed_.notify_all();
            continue;
        }
        job->state = Job::State::begun;
        ++working_;
        lock.unlock();
        auto picture = load(*job);
        lock.lock();
        --working_;
        job->picture = std::move(picture);
        job->state = Job::State::done;
        changed_.notify_all();
    }
}

}  // namespace tiffin
