#pragma once

#include "platform/scene/Node.h"
#include "platform/ui/Picture.h"

#include <concepts>
#include <functional>
#include <string>

namespace platform {
struct Touch;
}

namespace platform::ui {

/// A release outside the widget, and a tap that turns into the drag of a list, are Cancelled.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// An element of a layout. Any widget can have a fill and a picture, and passes its opacity on to its children.
///
/// Children and added nodes count from the widget's anchor, so (0, 0) is the middle of a button or an image.
/// Only in a panel or a scroll view do they count from the bottom left corner.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget&, TouchPhase)>;

    Widget();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// A deep copy of the child widgets, with their names, tags and looks, but without handlers and added nodes.
    Widget* clone() const;

    // Four independent states; the fourth is `Node::isVisible`. What is hidden takes no touches either.

    /// Off: the subtree is neither drawn nor touched.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// On: the widget swallows touches, even without a handler. Its children decide for themselves.
    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    /// Changes only the look of a button.
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }

    // Child widgets. Those of a scroll view lie in its inner container.

    /// Takes the child from its former holder.
    void addWidget(Widget* child);
    void addWidget(Widget* child, int zOrder);
    void removeAllWidgets();
    /// The direct children, in drawing order.
    std::vector<Widget*> widgets() const;
    Widget* parentWidget() const { return dynamic_cast<Widget*>(parent()); }

    /// This widget or the first one under it of that name; none if there is none.
    Widget* tryFind(std::string_view name);
    /// Never none: a missing widget, or one of another kind, is an error in the log and yields a stand-in.
    template <std::derived_from<Widget> T = Widget>
    T* find(std::string_view name)
    {
        if (T* found = dynamic_cast<T*>(tryFind(name)))
            return found;
        return static_cast<T*>(standIn(name, makeParked<T>()));
    }

    // Added nodes: armatures, particles and the like. The operations on child widgets do not see them.

    void addNode(Node* node);
    void addNode(Node* node, int zOrder);
    void addNode(Node* node, int zOrder, int tag);
    void removeAllNodes();
    Node* nodeByTag(int tag) const;

    // The look. What a kind of widget cannot show is an error in the log.

    const std::string& picture() const { return m_picture.file(); }
    void setPicture(std::string_view file);
    /// A button that is given no picture for a state shades its normal one. Other kinds take only the first.
    virtual void setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled = {});
    void setSlice(const Insets& slice) { m_slice = slice; }
    /// Mirrors the picture from left to right.
    void setFlipped(bool flipped) { m_flipped = flipped; }
    /// A plain colour behind the picture.
    void setFill(Color color, std::uint8_t opacity = kOpaque) { m_fill = tinted({255, 255, 255, 255}, color, opacity); }

    /// UTF-8.
    virtual std::string_view text() const { return {}; }
    virtual void setText(std::string_view text);
    void setNumber(std::int64_t number) { setText(std::to_string(number)); }

    /// From 0 to 100; other values are clamped. Setting it sends no event.
    virtual int percent() const { return 0; }
    virtual void setPercent(int percent);

    /// Until it is given a size, a widget is as large as its picture or text.
    void setContentSize(Size size) override;

    // Touches.

    /// Replaces the former handler, and leaves the touchable state alone.
    void onTouch(TouchCallback handler) { m_onTouch = std::move(handler); }
    /// Whether a finger that went down on the widget is inside it now.
    bool isPressed() const { return m_pressed; }
    /// Drops the handlers of the whole subtree.
    virtual void forgetHandlers();

    /// Where the anchor is on the screen.
    Point worldPosition() const;
    Point worldCenter() const { return toWorld(localBounds().center()); }
    /// False for a point that a clipping widget above this one cuts off.
    bool isInsideClip(Point world) const;

    void visit(DrawList& list, const Transform& parentToScreen) override;
    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    /// A new widget of the same kind with the same fields of that kind; `clone` copies the rest.
    virtual RefPtr<Widget> copyKind() const { return makeRef<Widget>(); }
    /// The node whose children are this widget's children.
    virtual const Widget& holder() const { return *this; }
    virtual bool clips() const { return false; }

    virtual Size naturalSize() const { return m_picture.size(); }
    /// Call it when the natural size has changed.
    void fitToContent();
    bool hasFixedSize() const { return m_hasFixedSize; }

    const Picture& normalPicture() const { return m_picture; }
    void drawFill(DrawList& list, const Transform& toScreen) const;
    void drawPicture(DrawList& list, const Transform& toScreen, const Picture& picture, Tint tint,
                     const std::optional<Rect>& part = {}) const;
    void drawTree(DrawList& list, const Transform& toScreen) override;

    virtual Rect touchBounds() const { return localBounds(); }
    virtual void handleTouch(TouchPhase phase, const Touch& touch);
    /// Logs that this kind of widget has no such thing.
    void complain(std::string_view what) const;

private:
    friend class TouchGroup;

    /// The node as a child widget; none for an added node.
    static Widget* asChild(Node* node);
    Widget& mutableHolder() { return const_cast<Widget&>(holder()); }
    Widget* standIn(std::string_view name, Widget* widget);
    Widget* topmostTouchable(Point world);

    std::string m_name;
    Picture m_picture;
    Insets m_slice;
    Tint m_fill{};
    bool m_flipped = false;
    bool m_hasFixedSize = false;
    bool m_enabled = true;
    bool m_touchable = false;
    bool m_bright = true;
    bool m_pressed = false;
    bool m_isAddedNode = false;
    TouchCallback m_onTouch;
    std::vector<RefPtr<Widget>> m_standIns;
};

/// A widget that is nothing but its picture.
class ImageView : public Widget {
protected:
    RefPtr<Widget> copyKind() const override { return makeRef<ImageView>(); }
};

/// A container, whose children count from its bottom left corner.
class Panel : public Widget {
public:
    Panel();

    /// Cuts off what lies outside, for drawing and for touches.
    void setClips(bool clips) { m_clips = clips; }

protected:
    RefPtr<Widget> copyKind() const override;
    bool clips() const override { return m_clips; }

private:
    bool m_clips = false;
};

} // namespace platform::ui
