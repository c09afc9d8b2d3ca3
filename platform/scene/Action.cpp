#include "platform/scene/Action.h"

#include <algorithm>

namespace platform {
namespace {

// Frame times are floats, so a duration of so many frames can be missed by a rounding error.
constexpr double kToleranceSeconds = 1e-5;

} // namespace

std::optional<float> Action::step(float seconds)
{
    const std::optional<float> leftOver = advance(seconds);
    if (!m_target)
        return std::nullopt;
    if (leftOver) {
        stop();
        m_target = nullptr;
    }
    return leftOver;
}

void IntervalAction::start(Node& target)
{
    Action::start(target);
    m_elapsed = 0;
}

std::optional<float> IntervalAction::advance(float seconds)
{
    m_elapsed += seconds;
    update(isTimeUp() ? 1 : static_cast<float>(m_elapsed / m_duration));
    if (!isTimeUp())
        return std::nullopt;
    return std::clamp(static_cast<float>(m_elapsed - m_duration), 0.f, seconds);
}

bool IntervalAction::isTimeUp() const
{
    return m_elapsed + kToleranceSeconds >= m_duration;
}

} // namespace platform
