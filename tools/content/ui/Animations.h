#pragma once

#include "ui/Widgets.h"

namespace content::ui {

/// Turns a layout's `animations` into tracks of absolute values, one for each widget and property.
Value compileAnimations(const Library& library, const Yaml& animations, const std::vector<Placed>& widgets);

} // namespace content::ui
