#pragma once

#include "platform/ui/Widget.h"

namespace platform::ui {

/// Visits the widgets under `root` that are shown, in drawing order, and whose middle is not clipped away.
void forEachDrawnWidget(Node& root, const std::function<void(Widget&)>& visit);

/// The last of them with that name, or none. A touch reaches it at its `worldCenter()` unless something covers it.
Widget* topmostDrawnWidget(Node& root, std::string_view name);

/// The widget under `root` that a new touch at this place would go to, or none.
Widget* widgetTouchedAt(Node& root, Point world);

} // namespace platform::ui
