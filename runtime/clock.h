#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tenfold {

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

/// Fine enough to count both nanoseconds and frames exactly.
using Duration = std::common_type_t<std::chrono::nanoseconds, Frames>;

/// A repeating call. It ends when it is stopped or its handle goes, even from inside the call.
class Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    void stop() { task_.reset(); }
    bool running() const { return task_ != nullptr; }

private:
    friend class Clock;

    struct Task {
        Duration due;
        Duration period;
        std::function<void()> tick;
    };

    explicit Timer(std::shared_ptr<Task> task) : task_{std::move(task)} {}

    std::shared_ptr<Task> task_;
};

/// The game's own time, which passes only when it is told to.
class Clock {
public:
    Duration now() const { return now_; }

    /// Calls `tick` once a `period`, for the first time one period from now.
    [[nodiscard]] Timer every(Duration period, std::function<void()> tick);

    /// Calls `tick` once a frame, in step with everything else that moves.
    [[nodiscard]] Timer everyFrame(std::function<void()> tick);

    /// How long until the next call is due; nothing while no timer runs.
    std::optional<Duration> untilDue() const;

    /// Moves on to the next call that is due by `limit` and makes it. Without one, moves on to
    /// `limit` and returns false.
    bool tickBy(Duration limit);

private:
    Timer start(Timer::Task task);
    std::shared_ptr<Timer::Task> next() const;

    Duration now_{};
    std::vector<std::weak_ptr<Timer::Task>> tasks_;
};

}  // namespace tenfold
