#pragma once

#include "platform/base/Ref.h"

#include <optional>

namespace platform {

class Node;

/// Something that happens to a node over time. The node owns it; it runs on one node at a time.
class Action : public Ref {
public:
    /// The node, from the start until the action ends or is stopped.
    Node* target() const { return m_target; }

    /// Begins anew on `target`. An override calls this first.
    virtual void start(Node& target) { m_target = &target; }
    /// Lets time pass. When that ends the action, gives the seconds that it did not need.
    std::optional<float> step(float seconds);
    /// Forgets the target, so that nothing more happens, even in the middle of a step.
    virtual void cancel() { m_target = nullptr; }

protected:
    virtual std::optional<float> advance(float seconds) = 0;
    /// The action has run to its end; the target is still there.
    virtual void stop() {}

private:
    Node* m_target = nullptr;
};

/// An action with a duration. Subclasses supply `update`.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds) : m_duration(seconds) {}

    float duration() const { return m_duration; }
    /// May change while the action runs; 0 ends it at its next step, or at this one when set in `update`.
    void setDuration(float seconds) { m_duration = seconds; }

    void start(Node& target) override;

protected:
    /// Called once a frame with the share of the duration that has passed; the last call gets 1.
    virtual void update(float progress) = 0;

private:
    std::optional<float> advance(float seconds) final;
    bool isTimeUp() const;

    float m_duration;
    double m_elapsed = 0;
};

} // namespace platform
