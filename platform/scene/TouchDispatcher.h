#pragma once

#include "platform/scene/Touch.h"

#include <vector>

namespace platform {

class Node;

/// Hands the host's touches to the handlers: the lowest priority number first, and among equals the node that is drawn
/// last. Handlers may come and go during a dispatch. The director owns it.
class TouchDispatcher {
public:
    /// Adding again changes the mode and priority, and keeps the touches that the handler holds.
    template <class HandlerNode>
    void add(HandlerNode& handler, TouchMode mode, int priority = kDefaultTouchPriority)
    {
        add(handler, handler, mode, priority);
    }
    /// The handler hears no more, not even the end of its touches. A dying handler leaves by itself.
    void remove(TouchHandler& handler);

    /// The handler that would swallow a touch that went down here now, or none if it would reach the standard ones.
    TouchHandler* swallowerAt(Point location) const;

    // The host's side. Events of an id that is not down are ignored.
    void touchDown(int id, Point location);
    void touchMove(int id, Point location);
    void touchUp(int id, Point location);
    /// Lifts a finger and puts it down anew, but only for the handler that swallowed it, and only if that has this
    /// priority. To all others it stays the one touch that it was.
    void touchAgain(int id, Point location, int priority);
    /// For when the window loses the focus.
    void cancelAll();

    void clear();

private:
    using Watch = std::weak_ptr<TouchHandler::Registration>;
    using Hook = void (TouchHandler::*)(const Touch&);

    struct ActiveTouch {
        Touch touch;
        std::vector<Watch> holders;
    };

    void add(Node& node, TouchHandler& handler, TouchMode mode, int priority);
    std::vector<Watch> handlersInOrder() const;
    ActiveTouch* findTouch(int id);
    void finish(int id, Hook hook);
    static void notify(ActiveTouch active, Hook hook);

    std::vector<Watch> m_handlers;
    std::vector<ActiveTouch> m_touches;
};

} // namespace platform
