/*
 * Routes a finger's events from press to end. touchDown asks the handlers in order and records in
 * m_touches those that claim the finger; moves, ends and cancels then go to these holders alone.
 * Handlers are watched through weak pointers to a registration that the handler itself owns, so a
 * removed one drops out of the list and of running touches at once. A callback may add or remove
 * handlers or cancel touches, so the code works on copies and looks touches up again after calling
 * out.
 */
#include "platform/scene/TouchDispatcher.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace platform {

struct TouchHandler::Registration {
    Node* node = nullptr;
    TouchHandler* handler = nullptr;
    TouchMode mode = TouchMode::Standard;
    int priority = 0;

    // Standard handlers sort after all others whatever their priority, as false is less than true:
    // a swallowing handler at 0 is asked before a standard one at -200.
    bool comesBefore(const Registration& other) const
    {
        const auto rank = std::pair(mode == TouchMode::Standard, priority);
        const auto otherRank = std::pair(other.mode == TouchMode::Standard, other.priority);
        return rank != otherRank ? rank < otherRank : node->isDrawnAfter(*other.node);
    }
};

void TouchDispatcher::add(Node& node, TouchHandler& handler, TouchMode mode, int priority)
{
    // A known handler keeps its registration object, so the weak pointers in running touches stay
    // valid when its mode or priority changes.
    if (!handler.m_registration) {
        handler.m_registration = std::make_shared<TouchHandler::Registration>();
        std::erase_if(m_handlers, [](const Watch& watch) { return watch.expired(); });
        m_handlers.push_back(handler.m_registration);
    }
    *handler.m_registration = {&node, &handler, mode, priority};
}

void TouchDispatcher::remove(TouchHandler& handler)
{
    handler.m_registration.reset();
}

TouchHandler* TouchDispatcher::swallowerAt(Point location) const
{
    for (const Watch& watch : handlersInOrder()) {
        const auto entry = watch.lock();
        if (entry && entry->mode == TouchMode::Swallowing && entry->handler->wouldClaim(location))
            return entry->handler;
    }
    return nullptr;
}

void TouchDispatcher::touchDown(int id, Point location)
{
    // An id that is still down is cancelled first, so that it is not listed twice.
    finish(id, &TouchHandler::touchCancelled);
    const Touch touch{id, location, location, location};
    m_touches.push_back({touch});
    for (const Watch& watch : handlersInOrder()) {
        if (watch.expired())
            continue;
        // A copy, because touchBegan may remove the handler and so destroy the registration;
        // keepAlive holds the node for the same reason.
        const TouchHandler::Registration entry = *watch.lock();
        const RefPtr<Node> keepAlive = entry.node;
        const bool claimed = entry.handler->touchBegan(touch) || entry.mode == TouchMode::Standard;
        // Looked up only after the call, as the handler may have moved the vector's elements or
        // cancelled this touch.
        ActiveTouch* active = findTouch(id);
        if (!active)
            return;
        if (claimed)
            active->holders.push_back(watch);
        if (claimed && entry.mode == TouchMode::Swallowing)
            return;
    }
}

void TouchDispatcher::touchMove(int id, Point location)
{
    if (ActiveTouch* active = findTouch(id)) {
        active->touch.previous = std::exchange(active->touch.location, location);
        notify(*active, &TouchHandler::touchMoved);
    }
}

void TouchDispatcher::touchUp(int id, Point location)
{
    if (ActiveTouch* active = findTouch(id))
        active->touch.previous = std::exchange(active->touch.location, location);
    finish(id, &TouchHandler::touchEnded);
}

void TouchDispatcher::touchAgain(int id, Point location, int priority)
{
    const ActiveTouch* active = findTouch(id);
    if (!active || active->holders.empty() || active->holders.back().expired())
        return;
    // touchDown stops at a swallower, so if there is one it is the last holder.
    const Watch holder = active->holders.back();
    const TouchHandler::Registration entry = *holder.lock();
    if (entry.mode != TouchMode::Swallowing || entry.priority != priority)
        return;
    const RefPtr<Node> keepAlive = entry.node;
    // The end carries the last known location; only the new beginning uses the given one.
    notify({active->touch, {holder}}, &TouchHandler::touchEnded);
    if (!holder.expired())
        entry.handler->touchBegan({id, location, location, location});
}

void TouchDispatcher::cancelAll()
{
    // The list is emptied first, so touches that begin during the callbacks are kept.
    for (ActiveTouch& active : std::exchange(m_touches, {}))
        notify(std::move(active), &TouchHandler::touchCancelled);
}

void TouchDispatcher::clear()
{
    m_touches.clear();
    for (const Watch& watch : std::exchange(m_handlers, {}))
        if (const auto entry = watch.lock())
            remove(*entry->handler);
}

std::vector<TouchDispatcher::Watch> TouchDispatcher::handlersInOrder() const
{
    std::vector<Watch> handlers = m_handlers;
    std::erase_if(handlers, [](const Watch& watch) { return watch.expired(); });
    // Expired entries are gone by now, so both locks succeed.
    std::ranges::stable_sort(handlers, [](const Watch& a, const Watch& b) { return a.lock()->comesBefore(*b.lock()); });
    return handlers;
}

TouchDispatcher::ActiveTouch* TouchDispatcher::findTouch(int id)
{
    const auto found = std::ranges::find(m_touches, id, [](const ActiveTouch& active) { return active.touch.id; });
    return found == m_touches.end() ? nullptr : &*found;
}

void TouchDispatcher::finish(int id, Hook hook)
{
    ActiveTouch* active = findTouch(id);
    if (!active)
        return;
    ActiveTouch finished = std::move(*active);
    // Erased before the handlers are told, so that they find the id no longer down during the
    // call.
    m_touches.erase(m_touches.begin() + (active - m_touches.data()));
    notify(std::move(finished), hook);
}

// A copy of the touch, as the handlers may change the touches.
void TouchDispatcher::notify(ActiveTouch active, Hook hook) // NOLINT(performance-unnecessary-value-param)
{
    for (const Watch& watch : active.holders) {
        if (watch.expired())
            continue;
        const TouchHandler::Registration entry = *watch.lock();
        const RefPtr<Node> keepAlive = entry.node;
        (entry.handler->*hook)(active.touch);
    }
}

} // namespace platform
