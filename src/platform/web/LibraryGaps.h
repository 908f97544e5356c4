/*
 * On libc++ before version 15 this adds range algorithms, `views::counted`, a `from_chars` for
 * floats and a small `jthread` to std. The version macro is known only once a library header is
 * in, so some are included ahead of the test. The algorithms hand the range's begin and end to
 * their classic iterator forms, applying the projection inside the predicate or comparison. They
 * are plain templates without the standard's constraints, and so accept whatever compiles.
 * `jthread` and `stop_token` work together through one shared flag.
 */
#pragma once

// The browser's compiler comes with an older standard library, which lacks a few things that the game's
// code uses. The browser build puts this header before every file; where the library has them, it adds
// nothing.

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <utility>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include <iterator>

// Inside the library's own versioned namespace, where the rest of std lives.
_LIBCPP_BEGIN_NAMESPACE_STD

namespace ranges {

// The default projection: it passes on the very reference it was given, so elements are not
// copied.
struct GapIdentity {
    template <typename T>
    constexpr T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};

// Going through `std::invoke` lets the projection or predicate be a pointer to member as well as a
// function. The result is an iterator into the range, which must therefore outlive it.
template <typename Range, typename Predicate, typename Projection = GapIdentity>
auto find_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& each) { return std::invoke(predicate, std::invoke(projection, each)); });
}

template <typename Range, typename Value, typename Projection = GapIdentity>
auto find(Range&& range, const Value& value, Projection projection = {}) {
    return find_if(
        range, [&](auto&& each) { return each == value; }, projection);
}

template <typename Range, typename Predicate, typename Projection = GapIdentity>
bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
    // An empty range finds its own end, and so gives false.
    return find_if(range, predicate, projection) != std::end(range);
}

template <typename Range, typename Predicate, typename Projection = GapIdentity>
auto count_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::count_if(std::begin(range), std::end(range),
                         [&](auto&& each) { return std::invoke(predicate, std::invoke(projection, each)); });
}

template <typename Range, typename Value, typename Projection = GapIdentity>
auto count(Range&& range, const Value& value, Projection projection = {}) {
    return count_if(
        range, [&](auto&& each) { return each == value; }, projection);
}

// Gives nothing back, so state gathered inside a function object passed by value is lost; gather
// it through a reference instead.
template <typename Range, typename Function>
void for_each(Range&& range, Function function) {
    std::for_each(std::begin(range), std::end(range), function);
}

template <typename Range, typename Value>
void fill(Range&& range, const Value& value) {
    std::fill(std::begin(range), std::end(range), value);
}

template <typename Range>
void reverse(Range&& range) {
    std::reverse(std::begin(range), std::end(range));
}

/// A comparison of the projected values.
template <typename Compare, typename Projection>
auto comparing(Compare& compare, Projection& projection) {
    // The result refers to the caller's `compare` and `projection` and must not outlive them; the
    // algorithms here use it only within the call.
    return [&](auto&& a, auto&& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    };
}

template <typename Range, typename Compare = std::less<>, typename Projection = GapIdentity>
bool is_sorted(Range&& range, Compare compare = {}, Projection projection = {}) {
    return std::is_sorted(std::begin(range), std::end(range), comparing(compare, projection));
}

template <typename Range, typename Compare = std::less<>, typename Projection = GapIdentity>
void stable_sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    // Elements whose projections compare equal keep their order.
    std::stable_sort(std::begin(range), std::end(range), comparing(compare, projection));
}

template <typename Range, typename Value, typename Compare = std::less<>, typename Projection = GapIdentity>
auto upper_bound(Range&& range, const Value& value, Compare compare = {}, Projection projection = {}) {
    // The value comes first and is compared as it is; only the element is projected, which is why
    // `comparing` does not serve here. The range must already be ordered by the same comparison.
    // In {1, 3, 3, 5}, 3 leads to the 5, and 5 to the end.
    return std::upper_bound(std::begin(range), std::end(range), value, [&](const Value& v, auto&& each) {
        return std::invoke(compare, v, std::invoke(projection, each));
    });
}

template <typename T>
struct min_max_result {
    T min;
    T max;
};

// The range must not be empty, since both iterators are dereferenced. The projection only decides
// the order: what comes back is the whole elements, copied, so the result does not depend on the
// range staying alive.
template <typename Range, typename Compare = std::less<>, typename Projection = GapIdentity>
auto minmax(Range&& range, Compare compare = {}, Projection projection = {}) {
    const auto [low, high] =
        std::minmax_element(std::begin(range), std::end(range), comparing(compare, projection));
    using Value = std::decay_t<decltype(*low)>;
    return min_max_result<Value>{*low, *high};
}

}  // namespace ranges

namespace views {

/// The first `count` elements from `first`, as a range that any container's iterators give.
template <typename Iterator>
auto counted(Iterator first, std::ptrdiff_t count) {
    // The iterator carries the count still to go and equals the sentinel when that reaches zero,
    // so a list or map iterator will do. Nothing checks that there really are `count` elements.
    struct Counted {
        std::counted_iterator<Iterator> first;
        auto begin() const { return first; }
        std::default_sentinel_t end() const { return {}; }
    };
    return Counted{std::counted_iterator<Iterator>(first, count)};
}

}  // namespace views

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    // `strtof` needs a terminating NUL, which the characters up to `last` may not have.
    const std::string text(first, last);
    char* end = nullptr;
    const float read = std::strtof(text.c_str(), &end);
    // Unlike strtof, from_chars takes no leading blanks or plus sign.
    if (end == text.c_str() || text.front() == ' ' || text.front() == '+')
        return {first, errc::invalid_argument};
    value = read;
    // The offset in the copy is carried back to the caller's text: "12.5px" gives 12.5 and a
    // pointer to the "p". On failure `value` is left as it was.
    return {first + (end - text.c_str()), errc{}};
}

/// Only what the picture loader needs of a stop token: the browser build runs no worker threads.
class stop_token {
public:
    stop_token() = default;
    explicit stop_token(std::shared_ptr<std::atomic<bool>> stopped) : stopped_(std::move(stopped)) {}
    // A default token has no flag, and never asks for a stop.
    bool stop_requested() const noexcept { return stopped_ && *stopped_; }

private:
    std::shared_ptr<std::atomic<bool>> stopped_;
};

class jthread {
public:
    template <typename Function>
    explicit jthread(Function function) {
        // The thread owns its function and a token with its own share of the flag, so moving the
        // `jthread` does not disturb it. The function must accept a token.
        thread_ = std::thread(
            [function = std::move(function), token = stop_token(stopped_)]() mutable { function(token); });
    }
    jthread(jthread&&) = default;
    jthread& operator=(jthread&&) = default;
    ~jthread() {
        // A `jthread` that was moved from has no flag left, so this return must come before
        // `request_stop`.
        if (!thread_.joinable()) return;
        request_stop();
        // The request interrupts nothing: the wait lasts until the function looks at its token or
        // finishes by itself.
        thread_.join();
    }
    void request_stop() noexcept { *stopped_ = true; }

private:
    std::shared_ptr<std::atomic<bool>> stopped_ = std::make_shared<std::atomic<bool>>(false);
    std::thread thread_;
};

_LIBCPP_END_NAMESPACE_STD

#endif
