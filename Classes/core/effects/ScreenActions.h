#pragma once

#include "core/effects/GameEffect.h"
#include "platform/scene/Action.h"

namespace game {

/// An action that does the same to its target and to further nodes, for a group of requests.
class ScreenAction : public platform::IntervalAction {
public:
    explicit ScreenAction(float seconds) : IntervalAction(seconds) {}

    void addTargetNode(Node* node);

    RefPtr<GEffect> group; ///< Marked done when the action ends.

protected:
    void stop() override;
    /// The further nodes, then the target.
    std::vector<Node*> nodes() const;

private:
    std::vector<RefPtr<Node>> m_extraNodes;
};

class ShakeAction : public ScreenAction {
public:
    static ShakeAction* createWithStrength(float seconds, float strengthX, float strengthY);
    static ShakeAction* create(float seconds, float strength)
    {
        return createWithStrength(seconds, strength, strength);
    }
    using ScreenAction::ScreenAction;

    void start(Node& target) override;

    Point strength; ///< The largest offset, in points.

protected:
    void update(float progress) override;
    void stop() override;

private:
    Point m_startPosition;
};

/// Scales about the hero by a fixed step each frame.
class ZoomAction : public ScreenAction {
public:
    enum class Mode { In, Out, Back };

    static ZoomAction* createWithScale(float seconds, Mode mode, float deltaX, float deltaY);
    static ZoomAction* create(float seconds, Mode mode, float delta)
    {
        return createWithScale(seconds, mode, delta, delta);
    }
    ZoomAction(float seconds, Mode mode, Point delta);

    void start(Node& target) override;
    /// Heads for another scale from the present one.
    void setScale(Mode mode, float deltaX, float deltaY);

protected:
    void update(float progress) override;
    void stop() override;

private:
    void stepIn();
    void stepOut();
    void stepBack();

    Mode m_mode;
    Point m_delta;
    Point m_anchor;
    Point m_startScale{1, 1};
    Point m_scale{1, 1};
};

} // namespace game
