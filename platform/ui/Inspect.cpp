/*
 * Walks the node tree in drawing order to find widgets by name or by touch; each search lets later
 * matches replace earlier ones, so the topmost remains.
 */
#include "platform/ui/Inspect.h"

#include "platform/ui/TouchGroup.h"

#include <algorithm>

namespace platform::ui {

void forEachDrawnWidget(Node& root, const std::function<void(Widget&)>& visit)
{
    auto* widget = dynamic_cast<Widget*>(&root);
    if (!root.isVisible() || (widget && !widget->isEnabled()))
        return;
    const auto children = root.children();
    // Relies on the children being sorted by z order. With -1, 0 and 2, the first is visited
    // before its parent and the others after it.
    const auto front = std::ranges::find_if(children, [](const Node* child) { return child->zOrder() >= 0; });
    const auto descend = [&](Node* child) { forEachDrawnWidget(*child, visit); };
    std::for_each(children.begin(), front, descend);
    // A clipped middle skips only this widget, not its children.
    if (widget && widget->isInsideClip(widget->worldCenter()))
        visit(*widget);
    std::for_each(front, children.end(), descend);
}

Widget* topmostDrawnWidget(Node& root, std::string_view name)
{
    Widget* topmost = nullptr;
    forEachDrawnWidget(root, [&](Widget& widget) {
        if (widget.name() == name)
            topmost = &widget;
    });
    return topmost;
}

Widget* widgetTouchedAt(Node& root, Point world)
{
    Widget* touched = nullptr;
    forEachDrawnWidget(root, [&](Widget& widget) {
        auto* group = dynamic_cast<TouchGroup*>(&widget);
        // Only groups are asked, and one without a hit leaves the earlier find in place.
        if (Widget* found = group ? group->widgetAt(world) : nullptr)
            touched = found;
    });
    return touched;
}

} // namespace platform::ui
