/*
 * Counts starts and stops so that several users can share one joystick: the first start shows it
 * and the last stop hides it.
 */
#include "core/input/RockerHandler.h"

#include "core/SharedInstance.h"
#include "core/input/HRocker.h"
#include "core/world/ZGame.h"

namespace game {

RockerHandler& RockerHandler::sharedRockerHandler()
{
    return SharedInstance<RockerHandler>::get();
}

void RockerHandler::purgeRockerHandler()
{
    SharedInstance<RockerHandler>::purge();
}

RockerHandler::~RockerHandler()
{
    if (m_rocker)
        m_rocker->removeFromParent();
}

void RockerHandler::initHRocker()
{
    if (!m_rocker)
        m_rocker = HRocker::createHRocker("rocker/rocker.png", "rocker/rockerBG.png", HRocker::kRestPoint);
    // The handler holds its own reference, so a joystick that has lost its parent still exists and
    // only needs to be attached again.
    if (!m_rocker->parent())
        world().getRootNode(RootLayer::Joystick)->addChild(m_rocker);
}

void RockerHandler::start()
{
    if (m_starts++ > 0)
        return;
    initHRocker();
    m_rocker->startRocker(true);
}

void RockerHandler::stop()
{
    // A stop without a start is ignored, so the count cannot fall below zero.
    if (m_starts > 0 && --m_starts == 0)
        m_rocker->stopRocker();
}

void RockerHandler::endRocker()
{
    if (m_rocker)
        m_rocker->endHRocker();
}

void RockerHandler::fadeIn()
{
    if (m_rocker)
        m_rocker->fadeIn();
}

void RockerHandler::fadeOut()
{
    if (m_rocker)
        m_rocker->fadeOut();
}

} // namespace game
