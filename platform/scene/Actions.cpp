/*
 * Builds the stock actions from a few private classes. The timed ones are Tweens, each given a
 * plan that reads the node at the start and returns the change to apply every frame; the others
 * are a Call or a Group. Groups start their members themselves and hand them time through step,
 * which returns the unused seconds once a member ends and nothing while it runs. A member without
 * a target has therefore ended or not begun yet, and the groups rely on that to tell whom to
 * start, step or skip.
 */
#include "platform/scene/Actions.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace platform::actions {
namespace {

/// Applies a change that is planned at the start, when the node's state is known.
class Tween : public IntervalAction {
public:
    using Change = std::function<void(float progress)>;
    using Plan = std::function<Change(Node&)>;

    Tween(float seconds, Plan plan) : IntervalAction(seconds), m_plan(std::move(plan)) {}

    void start(Node& target) override
    {
        IntervalAction::start(target);
        // Planned anew at each start, so a tween inside repeatForever sets out from where the node
        // is by then.
        m_change = m_plan(target);
    }

private:
    // Needs a start first: until then m_change is empty, and calling an empty std::function
    // throws.
    void update(float progress) override { m_change(progress); }

    Plan m_plan;
    Change m_change;
};

class Call : public Action {
public:
    explicit Call(std::function<void()> callback) : m_callback(std::move(callback)) {}

private:
    std::optional<float> advance(float seconds) override
    {
        if (m_callback)
            m_callback();
        // A call takes no time, so the whole step goes on to the next action.
        return seconds;
    }

    std::function<void()> m_callback;
};

class Group : public Action {
public:
    explicit Group(std::vector<RefPtr<Action>> members) : m_members(std::move(members)) {}

    // Reaches the members too, since a member's callback may cancel the group in mid-step: the
    // member's own step then finds no target and reports no end.
    void cancel() override
    {
        Action::cancel();
        for (const auto& member : m_members)
            member->cancel();
    }

protected:
    std::vector<RefPtr<Action>> m_members;
};

class Sequence : public Group {
public:
    using Group::Group;

    void start(Node& target) override
    {
        Group::start(target);
        // Members start only when their turn comes, so each plans from the state its predecessor
        // left.
        m_current = 0;
    }

private:
    std::optional<float> advance(float seconds) override
    {
        // With a delay of 1 and then a call, a step of 1.25 gets 0.25 back from the delay and runs
        // the call in the same frame. A member still running returns before the increment and is
        // resumed at the next step.
        for (; m_current < m_members.size() && target(); ++m_current) {
            Action& member = *m_members[m_current];
            if (!member.target())
                member.start(*target());
            const std::optional<float> leftOver = member.step(seconds);
            if (!leftOver)
                return std::nullopt;
            seconds = *leftOver;
        }
        return seconds;
    }

    std::size_t m_current = 0;
};

class Spawn : public Group {
public:
    using Group::Group;

    void start(Node& target) override
    {
        Group::start(target);
        // All must start here, because advance takes a member without a target for one that has
        // ended.
        for (const auto& member : m_members)
            member->start(target);
    }

private:
    std::optional<float> advance(float seconds) override
    {
        float leftOver = seconds;
        // The longest member leaves the least: lengths of 1 and 2 in a step of 2.5 leave 1.5 and
        // 0.5, so 0.5 is passed on.
        for (const auto& member : m_members)
            if (member->target())
                leftOver = std::min(leftOver, member->step(seconds).value_or(0));
        return std::ranges::any_of(m_members, &Action::target) ? std::nullopt : std::optional(leftOver);
    }
};

class Forever : public Group {
public:
    explicit Forever(RefPtr<Action> body) : Group({std::move(body)}) {}

private:
    std::optional<float> advance(float seconds) override
    {
        Action& body = *m_members.front();
        // A body of 1 second in a step of 2.5 ends twice, leaving 1.5 and then 0.5, and is half a
        // second into its third run when the loop breaks.
        while (target()) {
            if (!body.target())
                body.start(*target());
            const float leftOver = body.step(seconds).value_or(0);
            // A body that takes no time runs once a frame.
            if (leftOver <= 0 || leftOver >= seconds)
                break;
            seconds = leftOver;
        }
        return std::nullopt;
    }
};

Point between(Point from, Point to, float progress)
{
    // std::lerp gives exactly its second value at 1, so the last update lands on the goal without
    // a rounding error.
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

RefPtr<Action> fade(float seconds, std::optional<std::uint8_t> from, std::uint8_t to)
{
    return makeRef<Tween>(seconds, [from, to](Node& node) {
        return [&node, first = from.value_or(node.opacity()), to](float progress) {
            // The cast cuts off the fraction: halfway from 0 to 255 is 127.5, stored as 127.
            node.setOpacity(static_cast<std::uint8_t>(std::lerp(first, to, progress)));
        };
    });
}

} // namespace

RefPtr<Action> delay(float seconds)
{
    return makeRef<Tween>(seconds, [](Node&) { return [](float) {}; });
}

RefPtr<Action> fadeIn(float seconds)
{
    return fade(seconds, 0, Node::kOpaque);
}

RefPtr<Action> fadeOut(float seconds)
{
    return fade(seconds, Node::kOpaque, 0);
}

RefPtr<Action> fadeTo(float seconds, std::uint8_t opacity)
{
    return fade(seconds, std::nullopt, opacity);
}

RefPtr<Action> moveTo(float seconds, Point position)
{
    return makeRef<Tween>(seconds, [position](Node& node) {
        // Works from the position at the start, so whatever else moves the node meanwhile is
        // overwritten.
        return [&node, from = node.position(), position](float progress) {
            node.setPosition(between(from, position, progress));
        };
    });
}

RefPtr<Action> moveBy(float seconds, Point offset)
{
    return makeRef<Tween>(seconds, [offset](Node& node) {
        return [&node, offset, from = node.position(), last = node.position()](float progress) mutable {
            // Shifts the origin by what others did since the last frame. With an offset of 100
            // from 0, half the time gives 50; if something then moves the node to 60, the origin
            // becomes 10 and the end 110.
            from = from + (node.position() - last);
            last = from + offset * progress;
            node.setPosition(last);
        };
    });
}

RefPtr<Action> scaleTo(float seconds, float scaleX, float scaleY)
{
    return makeRef<Tween>(seconds, [to = Point(scaleX, scaleY)](Node& node) {
        return [&node, from = Point(node.scaleX(), node.scaleY()), to](float progress) {
            const Point scale = between(from, to, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

RefPtr<Action> call(std::function<void()> callback)
{
    return makeRef<Call>(std::move(callback));
}

RefPtr<Action> sequence(std::vector<RefPtr<Action>> steps)
{
    return makeRef<Sequence>(std::move(steps));
}

RefPtr<Action> spawn(std::vector<RefPtr<Action>> parts)
{
    return makeRef<Spawn>(std::move(parts));
}

// Never ends by itself, so a step placed after it in a sequence is not reached.
RefPtr<Action> repeatForever(RefPtr<Action> body)
{
    return makeRef<Forever>(std::move(body));
}

} // namespace platform::actions
