#pragma once

#include "frame/Value.h"
#include "ui/Description.h"

namespace content::ui {

/// What animations need to know of a widget. They refer to it by its index, which counts parents before children.
struct Placed {
    std::string name;
    int parent = -1;
    Pair position;
    Pair scale{1, 1};
    double rotation = 0;
};

struct WidgetTree {
    Value root;
    std::vector<Placed> widgets;
};

WidgetTree compileWidgets(Job& job, const Library& library, const Yaml& root);

} // namespace content::ui
