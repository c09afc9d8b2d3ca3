#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Node;

/// Runs timers on the frame clock. The director owns it.
class Scheduler {
public:
    /// Gets the scaled seconds that the call stands for.
    using Callback = std::function<void(float seconds)>;

    /// Below 1 everything slows down: actions, frame callbacks and interval callbacks.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// Runs the actions, then the frame callbacks, then the interval callbacks, each in the order of their start.
    /// What is started meanwhile waits for the next frame.
    void step(float seconds);
    void clear();

private:
    friend class Timer;
    struct Task;
    enum Phase { kActions, kFrames, kIntervals, kPhaseCount };

    std::array<std::vector<std::shared_ptr<Task>>, kPhaseCount> m_tasks;
    float m_timeScale = 1;
};

/// The interval of a callback that runs once in every frame.
constexpr float kEveryFrame = 0;

/// A repeating callback that ends with this object, even from inside the callback. Nodes use `Node::schedule`.
class Timer {
public:
    Timer() = default;
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { stop(); }

    /// Calls at most once a frame and carries the remainder, but never catches up on a stall. The first call comes
    /// after `firstDelay` seconds if that is above 0. Starting again replaces the earlier callback.
    void start(float intervalSeconds, Scheduler::Callback callback, float firstDelay = 0);
    void stop();
    bool isActive() const;

private:
    friend class Node;

    /// The timer stands still while `owner` is out of the scene, and keeps it alive during a call.
    void startFor(Node* owner, float intervalSeconds, Scheduler::Callback callback, float firstDelay);
    void startActionsOf(Node& owner, Scheduler::Callback callback);
    void enlist(Scheduler::Phase phase, Scheduler::Task task);

    std::shared_ptr<Scheduler::Task> m_task;
};

} // namespace platform
