/*
 * Keeps game time and makes the calls that fall due, one for each `tickBy`. The clock holds tasks
 * weakly and each `Timer` owns its own, so letting go of the handle is enough to end the calls.
 * Repeating `tickBy` with one limit makes the calls in order of time until it returns false.
 */
#include "runtime/clock.h"

namespace tenfold {

Timer Clock::every(Duration period, std::function<void()> tick) {
    return start({now_ + period, period, std::move(tick)});
}

Timer Clock::everyFrame(std::function<void()> tick) {
    constexpr Duration kFrame = Frames{1};
    // The first thing to move sets the beat, so its first frame lasts as long as any other.
    Duration due = now_ + kFrame;
    for (const auto& entry : tasks_) {
        const auto task = entry.lock();
        // Joins the running beat: at 2.4 frames, with another task due at 3, the first call comes
        // at 3 and not 3.4.
        if (task && task->period == kFrame && task->due > now_) due = task->due;
    }
    return start({due, kFrame, std::move(tick)});
}

std::optional<Duration> Clock::untilDue() const {
    const auto task = next();
    if (!task) return std::nullopt;
    return task->due - now_;
}

bool Clock::tickBy(Duration limit) {
    const auto task = next();  // Outlives its timer, should the call stop it.
    if (!task || task->due > limit) {
        now_ = limit;
        return false;
    }
    now_ = task->due;
    // Moved on before the call, so that an `everyFrame` inside it finds the next beat.
    task->due += task->period;
    task->tick();
    return true;
}

Timer Clock::start(Timer::Task task) {
    std::erase_if(tasks_, [](const auto& entry) { return entry.expired(); });
    auto shared = std::make_shared<Timer::Task>(std::move(task));
    tasks_.push_back(shared);
    return Timer{std::move(shared)};
}

std::shared_ptr<Timer::Task> Clock::next() const {
    std::shared_ptr<Timer::Task> first;
    for (const auto& entry : tasks_) {
        auto task = entry.lock();
        if (task && (!first || task->due < first->due)) first = std::move(task);
    }
    return first;
}

}  // namespace tenfold
