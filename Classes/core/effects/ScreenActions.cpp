/*
 * Shakes or zooms a target node, and further nodes along with it, on behalf of a group of
 * requests. Starting an action records the target's position or scale; each update then works out
 * one new value and gives it to all the nodes. Stopping resets the nodes and marks the group done.
 */
#include "core/effects/ScreenActions.h"

#include "actors/hero/ZHero.h"
#include "core/graphics/MapDrawer.h"
#include "core/world/ZGame.h"
#include "platform/base/Chance.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kLargestScale = 1.5f;
constexpr float kSmallestScale = 0.8f;
// Changes of scale in one frame.
constexpr float kZoomInStep = 0.08f;
constexpr float kZoomOutStep = 0.01f;
constexpr float kBackDownStep = 0.03f;
constexpr float kBackUpStep = 0.01f;

Point both(float value)
{
    return {value, value};
}

float jitter(float strength)
{
    // Maps a draw of 0 to -strength, 0.5 to 0 and 1 to +strength; with strength 8, a draw of 0.25
    // gives 0.25 * 2 * 8 - 8 = -4.
    return platform::chance::cosmetic() * 2 * strength - strength;
}

} // namespace

void ScreenAction::addTargetNode(Node* node)
{
    if (std::ranges::find(m_extraNodes, node, &RefPtr<Node>::get) == m_extraNodes.end())
        m_extraNodes.emplace_back(node);
}

void ScreenAction::stop()
{
    if (group)
        group->done = true;
}

std::vector<Node*> ScreenAction::nodes() const
{
    std::vector<Node*> all(m_extraNodes.begin(), m_extraNodes.end());
    all.push_back(target());
    return all;
}

ShakeAction* ShakeAction::createWithStrength(float seconds, float strengthX, float strengthY)
{
    auto* shake = makeParked<ShakeAction>(seconds);
    shake->strength = {strengthX, strengthY};
    return shake;
}

void ShakeAction::start(Node& target)
{
    ScreenAction::start(target);
    m_startPosition = target.position();
}

void ShakeAction::update(float)
{
    const Point offset{jitter(strength.x), jitter(strength.y)};
    // Offsets start from the recorded position, not the present one, so they never add up to a
    // drift. Further nodes are placed by the target's start position too and lose their own.
    for (Node* node : nodes())
        node->setPosition(m_startPosition + offset);
}

void ShakeAction::stop()
{
    for (Node* node : nodes())
        node->setPosition(m_startPosition);
    ScreenAction::stop();
}

ZoomAction* ZoomAction::createWithScale(float seconds, Mode mode, float deltaX, float deltaY)
{
    return makeParked<ZoomAction>(seconds, mode, Point{deltaX, deltaY});
}

ZoomAction::ZoomAction(float seconds, Mode mode, Point delta) : ScreenAction(seconds), m_mode(mode), m_delta(delta)
{
    const ZHero* hero = world().hero;
    // Worked out once, on construction, so the anchor does not follow a hero who walks on during
    // the zoom.
    m_anchor.x = hero ? static_cast<float>(hero->worldX()) / kScreenWidth : 0;
    m_anchor.y = 1 - static_cast<float>(MapDrawer::sharedMapDrawer().mapHeight()) / 2 / kScreenHeight;
}

void ZoomAction::start(Node& target)
{
    ScreenAction::start(target);
    m_scale = m_startScale = {target.scaleX(), target.scaleY()};
}

void ZoomAction::setScale(Mode mode, float deltaX, float deltaY)
{
    // The limits and the way back are measured from the start scale, so a zoom that is already
    // running takes its present scale as the new start.
    if (target())
        m_startScale = {target()->scaleX(), target()->scaleY()};
    m_mode = mode;
    m_delta = {deltaX, deltaY};
}

void ZoomAction::update(float)
{
    if (m_mode == Mode::In)
        stepIn();
    else if (m_mode == Mode::Out)
        stepOut();
    else
        stepBack();

    for (Node* node : nodes()) {
        if (m_mode != Mode::Back)
            node->setAnchor(m_anchor);
        node->setScale(m_scale.x, m_scale.y);
    }
}

void ZoomAction::stepIn()
{
    m_scale = m_scale + both(kZoomInStep);
    const float limit = std::min(m_startScale.x + m_delta.x, kLargestScale);
    // x decides when both axes are done. From 1 with a delta of 0.2 the scale runs 1.08, 1.16, and
    // then 1.24 is cut to 1.2.
    if (m_scale.x >= limit)
        m_scale = {limit, std::min(m_startScale.y + m_delta.y, kLargestScale)};
}

void ZoomAction::stepOut()
{
    m_scale = m_scale - both(kZoomOutStep);
    // The delta must be negative to shrink: from 1 with -0.1 the limit is 0.9. A positive one puts
    // the limit above the scale, which then jumps there at once.
    const float limit = std::max(m_startScale.x + m_delta.x, kSmallestScale);
    if (m_scale.x <= limit)
        m_scale = both(limit);
}

void ZoomAction::stepBack()
{
    // The side of 1 on which the zoom started sets the direction. A start at exactly 1 counts as
    // coming down, so the first step passes 1 and ends the zoom.
    const bool comingDown = m_startScale.x >= 1;
    m_scale = m_scale + both(comingDown ? -kBackDownStep : kBackUpStep);
    if (comingDown ? m_scale.x <= 1 : m_scale.x >= 1) {
        m_scale = both(1);
        setDuration(0);
    }
}

void ZoomAction::stop()
{
    for (Node* node : nodes()) {
        node->setAnchor({});
        // Ends at scale 1 whatever the scale was at the start, unlike a shake, which restores what
        // it recorded.
        node->setScale(1);
    }
    ScreenAction::stop();
}

} // namespace game
