/*
 * The common part of the widgets: a picture and a fill to draw, a search for the widget under a
 * touch, and a tree with two sorts of children. Child widgets and plain nodes share one list in
 * `holder()`, which a subclass can redirect to an inner container; `m_isAddedNode` marks a widget
 * that was added as a plain node, and `asChild` filters by it. Lookups by name, cloning and
 * touches pass over plain nodes, while drawing includes them. The size follows the content until
 * `setContentSize` fixes it.
 */
#include "platform/ui/Widget.h"

#include "platform/base/Log.h"
#include "platform/scene/SpriteFrame.h"

#include <ranges>

namespace platform::ui {

Widget::Widget()
{
    setOriginAtAnchor(true);
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
}

Widget* Widget::clone() const
{
    const RefPtr<Widget> copy = copyKind();
    // Keeps the copy alive after the local reference goes, so the caller has until the end of the
    // frame to take it.
    parkUntilFrameEnd(copy.get());
    copy->m_name = m_name;
    copy->m_picture = m_picture;
    copy->m_slice = m_slice;
    copy->m_fill = m_fill;
    copy->m_flipped = m_flipped;
    copy->m_hasFixedSize = m_hasFixedSize;
    copy->m_enabled = m_enabled;
    copy->m_touchable = m_touchable;
    copy->m_bright = m_bright;

    // Calls the base directly: the virtual one would mark the size as fixed, and in a scroll view
    // would also move the container.
    copy->Node::setContentSize(contentSize());
    copy->setTag(tag());
    copy->setZOrder(zOrder());
    copy->setPosition(position());
    copy->setAnchor(anchor());
    copy->setScale(scaleX(), scaleY());
    copy->setRotation(rotation());
    copy->setVisible(isVisible());
    copy->setColor(color());
    copy->setOpacity(opacity());
    copy->setCascadeColor(cascadesColor());
    copy->setCascadeOpacity(cascadesOpacity());

    for (const Widget* child : widgets())
        copy->addWidget(child->clone());
    return copy;
}

Widget* Widget::asChild(Node* node)
{
    auto* widget = dynamic_cast<Widget*>(node);
    return widget && !widget->m_isAddedNode ? widget : nullptr;
}

void Widget::addWidget(Widget* child)
{
    addWidget(child, child->zOrder());
}

void Widget::addWidget(Widget* child, int zOrder)
{
    // Clears the mark in case the widget was added with `addNode` before.
    child->m_isAddedNode = false;
    mutableHolder().addChild(child, zOrder);
}

void Widget::removeAllWidgets()
{
    // `widgets()` returns a list of its own, so removing children does not disturb the loop.
    for (Widget* child : widgets())
        child->removeFromParent();
}

std::vector<Widget*> Widget::widgets() const
{
    std::vector<Widget*> found;
    for (Node* node : holder().children()) {
        if (Widget* child = asChild(node))
            found.push_back(child);
    }
    return found;
}

// Searches depth first, starting with this widget. Of several widgets with the same name, one deep
// under the first child is found before the second child itself.
Widget* Widget::tryFind(std::string_view name)
{
    if (m_name == name)
        return this;
    for (Node* node : holder().children()) {
        Widget* child = asChild(node);
        if (Widget* found = child ? child->tryFind(name) : nullptr)
            return found;
    }
    return nullptr;
}

Widget* Widget::standIn(std::string_view name, Widget* widget)
{
    logError(R"(Widget "{}" under "{}" is {})", name, m_name, tryFind(name) ? "of another kind" : "missing");
    // Some lookups run every tick, and must not pile up stand-ins.
    for (Widget* earlier : m_standIns) {
        if (earlier->m_name == name && typeid(*earlier) == typeid(*widget))
            return earlier;
    }
    widget->m_name = name;
    m_standIns.emplace_back(widget);
    return widget;
}

void Widget::addNode(Node* node)
{
    addNode(node, node->zOrder());
}

void Widget::addNode(Node* node, int zOrder)
{
    addNode(node, zOrder, node->tag());
}

void Widget::addNode(Node* node, int zOrder, int tag)
{
    if (auto* widget = dynamic_cast<Widget*>(node))
        widget->m_isAddedNode = true;
    mutableHolder().addChild(node, zOrder, tag);
}

void Widget::removeAllNodes()
{
    const auto all = holder().children();
    for (Node* node : all) {
        if (!asChild(node))
            node->removeFromParent();
    }
}

// A child widget with the same tag is passed over.
Node* Widget::nodeByTag(int tag) const
{
    for (Node* node : holder().children()) {
        if (node->tag() == tag && !asChild(node))
            return node;
    }
    return nullptr;
}

void Widget::setPicture(std::string_view file)
{
    m_picture.load(file);
    fitToContent();
}

// Only the normal picture is used here; the other two are ignored.
void Widget::setPictures(std::string_view normal, std::string_view, std::string_view)
{
    setPicture(normal);
}

// Reached only by kinds that do not override it; the call then logs an error and changes nothing.
void Widget::setText(std::string_view)
{
    complain("text");
}

void Widget::setPercent(int)
{
    complain("percentage");
}

void Widget::complain(std::string_view what) const
{
    logError("Widget \"{}\" cannot show a {}", m_name, what);
}

void Widget::setContentSize(Size size)
{
    // From now on `fitToContent` does nothing, so a new picture is stretched to this size.
    m_hasFixedSize = true;
    Node::setContentSize(size);
}

void Widget::fitToContent()
{
    // Uses the base setter, since this class's own would fix the size.
    if (!m_hasFixedSize)
        Node::setContentSize(naturalSize());
}

void Widget::forgetHandlers()
{
    m_onTouch = nullptr;
    for (Widget* child : widgets())
        child->forgetHandlers();
}

Point Widget::worldPosition() const
{
    return parent() ? parent()->toWorld(position()) : position();
}

bool Widget::isInsideClip(Point world) const
{
    // Checks only the ancestors; the widget's own clip does not count.
    for (const Widget* above = parentWidget(); above; above = above->parentWidget()) {
        if (above->clips() && !above->localBounds().contains(above->toLocal(world)))
            return false;
    }
    return true;
}

// Finds the widget drawn last at this place by walking the children backwards. It goes through
// `children()`, not `holder()`, so a scroll view's container is searched as an ordinary child.
Widget* Widget::topmostTouchable(Point world)
{
    // Outside a clipping widget nothing below it can be hit, as nothing is drawn there.
    if (!m_enabled || !isVisible() || (clips() && !localBounds().contains(toLocal(world))))
        return nullptr;
    const bool isHit = m_touchable && touchBounds().contains(toLocal(world));
    for (const auto& node : std::views::reverse(children())) {
        // Children with a negative z order lie behind this widget. If it is hit itself, it wins
        // over them: with children at -1 and 2, the one at 2 is tried, then the widget is
        // returned.
        if (isHit && node->zOrder() < 0)
            break;
        Widget* child = asChild(node);
        if (Widget* hit = child ? child->topmostTouchable(world) : nullptr)
            return hit;
    }
    return isHit ? this : nullptr;
}

void Widget::handleTouch(TouchPhase phase, const Touch&)
{
    // A copy, because the handler may replace itself.
    if (const TouchCallback handler = m_onTouch)
        handler(*this, phase);
}

void Widget::visit(DrawList& list, const Transform& parentToScreen)
{
    // Disabling a widget hides it together with its subtree.
    if (m_enabled)
        Node::visit(list, parentToScreen);
}

void Widget::drawTree(DrawList& list, const Transform& toScreen)
{
    if (!clips())
        return Node::drawTree(list, toScreen);
    list.pushClip(boundsOf(localBounds(), toScreen));
    Node::drawTree(list, toScreen);
    list.popClip();
}

void Widget::draw(DrawList& list, const Transform& toScreen)
{
    // The fill comes first, so that the picture lies on top of it.
    drawFill(list, toScreen);
    if (m_picture)
        drawPicture(list, toScreen, m_picture, vertexColor());
}

void Widget::drawFill(DrawList& list, const Transform& toScreen) const
{
    if (m_fill[3] == 0 || displayedOpacity() == 0)
        return;
    // Drawn without a texture, as a plain coloured rectangle.
    const Quad quad = makeQuad(localBounds(), {}, tinted(m_fill, displayedColor(), displayedOpacity()));
    list.addQuad(nullptr, Blend::Normal, quad, toScreen);
}

void Widget::drawPicture(DrawList& list, const Transform& toScreen, const Picture& picture, Tint tint,
                         const std::optional<Rect>& part) const
{
    const Rect area = localBounds();
    // Mirrors about the middle of the area: x becomes area.x + maxX - x, so for an area from 10 to
    // 110, 10 goes to 110 and back. `part` is cut before the mirroring, so a part on the left
    // shows on the right when flipped.
    const Transform mirror{.a = -1, .tx = area.x + area.maxX()};
    picture.draw(list, m_flipped ? toScreen * mirror : toScreen, area, tint, m_slice, part);
}

Panel::Panel()
{
    // Undoes the centred anchor from `Widget`, so a panel is placed by its lower left corner.
    setOriginAtAnchor(false);
    setAnchor({});
}

RefPtr<Widget> Panel::copyKind() const
{
    const auto copy = makeRef<Panel>();
    copy->m_clips = m_clips;
    return copy;
}

} // namespace platform::ui
