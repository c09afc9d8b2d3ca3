/*
 * Simulates one stream of particles and turns it into textured quads. In each frame `advance`
 * moves the living particles and removes the expired ones, `emit` adds new ones, and `draw` works
 * out colour and shape from age and settings. Positions are offsets from a birthplace or from the
 * system, so where a particle appears is settled only in `draw`. `advance` has to come before
 * `emit`, or new particles would age by a frame at birth.
 */
#include "platform/particles/Emitter.h"

#include "platform/base/Chance.h"
#include "platform/base/Plist.h"
#include "platform/scene/TextureCache.h"

#include <algorithm>
#include <numbers>

namespace platform {

namespace {

constexpr int kMaxParticles = 2000;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float itemOf(const Plist& array, size_t index, float fallback = 0)
{
    // A list that is too short gives the fallback, so a range with the single number 5 runs from 5
    // to 0.
    return index < array.items().size() ? array.items()[index].number(fallback) : fallback;
}

Emitter::Range rangeOf(const Plist& array)
{
    return {itemOf(array, 0), itemOf(array, 1)};
}

Emitter::Tint tintOf(const Plist& array)
{
    return {itemOf(array, 0, 1), itemOf(array, 1, 1), itemOf(array, 2, 1), itemOf(array, 3, 1)};
}

float pick(Emitter::Range range)
{
    return std::lerp(range.low, range.high, chance::cosmetic());
}

/// Turns anticlockwise.
Point turned(Point vector, float degrees)
{
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

} // namespace

Emitter::Emitter(const Plist& description)
    : m_settings{.texture = TextureCache::shared().load(description["texture"].text()),
                 .blend = description["additive"].number() != 0 ? Blend::Additive : Blend::Normal,
                 .delay = description["delay"].number(),
                 .burst = static_cast<int>(description["burst"].number()),
                 .rate = description["rate"].number(),
                 .life = rangeOf(description["life"]),
                 .x = rangeOf(description["x"]),
                 .y = rangeOf(description["y"]),
                 .radius = rangeOf(description["radius"]),
                 .angle = rangeOf(description["angle"]),
                 .speed = rangeOf(description["speed"]),
                 .size = rangeOf(description["size"]),
                 .rotation = rangeOf(description["rotation"]),
                 .spin = rangeOf(description["spin"]),
                 .gravity = {itemOf(description["gravity"], 0), itemOf(description["gravity"], 1)},
                 .drag = description["drag"].number(),
                 .swirl = description["swirl"].number(),
                 .grow = description["grow"].number(1),
                 .stretch = description["stretch"].number(1),
                 .facesMotion = description["facesMotion"].number() != 0,
                 .startColor = tintOf(description["color"]),
                 .endColor = tintOf(description["endColor"]),
                 .fadeIn = description["fadeIn"].number(),
                 .fadeOut = description["fadeOut"].number()}
{
}

void Emitter::advance(float seconds)
{
    for (Particle& particle : m_particles)
        move(particle, seconds);
    // What remains has an age below its life, so the progress used for drawing stays under 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Emitter::move(Particle& particle, float seconds) const
{
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    // The exponential keeps drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    particle.velocity = (particle.velocity + m_settings.gravity * seconds) * std::exp(-m_settings.drag * seconds);
    particle.position = particle.position + particle.velocity * seconds;
    // Both vectors turn by the same angle, so the particle keeps its course relative to the centre
    // it circles.
    if (m_settings.swirl != 0) {
        particle.position = turned(particle.position, m_settings.swirl * seconds);
        particle.velocity = turned(particle.velocity, m_settings.swirl * seconds);
    }
}

void Emitter::emit(float from, float to, Point origin)
{
    // Stored even while the delay lasts, so that the first trail starts from the previous frame's
    // place and not from where the system began.
    const Point lastOrigin = std::exchange(m_lastOrigin, origin).value_or(origin);
    if (to <= m_settings.delay || to <= from)
        return;
    // This holds for the interval in which the delay ends; the next one begins after it, so the
    // burst is not repeated.
    if (from <= m_settings.delay) {
        for (int i = 0; i < m_settings.burst; ++i)
            spawn(origin);
        // A stream without a burst shows its first particle at once.
        m_owed = m_settings.burst == 0 && m_settings.rate > 0 ? 1 : 0;
    }
    // Only time after the delay counts. At a rate of 80, a step of 1/32 s earns 2.5 particles:
    // with 1 already owed, 3 are born and 0.5 is carried over.
    m_owed += m_settings.rate * (to - std::max(from, m_settings.delay));
    const int count = static_cast<int>(m_owed);
    m_owed -= count;
    // Spread along the way, so that a fast projectile leaves an unbroken trail.
    for (int i = 1; i <= count; ++i)
        spawn(lastOrigin + (origin - lastOrigin) * (static_cast<float>(i) / count));
}

void Emitter::spawn(Point birthplace)
{
    // A particle over the limit is dropped for good, as `emit` has already taken it off `m_owed`.
    if (particleCount() >= kMaxParticles)
        return;
    const Point heading = turned({1, 0}, pick(m_settings.angle));
    const Point place{pick(m_settings.x), pick(m_settings.y)};
    // The life is kept above zero because `colorOf` and `quadOf` divide by it.
    m_particles.push_back({.birthplace = birthplace,
                           .position = place + heading * pick(m_settings.radius),
                           .velocity = heading * pick(m_settings.speed),
                           .life = std::max(pick(m_settings.life), std::numeric_limits<float>::min()),
                           .size = pick(m_settings.size),
                           .rotation = pick(m_settings.rotation),
                           .spin = pick(m_settings.spin)});
}

std::array<std::uint8_t, 4> Emitter::colorOf(const Particle& particle, std::array<std::uint8_t, 4> shade) const
{
    const float progress = particle.age / particle.life;
    const auto channel = [&](int i) { return std::lerp(m_settings.startColor[i], m_settings.endColor[i], progress); };
    float alpha = channel(3);
    // With a fade of 0 the test fails, so there is no division by zero.
    if (progress < m_settings.fadeIn)
        alpha *= progress / m_settings.fadeIn;
    if (1 - progress < m_settings.fadeOut)
        alpha *= (1 - progress) / m_settings.fadeOut;
    std::array<std::uint8_t, 4> color{};
    // Colour channels are multiplied by alpha, but alpha itself is not squared. With a shade of
    // 255, a red of 0.5 and an alpha of 0.5 give 64 and 128.
    for (int i = 0; i < 4; ++i)
        color[i] = static_cast<std::uint8_t>(std::lround(shade[i] * alpha * (i < 3 ? channel(i) : 1)));
    return color;
}

Quad Emitter::quadOf(const Particle& particle, Point center, std::array<std::uint8_t, 4> color) const
{
    const Size picture = m_settings.texture->size();
    // `size` is the full width at birth: 40 with a `grow` of 0.5 is 30 wide halfway through life,
    // so this gives 15.
    const float halfWidth = particle.size * std::lerp(1.0f, m_settings.grow, particle.age / particle.life) / 2;
    const float heading =
        m_settings.facesMotion ? std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree : 0;
    // Subtracting makes a positive rotation clockwise, as `turned` goes the other way.
    const Point axis = turned({1, 0}, heading - particle.rotation);
    const Point right = axis * (halfWidth * m_settings.stretch);
    // The height follows the picture's proportions and ignores `stretch`, which lengthens only the
    // `right` axis.
    const Point up = Point(-axis.y, axis.x) * (halfWidth * picture.height / picture.width);
    return {{{center - right - up, color, {0, 1}},
             {center + right - up, color, {1, 1}},
             {center + right + up, color, {1, 0}},
             {center - right + up, color, {0, 0}}}};
}

void Emitter::draw(DrawList& list, const Transform& toScreen, const Transform* fromParent,
                   std::array<std::uint8_t, 4> shade) const
{
    if (!m_settings.texture || m_particles.empty())
        return;
    std::vector<Quad> quads;
    quads.reserve(m_particles.size());
    for (const Particle& particle : m_particles) {
        // The birthplace is in the parent's coordinates and has to come into the system's own,
        // since `toScreen` is applied to the finished quads.
        const Point origin = fromParent ? fromParent->apply(particle.birthplace) : Point();
        quads.push_back(quadOf(particle, origin + particle.position, colorOf(particle, shade)));
    }
    list.addQuads(m_settings.texture, m_settings.blend, quads, toScreen);
}

} // namespace platform
