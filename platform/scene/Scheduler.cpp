/*
 * Runs repeating callbacks from the frame clock. Timer::enlist shares one Task between the Timer
 * and a phase list of the director's scheduler; step copies those lists, steps the tasks and then
 * erases the inactive ones. Stopping only clears the task's active flag, so a callback can end
 * itself or another while the lists are being walked.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Director.h"

#include <algorithm>

namespace platform {
namespace {

// Whole microseconds add up exactly, so a frame as long as an interval gives one call for ever.
using Microseconds = std::int64_t;
constexpr double kMicrosecondsPerSecond = 1e6;

Microseconds toMicroseconds(float seconds)
{
    return std::llround(seconds * kMicrosecondsPerSecond);
}

} // namespace

struct Scheduler::Task {
    Callback callback;
    Node* owner = nullptr;
    Microseconds interval = 0;
    Microseconds wait = 0; ///< From the last call to the next.
    Microseconds elapsed = 0;
    bool active = true;

    void step(float seconds)
    {
        // Time spent inactive or with the owner out of the scene is not counted.
        if (!active || (owner && !owner->isRunning()))
            return;
        elapsed += toMicroseconds(seconds);
        if (elapsed < wait)
            return;
        // With an interval of 100 ms and 250 ms elapsed, the remainder is 50 ms: one call gets 0.2
        // seconds, and the next is due 50 ms later.
        const Microseconds remainder = interval > 0 ? (elapsed - wait) % interval : 0;
        const auto covered = static_cast<float>(static_cast<double>(elapsed - remainder) / kMicrosecondsPerSecond);
        elapsed = remainder;
        wait = interval;
        const RefPtr<Node> keepAlive = owner;
        callback(interval > 0 ? covered : seconds);
    }
};

void Scheduler::step(float seconds)
{
    seconds *= m_timeScale;
    // The copy keeps every callback alive while any of them runs, and leaves out those that start meanwhile.
    std::vector<std::shared_ptr<Task>> due;
    for (const auto& tasks : m_tasks)
        due.insert(due.end(), tasks.begin(), tasks.end());
    for (const auto& task : due)
        task->step(seconds);
    for (auto& tasks : m_tasks)
        std::erase_if(tasks, [](const auto& task) { return !task->active; });
}

void Scheduler::clear()
{
    m_timeScale = 1;
    // A step under way still holds these tasks in its copy; the cleared flag keeps it from calling
    // them.
    for (const auto& tasks : std::exchange(m_tasks, {}))
        for (const auto& task : tasks)
            task->active = false;
}

Timer& Timer::operator=(Timer&& other) noexcept
{
    if (this != &other) {
        stop();
        m_task = std::move(other.m_task);
    }
    return *this;
}

void Timer::start(float intervalSeconds, Scheduler::Callback callback, float firstDelay)
{
    startFor(nullptr, intervalSeconds, std::move(callback), firstDelay);
}

void Timer::stop()
{
    if (const auto task = std::exchange(m_task, nullptr))
        task->active = false;
}

bool Timer::isActive() const
{
    return m_task && m_task->active;
}

void Timer::startFor(Node* owner, float intervalSeconds, Scheduler::Callback callback, float firstDelay)
{
    const Microseconds interval = toMicroseconds(intervalSeconds);
    // An interval of 0 with a first delay of 2 waits two seconds, then runs every frame. Without a
    // first delay, the first call waits one whole interval.
    enlist(interval > 0 ? Scheduler::kIntervals : Scheduler::kFrames,
           {std::move(callback), owner, interval, firstDelay > 0 ? toMicroseconds(firstDelay) : interval});
}

void Timer::startActionsOf(Node& owner, Scheduler::Callback callback)
{
    enlist(Scheduler::kActions, {std::move(callback), &owner});
}

void Timer::enlist(Scheduler::Phase phase, Scheduler::Task task)
{
    // Without this the earlier task would stay in its list and keep running, with no timer left to
    // stop it.
    stop();
    m_task = std::make_shared<Scheduler::Task>(std::move(task));
    Director::shared().scheduler().m_tasks[phase].push_back(m_task);
}

} // namespace platform
