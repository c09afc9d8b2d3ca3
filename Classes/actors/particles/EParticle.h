/*
 * Declares an interface effect that is chosen by index, ticked through `logic`, and finished once
 * `done` is set.
 */
#pragma once

#include "core/Engine.h"
#include "platform/scene/Node.h"

#include <array>

namespace game {

// `init` takes a position in this list, so reordering the entries changes which effect each caller
// gets.
constexpr std::array<std::string_view, 4> strEParticle{"particle/Item2.plist", "particle/Item1.plist",
                                                       "particle/BOX_PT.plist", "particle/BOX_ZS.plist"};

/// A particle effect of the interface.
class EParticle : public Node {
public:
    static EParticle* create() { return makeParked<EParticle>(); }
    EParticle();

    /// False for an index outside `strEParticle`.
    bool init(int index);
    void logic() { checkExcuteOver(); }
    void checkExcuteOver();
    void onPause();
    void onResume();
    ParticleSystem* getRenderParticle() const { return m_system; }
    void setParColor(Color tint, std::uint8_t alpha = kOpaque);

    bool paused = false;
    bool done = false;

private:
    // Null until `init` succeeds, which is why the methods test it.
    RefPtr<ParticleSystem> m_system;
};

} // namespace game
