#pragma once

#include "platform/scene/Touch.h"
#include "platform/ui/Widget.h"

#include <optional>

namespace platform::ui {

class ScrollView;

/// Holds a form's layouts, which `addWidget` adds, and hands them their touches. The group drawn last is asked first.
class TouchGroup : public Panel, public TouchHandler {
public:
    static TouchGroup* create() { return makeParked<TouchGroup>(); }
    TouchGroup();
    ~TouchGroup() override;

    /// Off: new touches pass through, and those already on a widget run to their end, where a release no longer taps.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

    /// Gives back the layouts that it still holds, without the handlers that lead to this form.
    void clear();

    /// The widget that a new touch at this place would go to, if the group were asked.
    Widget* widgetAt(Point world);

    bool touchBegan(const Touch& touch) override;
    bool wouldClaim(Point location) override { return widgetAt(location) != nullptr; }
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override { finish(touch, true); }
    void touchCancelled(const Touch& touch) override { finish(touch, false); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Where a touch that went down at some place now would go. Only compared, never followed.
    struct Reach {
        const TouchHandler* handler = nullptr;
        const Widget* widget = nullptr;
        bool operator==(const Reach&) const = default;
    };

    /// One finger. It loses its widget when it begins to drag the list around that.
    struct Press {
        int touchId = 0;
        RefPtr<Widget> widget;
        RefPtr<ScrollView> list;
        /// What the widget's own press put over it, such as the next guide step, does not keep its release from
        /// tapping.
        std::optional<Reach> ownCover;
    };

    Press* findPress(int touchId);
    void finish(const Touch& touch, bool isRelease);
    void send(Widget& widget, TouchPhase phase, const Touch& touch);
    bool holds(const Widget& widget) const;
    static bool isOver(const Widget& widget, Point world);
    static Reach reachAt(Point world);
    /// A release taps only where nothing that came up since the press covers the widget.
    bool isUncovered(const Press& press, Point world) const;

    std::vector<Press> m_presses;
    bool m_touchEnabled = true;
};

} // namespace platform::ui
