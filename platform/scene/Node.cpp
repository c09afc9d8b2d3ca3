/*
 * Keeps the scene tree and carries entering, drawing, transforms and clean-up through it. Parents
 * own their children through references, while a child points back with a plain pointer. Siblings
 * stay sorted by z, which insertion, drawing and `isDrawnAfter` rely on. Hooks and actions may
 * change the tree or the action list in the middle of a walk, so the walks use copies or indices
 * and check the state again.
 */
#include "platform/scene/Node.h"

#include "platform/base/Log.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <numbers>
#include <ranges>

namespace platform {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Stands in for a local point that cannot be computed.
constexpr Point kNowhere{-1e9f, -1e9f};

// Multiplies with 255 as one, rounding down: 128 and 128 give 64, and 255 leaves the other value
// as it is. The product is an `int`, so it cannot overflow a byte.
std::uint8_t modulate(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>(a * b / Node::kOpaque);
}

/// Sorts as drawing does: on each level from the root down, the place among the siblings, with the parent itself
/// as 0 between the children behind and those in front.
std::vector<std::ptrdiff_t> drawingKey(const Node& node)
{
    // The key is built from the node upwards and then reversed, so this 0 ends up last and stands
    // for the node itself. Among three siblings, the first gets -3 if it is behind the parent, and
    // the last gets 3 if it is in front. A root is {0}, so {-3, 0} sorts before it and {3, 0}
    // after it.
    std::vector<std::ptrdiff_t> key{0};
    for (const Node* child = &node; child->parent(); child = child->parent()) {
        const auto& siblings = child->parent()->children();
        const auto index = std::ranges::find(siblings, child, &RefPtr<Node>::get) - siblings.begin();
        key.push_back(child->zOrder() < 0 ? index - std::ssize(siblings) : index + 1);
    }
    std::ranges::reverse(key);
    return key;
}

} // namespace

struct Node::NamedTimer {
    std::string name;
    Timer timer;
};

Node::Node() = default;

Node::~Node()
{
    stopAllActions();
    // Children may outlive this node through other references, and must not keep a pointer to it.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

// The tree. Constructors build subtrees too, so nothing here may take a reference to `this`.

void Node::addChild(Node* child)
{
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder)
{
    addChild(child, zOrder, child ? child->m_tag : kNoTag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return logError("A missing node was added as a child");
    // Leaving without clean-up keeps the child's actions and timers. Adding a child again to the
    // same parent moves it behind its equals in z order.
    child->removeFromParent(false);
    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    // The z must be set before this, as it decides the place. Entering comes last, so that hooks
    // find the child in the tree.
    insertInOrder(child);
    if (m_running)
        child->enterScene();
}

void Node::insertInOrder(RefPtr<Node> child)
{
    // The upper bound puts a newcomer after its equals: a z of 0 among 0, 0, 5 goes to index 2.
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
    m_children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this)
        return;
    // Parking must come first, since the erasure below may drop the last other reference to the
    // child.
    parkUntilFrameEnd(child);
    child->exitScene();
    // An exit hook may have moved the child already.
    if (child->m_parent != this)
        return;
    child->m_parent = nullptr;
    const auto found = std::ranges::find(m_children.rbegin(), m_children.rend(), child, &RefPtr<Node>::get);
    // The base of a reverse iterator is one past the element it refers to, hence the step back.
    m_children.erase(std::prev(found.base()));
    if (cleanup)
        child->cleanup();
}

void Node::removeAllChildren(bool cleanup)
{
    // From the back, where finding and erasing cost nothing.
    const auto children = m_children;
    // The copy keeps the loop valid while exit hooks change the children. `removeChild` ignores
    // one that has already left.
    for (const auto& child : std::views::reverse(children))
        removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

bool Node::isDrawnAfter(const Node& other) const
{
    // Vectors compare element by element, so the first level where the paths part decides.
    return drawingKey(*this) > drawingKey(other);
}

void Node::setZOrder(int zOrder)
{
    // An unchanged z returns early and so keeps the node's place among its equals.
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent)
        return;
    auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find(siblings, this, &RefPtr<Node>::get);
    // The reference is taken out before the erasure, so that the node survives the move.
    RefPtr<Node> self = std::move(*place);
    siblings.erase(place);
    m_parent->insertInOrder(std::move(self));
}

// Hooks may add and remove nodes anywhere, so both walks go over a copy and check each step again.

void Node::enterScene()
{
    if (std::exchange(m_running, true))
        return;
    for (const auto& child : std::vector(m_children))
        if (m_running && child->m_parent == this)
            child->enterScene();
    // A child's hook may have taken this node out of the scene meanwhile.
    if (m_running)
        onEnter();
}

void Node::exitScene()
{
    if (!std::exchange(m_running, false))
        return;
    for (const auto& child : std::vector(m_children))
        if (!m_running && child->m_parent == this)
            child->exitScene();
    if (!m_running)
        onExit();
}

// The place.

const Transform& Node::toParentTransform() const
{
    // The setters only mark the transform stale, and it is computed here when next needed.
    if (!std::exchange(m_transformIsStale, false))
        return m_toParent;
    const float cosine = m_rotation == 0 ? 1 : std::cos(m_rotation * kRadiansPerDegree);
    const float sine = m_rotation == 0 ? 0 : std::sin(m_rotation * kRadiansPerDegree);
    m_toParent = {cosine * m_scale.x, -sine * m_scale.x, sine * m_scale.y, cosine * m_scale.y};
    const Point pivot = m_originAtAnchor ? Point() : anchorInPoints();
    // Shifts the origin so that the pivot lands where it should. With pivot (50, 20), position
    // (200, 100) and scale 2, the scaled pivot is (100, 40), so the origin is (100, 60) and the
    // pivot falls on the position. If the anchor is ignored, the origin is (150, 80) and the pivot
    // falls on (250, 120), where it would be without scaling.
    const Point origin = m_position + ((m_ignoresAnchor ? pivot : Point()) - m_toParent.apply(pivot));
    m_toParent.tx = origin.x;
    m_toParent.ty = origin.y;
    return m_toParent;
}

Transform Node::toWorldTransform() const
{
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

Point Node::toLocal(Point world) const
{
    const Transform transform = toWorldTransform();
    // Besides zero, this turns away subnormal, infinite and NaN determinants, which give no usable
    // inverse.
    return std::isnormal(transform.determinant()) ? transform.inverted().apply(world) : kNowhere;
}

Rect boundsOf(const Rect& rect, const Transform& transform)
{
    // All four corners are needed, since after a turn any of them may be the outermost.
    const Point a = transform.apply(rect.origin());
    const Point b = transform.apply({rect.maxX(), rect.y});
    const Point c = transform.apply({rect.maxX(), rect.maxY()});
    const Point d = transform.apply({rect.x, rect.maxY()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

// The look.

Color Node::displayedColor() const
{
    // The climb ends at the first parent that does not cascade, whatever lies above it.
    if (!m_parent || !m_parent->m_cascadesColor)
        return m_color;
    const Color above = m_parent->displayedColor();
    return {modulate(m_color.r, above.r), modulate(m_color.g, above.g), modulate(m_color.b, above.b)};
}

std::uint8_t Node::displayedOpacity() const
{
    return m_parent && m_parent->m_cascadesOpacity ? modulate(m_opacity, m_parent->displayedOpacity()) : m_opacity;
}

std::array<std::uint8_t, 4> Node::vertexColor() const
{
    const Color tint = displayedColor();
    const std::uint8_t alpha = displayedOpacity();
    // A tint of 200 at alpha 128 becomes 100.
    return {modulate(tint.r, alpha), modulate(tint.g, alpha), modulate(tint.b, alpha), alpha};
}

void Node::visit(DrawList& list, const Transform& parentToScreen)
{
    if (m_visible)
        drawTree(list, parentToScreen * toParentTransform());
}

void Node::draw(DrawList&, const Transform&) {}

void Node::drawTree(DrawList& list, const Transform& toScreen)
{
    // By index, because a node may change its children while it draws.
    for (std::size_t i = 0; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i)
        m_children[i]->visit(list, toScreen);
    draw(list, toScreen);
    // Starts again from 0, because drawing may have shifted the indices.
    for (std::size_t i = 0; i < m_children.size(); ++i) // NOLINT(modernize-loop-convert): as above
        if (m_children[i]->m_zOrder >= 0)
            m_children[i]->visit(list, toScreen);
}

// Time.

void Node::runAction(RefPtr<Action> action)
{
    if (!action)
        return logError("A missing action was run");
    // An action is taken off its former node first, so that two nodes never step it.
    if (Node* former = action->target())
        former->stopAction(action);
    Action& started = *action;
    m_actions.push_back(std::move(action));
    if (!m_actionTimer.isActive())
        m_actionTimer.startActionsOf(*this, [this](float seconds) { stepActions(seconds); });
    // Starting comes last, when the action is already listed and the timer runs, so `start` may
    // itself stop it.
    started.start(*this);
}

void Node::stopAction(Action* action)
{
    const auto found = std::ranges::find(m_actions, action, &RefPtr<Action>::get);
    if (found == m_actions.end())
        return;
    // Keeps the action alive through `cancel`, which runs when the list no longer holds it.
    const RefPtr<Action> stopped = std::move(*found);
    m_actions.erase(found);
    stopped->cancel();
}

void Node::stopAllActions()
{
    m_actionTimer.stop();
    // The list is emptied before the first `cancel`, so changes made from there cannot disturb
    // this loop.
    for (const auto& action : std::exchange(m_actions, {}))
        action->cancel();
}

void Node::stepActions(float seconds)
{
    for (const auto& action : std::vector(m_actions)) {
        // An earlier action in this step may have stopped this one or moved it to another node.
        if (action->target() == this)
            action->step(seconds);
        // No target means that the action has ended. `stopAction` does nothing if it has already
        // left the list.
        if (!action->target())
            stopAction(action);
    }
    if (m_actions.empty())
        m_actionTimer.stop();
}

void Node::schedule(std::string_view name, float intervalSeconds, Scheduler::Callback callback, float firstDelay)
{
    unschedule(name);
    m_timers.push_back({std::string(name)});
    m_timers.back().timer.startFor(this, intervalSeconds, std::move(callback), firstDelay);
}

void Node::unschedule(std::string_view name)
{
    std::erase_if(m_timers, [name](const NamedTimer& entry) { return entry.name == name; });
}

void Node::unscheduleAll()
{
    m_timers.clear();
}

bool Node::isScheduled(std::string_view name) const
{
    return std::ranges::find(m_timers, name, &NamedTimer::name) != m_timers.end();
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    // By index, as in drawTree.
    for (std::size_t i = 0; i < m_children.size(); ++i) // NOLINT(modernize-loop-convert)
        m_children[i]->cleanup();
}

} // namespace platform
