#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Scheduler.h"

#include <string_view>
#include <vector>

namespace platform {

class Action;
class DrawList;

/// An element of the scene: a place, a look that children may inherit, and the actions and callbacks that run on it.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr std::uint8_t kOpaque = 255;

    static Node* create() { return makeParked<Node>(); }
    Node();
    ~Node() override;

    // The tree.

    /// Takes the child from its former parent, without clean-up. What is not given stays as the child has it.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Does nothing for a node that is not a child. A removed node lives at least until the frame ends, so its code
    /// may go on running. Clean-up stops the actions and scheduled callbacks of its whole subtree.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(childByTag(tag), cleanup); }
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* parent() const { return m_parent; }
    /// In drawing order: by z, then by insertion. Those below z 0 are drawn behind this node.
    const std::vector<RefPtr<Node>>& children() const { return m_children; }
    /// Looks at direct children only.
    Node* childByTag(int tag) const;
    /// Whether this node is drawn later than another one of the same tree.
    bool isDrawnAfter(const Node& other) const;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int zOrder() const { return m_zOrder; }
    /// A change puts the node last among the siblings of its new z.
    void setZOrder(int zOrder);

    // The place.

    Point position() const { return m_position; }
    void setPosition(Point position) { change(m_position, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    /// The point, in fractions of the content size, that lies at the position and about which the node turns and
    /// scales.
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor) { change(m_anchor, anchor); }
    /// When set, the position places the bottom left corner, and the anchor serves only for turning and scaling.
    void setIgnoresAnchorForPosition(bool ignores) { change(m_ignoresAnchor, ignores); }

    Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size) { change(m_contentSize, size); }

    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { change(m_scale, Point(x, y)); }
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }

    /// In degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { change(m_rotation, degrees); }

    /// Local coordinates start at the bottom left corner of the content, unless a subclass moves them to the anchor.
    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorld(Point local) const { return toWorldTransform().apply(local); }
    /// For a node scaled to nothing, a point far outside it.
    Point toLocal(Point world) const;
    Rect localBounds() const { return {m_originAtAnchor ? -anchorInPoints() : Point(), m_contentSize}; }

    // The look.

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    std::uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }

    /// A cascading node multiplies its displayed value into that of its direct children. Off at first.
    bool cascadesColor() const { return m_cascadesColor; }
    void setCascadeColor(bool cascades) { m_cascadesColor = cascades; }
    bool cascadesOpacity() const { return m_cascadesOpacity; }
    void setCascadeOpacity(bool cascades) { m_cascadesOpacity = cascades; }
    Color displayedColor() const;
    std::uint8_t displayedOpacity() const;
    /// The displayed colour and opacity, premultiplied, as a vertex takes them.
    std::array<std::uint8_t, 4> vertexColor() const;

    /// Draws this node and its subtree, unless it is invisible.
    virtual void visit(DrawList& list, const Transform& parentToScreen);
    /// Draws this node alone, in local coordinates.
    virtual void draw(DrawList& list, const Transform& toScreen);

    // Time. Actions and callbacks stand still while the node is out of the running scene, and end with the node.

    bool isRunning() const { return m_running; }

    void runAction(RefPtr<Action> action);
    /// Stopping drops an action where it stands, without its `stop` hook.
    void stopAction(Action* action);
    void stopAllActions();
    /// Counts every action that was started and has not ended, in the scene or not.
    int runningActionCount() const { return static_cast<int>(m_actions.size()); }

    /// See `Timer::start`. A callback of the same name is replaced.
    void schedule(std::string_view name, float intervalSeconds, Scheduler::Callback callback, float firstDelay = 0);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    /// Stops the actions and callbacks of the whole subtree.
    void cleanup();

protected:
    /// The node has joined or left the running scene, and its children have done so before it.
    virtual void onEnter() {}
    virtual void onExit() {}

    void setOriginAtAnchor(bool atAnchor) { change(m_originAtAnchor, atAnchor); }

    /// Draws the children behind, the node, and the children in front. Override it to clip or mask them all.
    virtual void drawTree(DrawList& list, const Transform& toScreen);

private:
    friend class Director;
    struct NamedTimer;

    template <class T>
    void change(T& field, T value)
    {
        field = value;
        m_transformIsStale = true;
    }
    Point anchorInPoints() const { return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height}; }
    void insertInOrder(RefPtr<Node> child);
    void enterScene();
    void exitScene();
    void stepActions(float seconds);

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    int m_zOrder = 0;
    int m_tag = kNoTag;

    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    bool m_ignoresAnchor = false;
    bool m_originAtAnchor = false;
    mutable bool m_transformIsStale = false;
    mutable Transform m_toParent;

    Color m_color;
    std::uint8_t m_opacity = kOpaque;
    bool m_cascadesColor = false;
    bool m_cascadesOpacity = false;
    bool m_visible = true;
    bool m_running = false;

    std::vector<RefPtr<Action>> m_actions;
    Timer m_actionTimer;
    std::vector<NamedTimer> m_timers;
};

/// The upright box around `rect` after `transform`.
Rect boundsOf(const Rect& rect, const Transform& transform);

} // namespace platform
