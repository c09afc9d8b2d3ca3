/*
 * Follows each finger from touch to release and turns it into phases for one widget. A press
 * records the finger, its widget and the list around it that the finger may drag; once a drag
 * begins, the widget is cancelled and only the list goes on. Handlers may remove widgets, close
 * the form or end presses, so presses hold references and are looked up again by touch id after
 * code that may run a handler.
 */
#include "platform/ui/TouchGroup.h"

#include "platform/scene/Director.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace platform::ui {
namespace {

// A disabled or hidden ancestor hides everything below it.
bool isShown(const Node& node)
{
    for (const Node* each = &node; each; each = each->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(each);
        if (!each->isVisible() || (widget && !widget->isEnabled()))
            return false;
    }
    return true;
}

// Starts at the widget itself, so a touch on the empty part of a list finds that list. Of nested
// lists the innermost touchable one wins.
ScrollView* listAround(Widget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* list = dynamic_cast<ScrollView*>(widget); list && list->isTouchable())
            return list;
    }
    return nullptr;
}

} // namespace

TouchGroup::TouchGroup()
{
    Panel::setContentSize(Director::kScreenSize);
}

TouchGroup::~TouchGroup()
{
    clear();
}

void TouchGroup::clear()
{
    // Handlers go first: once the widgets are removed they can no longer be reached from here, yet
    // other owners may keep them alive.
    forgetHandlers();
    removeAllWidgets();
}

void TouchGroup::onEnter()
{
    Director::shared().touches().add(*this, TouchMode::Swallowing, kWidgetTouchPriority);
}

void TouchGroup::onExit()
{
    Director::shared().touches().remove(*this);
    // The presses are emptied without sending a phase, so a release that comes later finds no
    // press and does nothing.
    for (const Press& press : std::exchange(m_presses, {})) {
        if (press.widget)
            press.widget->m_pressed = false;
    }
}

Widget* TouchGroup::widgetAt(Point world)
{
    return m_touchEnabled && isShown(*this) ? topmostTouchable(world) : nullptr;
}

bool TouchGroup::touchBegan(const Touch& touch)
{
    const RefPtr<Widget> widget = widgetAt(touch.location);
    if (!widget)
        return false;
    // A second finger on the same widget is swallowed, and does nothing.
    if (std::ranges::any_of(m_presses, [&](const Press& press) { return press.widget == widget; }))
        return true;
    ScrollView* list = listAround(widget);
    // The list is kept only if `grab` succeeded. A second finger in the same list therefore cannot
    // drag it, nor let it go for the first one. The press is stored before the handler runs, so
    // that the handler can end it.
    m_presses.push_back({touch.id, widget, list && list->grab() ? list : nullptr});
    send(*widget, TouchPhase::Began, touch);
    if (Press* press = findPress(touch.id); press && press->widget) {
        // If the place now leads elsewhere, the press itself has put something there, and the
        // release may still tap through it.
        if (const Reach now = reachAt(touch.location); now != Reach{this, widget})
            press->ownCover = now;
    }
    return true;
}

void TouchGroup::touchMoved(const Touch& touch)
{
    const Press* found = findPress(touch.id);
    if (!found)
        return;
    // A copy, and a second look below, because handlers may end any press.
    const Press press = *found;
    // `drag` can run the scroll handler, which may end this press; hence the second look.
    const bool drags = press.list && holds(*press.list) && press.list->drag(touch);
    Press* current = findPress(touch.id);
    if (!current || !press.widget)
        return;
    // From here on moves reach only the list, and the release sends nothing to the widget.
    if (drags)
        current->widget = nullptr;
    send(*press.widget, drags ? TouchPhase::Cancelled : TouchPhase::Moved, touch);
}

void TouchGroup::finish(const Touch& touch, bool isRelease)
{
    const Press* found = findPress(touch.id);
    if (!found)
        return;
    const Press press = *found;
    // The press is removed before the handler runs, so that the handler sees this touch as
    // finished.
    std::erase_if(m_presses, [&](const Press& each) { return each.touchId == touch.id; });
    if (press.list)
        press.list->letGo();
    if (!press.widget)
        return;
    const bool isTap = isRelease && isOver(*press.widget, touch.location) && isUncovered(press, touch.location);
    send(*press.widget, isTap ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

TouchGroup::Reach TouchGroup::reachAt(Point world)
{
    TouchHandler* handler = Director::shared().touches().swallowerAt(world);
    auto* group = dynamic_cast<TouchGroup*>(handler);
    return {handler, group ? group->widgetAt(world) : nullptr};
}

// True if the place still leads to the pressed widget, or to the cover that its own press brought
// up.
bool TouchGroup::isUncovered(const Press& press, Point world) const
{
    const Reach now = reachAt(world);
    return now == Reach{this, press.widget.get()} || now == press.ownCover;
}

void TouchGroup::send(Widget& widget, TouchPhase phase, const Touch& touch)
{
    const bool isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // Recomputed on each phase, so a widget looks released while the finger is off it and pressed
    // again when the finger returns.
    widget.m_pressed = isDown && isOver(widget, touch.location);
    // A widget that was removed, or that another form took over, no longer belongs to this touch.
    if (holds(widget))
        widget.handleTouch(phase, touch);
}

TouchGroup::Press* TouchGroup::findPress(int touchId)
{
    const auto found = std::ranges::find(m_presses, touchId, &Press::touchId);
    // The pointer leads into the vector and is good only until a press is added or removed.
    return found == m_presses.end() ? nullptr : &*found;
}

bool TouchGroup::holds(const Widget& widget) const
{
    const Node* above = widget.parent();
    while (above && above != this)
        above = above->parent();
    return above == this;
}

bool TouchGroup::isOver(const Widget& widget, Point world)
{
    // The clip test keeps a widget that has scrolled out of its list from being hit.
    return widget.isTouchable() && isShown(widget) && widget.touchBounds().contains(widget.toLocal(world)) &&
           widget.isInsideClip(world);
}

} // namespace platform::ui
