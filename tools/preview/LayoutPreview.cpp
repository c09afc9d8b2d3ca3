/*
 * Puts the named layouts into one touch group on the stage and brings them to the state to be
 * looked at: visibility first, then animations, then an optional printed list of the drawn
 * widgets. Names that match nothing are logged and the rest goes on.
 */
#include "Previews.h"

#include "platform/base/Log.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Ui.h"

#include <fnmatch.h>

namespace preview {
namespace {

using namespace platform;

/// Returns how many widgets have a name that matches the pattern.
int setShown(ui::Widget& widget, const std::string& pattern, bool shown)
{
    int matches = 0;
    if (fnmatch(pattern.c_str(), widget.name().c_str(), 0) == 0) {
        widget.setVisible(shown);
        widget.setEnabled(shown);
        ++matches;
    }
    // The search goes on below a match, so a pattern can reach widgets at several depths.
    for (ui::Widget* child : widget.widgets())
        matches += setShown(*child, pattern, shown);
    return matches;
}

void setAllShown(ui::Widget& root, const std::vector<std::string>& patterns, bool shown)
{
    for (const auto& pattern : patterns) {
        if (setShown(root, pattern, shown) == 0)
            logError("No widget is called \"{}\"", pattern);
    }
}

void pose(const LayoutOptions& options, const std::string& name)
{
    bool found = false;
    for (const auto& layout : options.names) {
        const ui::Animation* animation = ui::Animations::shared().find(layout + ".ExportJson", name);
        if (!animation)
            continue;
        found = true;
        // Negative seconds ask for the animation's end. A loop wraps: 2.5 s into a loop of 1 s
        // shows 0.5 s, and its full length shows 0.
        const float seconds = options.seconds < 0 ? animation->seconds : options.seconds;
        animation->show(animation->loops ? std::fmod(seconds, animation->seconds) : seconds);
    }
    if (!found)
        logError("No animation is called \"{}\"", name);
}

void printWidget(ui::Widget& widget)
{
    if (widget.name().empty())
        return;
    const Rect box = boundsOf(widget.localBounds(), widget.toWorldTransform());
    fmt::print("{:<32} [{:.0f}, {:.0f}, {:.0f}, {:.0f}]{}\n", widget.name(), box.x, box.y, box.width, box.height,
               widget.isTouchable() ? " touch" : "");
}

} // namespace

void showLayouts(const LayoutOptions& options, Node& stage)
{
    auto* group = ui::TouchGroup::create();
    stage.addChild(group);
    for (const auto& name : options.names) {
        if (ui::Widget* layout = ui::readLayout(fmt::format("cui/{}.ExportJson", name)))
            group->addWidget(layout);
    }
    if (options.allVisible)
        setShown(*group, "*", true);
    // Later steps win: a widget that fits both lists ends up shown, and hidden takes away from
    // what allVisible showed.
    setAllShown(*group, options.hidden, false);
    setAllShown(*group, options.shown, true);
    for (const auto& animation : options.animations)
        pose(options, animation);
    // Listed last, so that the boxes are those after the animations have been posed.
    if (options.list)
        ui::forEachDrawnWidget(*group, printWidget);
}

} // namespace preview
