#pragma once

#include "platform/particles/Emitter.h"
#include "platform/scene/Node.h"

namespace platform {

/// One particle effect: a few emitters that start and stop together. It runs on the frame clock while in the scene.
class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    enum class Positioning {
        Relative, ///< Particles stay behind when the system moves, and move only with its parent.
        Grouped,  ///< Particles move with the system.
    };

    /// A missing or broken file is logged and gives a system that is over at once.
    static ParticleSystem* create(std::string_view plistFile);
    explicit ParticleSystem(const Plist& description);

    /// How long it emits, in seconds from its start. 0 stops the emission, and what is alive lives on.
    float duration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    void setPositioning(Positioning positioning) { m_positioning = positioning; }
    /// Leaves its parent once it is over.
    void setAutoRemove(bool removes) { m_autoRemove = removes; }

    /// These reach every emitter.
    void setTexture(Texture* texture);
    void setStartColor(Color color, std::uint8_t opacity = kOpaque);
    void setEndColor(Color color, std::uint8_t opacity = kOpaque);

    /// A paused system is still drawn.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }

    /// Whether it still emits.
    bool isActive() const { return m_active; }
    int particleCount() const;
    bool isOver() const { return !m_active && particleCount() == 0; }

    void update(float seconds);
    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    void onEnter() override;

private:
    std::vector<Emitter> m_emitters;
    float m_duration = 0;
    float m_elapsed = 0;
    Positioning m_positioning = Positioning::Relative;
    bool m_active = false;
    bool m_paused = false;
    bool m_autoRemove = false;
};

} // namespace platform
