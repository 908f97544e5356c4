#include "engine/graphics/PictureLoader.h"

#include <algorithm>
#include <utility>

namespace tiffin {
namespace {

/// The shown part keeps this many clear pixels round it, for the filter to soften its edge into.
constexpr int kClearRim = 4;
/// The core keeps this far inside the opaque pixels, so that a filter reaching a pixel beyond the point it
/// samples still meets only opaque ones; and the clear box as far inside the clear ones.
constexpr int kCoreInset = 2;
/// A smaller core or clear box would save less than drawing round it costs.
constexpr int kSmallestCore = 32 * 32;
/// Decoded pictures wait for the drawing thread, which hands over a few a frame. So that they never pile up
/// while it is busy, the workers begin no more while this much waits: about two full-screen pictures.
constexpr std::size_t kMostBytesWaiting = 20 << 20;

/// Enough to decode a screen's pictures side by side, while leaving cores to draw.
int workerCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
}

/// The part of a picture worth keeping, in pixels with rows counted from the top.
struct Coverage {
    int left = 0, top = 0, right = 0, bottom = 0;  ///< the far sides just outside
    bool opaque = true;
    bool plain = true;  ///< all one colour
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
        int area() const { return std::max(right - left, 0) * std::max(bottom - top, 0); }
        Box inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    };
    /// Within the shown part, a box of opaque pixels as large as any, and one of clear pixels; set only if it
    /// lets something through.
    Box core, clearBox;

    bool isEmpty() const { return right <= left; }
};

/// The largest box of blocks that pass, found row by row: each column counts the passing blocks that end in
/// that row, and the largest box standing on the row is found among those heights, with a stack of the
/// columns whose boxes are still growing.
class LargestBox {
public:
    explicit LargestBox(int columns) : heights_(static_cast<std::size_t>(columns) + 1, 0) {}

    void addRow(int row, const std::vector<bool>& passes, int block) {
        const int columns = static_cast<int>(passes.size());
        for (int column = 0; column < columns; ++column)
            heights_[column] = passes[column] ? heights_[column] + 1 : 0;
        growing_.clear();
        for (int column = 0; column <= columns; ++column) {
            while (!growing_.empty() && heights_[growing_.back()] >= heights_[column]) {
                const int tallest = heights_[growing_.back()];
                growing_.pop_back();
                const int left = growing_.empty() ? 0 : growing_.back() + 1;
                if (tallest * (column - left) * block * block > best_.area())
                    best_ = {left * block, (row + 1 - tallest) * block, column * block, (row + 1) * block};
            }
            growing_.push_back(column);
        }
    }
    Coverage::Box best() const { return best_; }

private:
    std::vector<int> heights_;
    std::vector<int> growing_;
    Coverage::Box best_;
};

// In blocks of a few pixels a side, which is many times less work and loses less than a block at each side.
// A block is clear only if it lies within the shown part: the margins round it are cut away.
void findLargestBoxes(const Image& image, Coverage& shown) {
    constexpr int kBlock = 4;
    const auto [width, height] = image.size;
    const int columns = width / kBlock;
    std::vector<std::uint8_t> faintest(columns), strongest(columns);
    std::vector<bool> opaque(columns), clear(columns);
    LargestBox opaqueBox(columns), clearBox(columns);
    for (int row = 0; row < height / kBlock; ++row) {
        std::ranges::fill(faintest, 255);
        std::ranges::fill(strongest, 0);
        for (int y = row * kBlock; y < (row + 1) * kBlock; ++y) {
            const Colour* pixel = &image.pixels[static_cast<std::size_t>(y) * width];
            for (int column = 0; column < columns; ++column) {
                for (int x = 0; x < kBlock; ++x, ++pixel) {
                    faintest[column] &= pixel->a;
                    strongest[column] |= pixel->a;
                }
            }
        }
        const bool rowShown = row * kBlock >= shown.top && (row + 1) * kBlock <= shown.bottom;
        for (int column = 0; column < columns; ++column) {
            opaque[column] = faintest[column] == 255;
            clear[column] = strongest[column] == 0 && rowShown && column * kBlock >= shown.left &&
                            (column + 1) * kBlock <= shown.right;
        }
        opaqueBox.addRow(row, opaque, kBlock);
        clearBox.addRow(row, clear, kBlock);
    }
    shown.core = opaqueBox.best();
    shown.clearBox = clearBox.best();
}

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
    if (!shown.opaque && !shown.plain) {
        findLargestBoxes(image, shown);
        for (Coverage::Box* box : {&shown.core, &shown.clearBox}) {
            *box = box->inset(kCoreInset);
            if (box->area() < kSmallestCore) *box = {};
        }
    }
    shown.left = std::max(shown.left - kClearRim, 0);
    shown.top = std::max(shown.top - kClearRim, 0);
    shown.right = std::min(shown.right + kClearRim, width);
    shown.bottom = std::min(shown.bottom + kClearRim, height);
    return shown;
}

std::size_t bytesOf(const std::optional<LoadedPicture>& picture) {
    std::size_t bytes = 0;
    if (picture) {
        for (const Image& level : picture->pixels.levels) bytes += level.pixels.size() * sizeof(Colour);
    }
    return bytes;
}

template <typename Weak, typename Shared>
bool isSame(const Weak& weak, const Shared& shared) {
    return !weak.owner_before(shared) && !shared.owner_before(weak);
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

/// A picture goes through these in order. Only the drawing thread takes it past `decoded`, so a job that
/// holds a texture is held by nothing else, and is the drawing thread's to let go of.
struct PictureLoader::Job {
    enum class State { waiting, begun, decoded, done };

    explicit Job(Graphics& graphics) : graphics(graphics) {}
    ~Job() {
        if (picture && picture->pixels.texture != TextureId::none)
            graphics.destroyTexture(picture->pixels.texture);
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    Graphics& graphics;

    std::filesystem::path file;
    bool shrinks = false;
    State state = State::waiting;
    std::optional<LoadedPicture> picture;
    // How much of it is on the device: all the levels before this one, and the rows below this in it.
    std::size_t level = 0;
    int row = 0;
};

int PictureLoader::workersForThisMachine() {
    return workerCount();
}

PictureLoader::PictureLoader(ImageCodec& images, Graphics& graphics, int workers)
    : images_(images), graphics_(graphics) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

PictureLoader::~PictureLoader() {
    for (std::jthread& worker : workers_) worker.request_stop();
    // A worker between its look at the queue and its wait holds the lock, so this reaches it waiting.
    { const std::lock_guard lock(mutex_); }
    changed_.notify_all();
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
        job->picture = load(*job);
    } else {
        changed_.wait(lock, [&] { return job->state >= Job::State::decoded; });
        if (job->state == Job::State::done) return std::exchange(job->picture, std::nullopt);
        lock.unlock();
    }
    if (job->picture) putOnDevice(*job, std::chrono::steady_clock::time_point::max());
    {
        const std::lock_guard done(mutex_);
        const auto waiting =
            std::ranges::find_if(decoded_, [&](const Decoded& entry) { return isSame(entry.job, job); });
        if (waiting != decoded_.end()) waiting->bytes = 0;
    }
    changed_.notify_all();
    return std::exchange(job->picture, std::nullopt);
}

void PictureLoader::takeInSome(std::chrono::steady_clock::duration budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    do {
        const Ticket job = nextDecoded();
        if (!job) {
            if (workers_.empty() && decodeOne()) continue;
            return;
        }
        if (!putOnDevice(*job, until)) return;
        {
            const std::lock_guard lock(mutex_);
            job->state = Job::State::done;
            decoded_.pop_front();
        }
        changed_.notify_all();
    } while (std::chrono::steady_clock::now() < until);
}

void PictureLoader::takeInAll(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        waitUntilIdle(deadline);
        takeInSome(deadline - std::chrono::steady_clock::now());
        const std::lock_guard lock(mutex_);
        if ((queue_.empty() && working_ == 0 && decoded_.empty()) ||
            std::chrono::steady_clock::now() >= deadline)
            return;
    }
}

// Undecodable pictures stay `decoded`, with nothing to hand over.
bool PictureLoader::isDone(const Ticket& job) {
    const std::lock_guard lock(mutex_);
    return job->state == Job::State::done || (job->state == Job::State::decoded && !job->picture);
}

bool PictureLoader::waitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, deadline, [&] { return working_ == 0 && !mayDecode(); });
}

std::size_t PictureLoader::bytesWaiting() const {
    std::size_t bytes = 0;
    for (const Decoded& waiting : decoded_) {
        if (!waiting.job.expired()) bytes += waiting.bytes;
    }
    return bytes;
}

bool PictureLoader::mayDecode() const {
    return !queue_.empty() && bytesWaiting() < kMostBytesWaiting;
}

PictureLoader::Ticket PictureLoader::nextDecoded() {
    const std::lock_guard lock(mutex_);
    while (!decoded_.empty()) {
        // Skipped if it was abandoned, could not be decoded, or has been taken by a frame that needed it.
        if (Ticket job = decoded_.front().job.lock(); job && job->picture) return job;
        decoded_.pop_front();
    }
    return nullptr;
}

bool PictureLoader::decodeOne() {
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
        const Ticket job = queue_.front().lock();
        queue_.pop_front();
        if (!job || job->state != Job::State::waiting) continue;
        job->state = Job::State::begun;
        lock.unlock();
        auto picture = load(*job);
        lock.lock();
        decoded_.push_back({job, bytesOf(picture)});
        job->picture = std::move(picture);
        job->state = Job::State::decoded;
        return true;
    }
    return false;
}

// A band is small enough that handing it over costs a fraction of a frame on a software driver.
bool PictureLoader::putOnDevice(Job& job, std::chrono::steady_clock::time_point until) {
    constexpr std::size_t kBandBytes = 1 << 20;
    const auto started = std::chrono::steady_clock::now();
    DevicePicture& pixels = job.picture->pixels;
    if (pixels.texture == TextureId::none) pixels.texture = graphics_.reserve(pixels);
    while (job.level < pixels.levels.size()) {
        const Image& image = pixels.levels[job.level];
        const int bandRows = static_cast<int>(std::max<std::size_t>(
            1, kBandBytes / (sizeof(Colour) * static_cast<std::size_t>(image.size.width))));
        const int rows = std::min(bandRows, image.size.height - job.row);
        graphics_.fill(pixels.texture, static_cast<int>(job.level), image, job.row, rows);
        job.row += rows;
        if (job.row == image.size.height) {
            ++job.level;
            job.row = 0;
        }
        if (std::chrono::steady_clock::now() >= until) break;
    }
    const bool whole = job.level == pixels.levels.size();
    // No second copy of a large picture is kept once the device has it.
    if (whole) pixels.levels = {};
    timeOnDevice_ += std::chrono::steady_clock::now() - started;
    return whole;
}

std::optional<LoadedPicture> PictureLoader::load(const Job& job) const {
    auto image = images_.decode(job.file);
    if (!image) return std::nullopt;
    const int width = image->size.width;  // not a structured binding: older compilers cannot capture one
    const int height = image->size.height;
    const Coverage shown = measureCoverage(*image);
    const auto fraction = [](int pixel, int whole) {
        return static_cast<float>(pixel) / static_cast<float>(whole);
    };
    const auto part = [&](int left, int top, int right, int bottom) {
        return Rect{fraction(left, width), fraction(height - bottom, height), fraction(right - left, width),
                    fraction(bottom - top, height)};
    };
    LoadedPicture picture{.opaque = shown.opaque};
    if (!shown.isEmpty()) picture.shownPart = part(shown.left, shown.top, shown.right, shown.bottom);
    if (const auto& core = shown.core; core.area() > 0)
        picture.core = part(core.left, core.top, core.right, core.bottom);
    if (const auto& clear = shown.clearBox; clear.area() > 0)
        picture.clearBox = part(clear.left, clear.top, clear.right, clear.bottom);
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
    // Not the wait that takes the stop token itself, which not every standard library has; the destructor
    // wakes the workers instead. As with that wait, a stopped worker still empties the queue.
    // A picture abandoned while it waits makes room unannounced, so a worker held back looks again now and
    // then.
    constexpr auto kLookAgain = std::chrono::milliseconds(10);
    for (;;) {
        changed_.wait(lock, [&] { return stop.stop_requested() || !queue_.empty(); });
        if (!stop.stop_requested() && !mayDecode()) {
            changed_.wait_for(lock, kLookAgain);
            continue;
        }
        if (queue_.empty()) return;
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
        decoded_.push_back({job, bytesOf(picture)});
        job->picture = std::move(picture);
        job->state = Job::State::decoded;
        changed_.notify_all();
    }
}

}  // namespace tiffin
