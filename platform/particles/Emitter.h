#pragma once

#include "platform/scene/DrawList.h"

namespace platform {

class Plist;

/// One stream of like particles within a `ParticleSystem`. docs/particles.md explains the settings.
class Emitter {
public:
    /// Straight RGBA, from 0 to 1.
    using Tint = std::array<float, 4>;

    /// Each particle draws its own value from the range.
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Lengths are points, times are seconds, and angles are degrees.
    struct Settings {
        RefPtr<Texture> texture;
        Blend blend = Blend::Normal;
        float delay = 0;
        int burst = 0;
        float rate = 0;
        Range life, x, y, radius, angle, speed, size, rotation, spin;
        Point gravity;
        float drag = 0;
        float swirl = 0;
        float grow = 1;
        float stretch = 1;
        bool facesMotion = false;
        Tint startColor{}, endColor{};
        float fadeIn = 0;
        float fadeOut = 0;
    };

    explicit Emitter(const Plist& description);

    Settings& settings() { return m_settings; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    /// Ages and moves the living particles.
    void advance(float seconds);
    /// Emits what is due between two times of the system's life, which is now at `to`. Meanwhile the system went
    /// from where it last emitted to `origin`, in its parent's coordinates.
    void emit(float from, float to, Point origin);
    /// With `fromParent`, particles are drawn about the place of their birth instead of the system's.
    void draw(DrawList& list, const Transform& toScreen, const Transform* fromParent,
              std::array<std::uint8_t, 4> shade) const;

private:
    struct Particle {
        Point birthplace;
        Point position;
        Point velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
    };

    void spawn(Point birthplace);
    void move(Particle& particle, float seconds) const;
    std::array<std::uint8_t, 4> colorOf(const Particle& particle, std::array<std::uint8_t, 4> shade) const;
    Quad quadOf(const Particle& particle, Point center, std::array<std::uint8_t, 4> color) const;

    Settings m_settings;
    std::vector<Particle> m_particles;
    /// The fraction of a particle that the rate has earned so far.
    float m_owed = 0;
    std::optional<Point> m_lastOrigin;
};

} // namespace platform
