#pragma once

#include "core/Engine.h"
#include "core/ids/GameState.h"

namespace game {

/// One game state: it decides which parts of the world run and which are only drawn.
class GameLayer : public Ref {
public:
    /// The layer of a state, after its `init`; none for a number that is no state.
    static RefPtr<GameLayer> create(GameState state);

    virtual void init() {}
    virtual void logic() {}
    virtual void paint() {}
    /// Runs when the layer leaves the stack, which may be in the middle of its own `logic`.
    virtual void exit() {}
    virtual void pointerPressed(float /*x*/, float /*y*/) {}
    virtual void pointerReleased(float /*x*/, float /*y*/) {}

    GameState getState() const { return m_state; }
    void setState(GameState state) { m_state = state; }

private:
    GameState m_state = GameState::Booting;
};

} // namespace game
