/*
 * Reads a townsperson's settings from the property list, then on each turn runs its scripts, lets
 * a nearby hero check for a talk and chooses the marker. The choice runs from the group's missions
 * through mostPressingMission and getMissionTipsAni to showMarker, which alone changes
 * m_shownMarker; paint draws the result. The marker object is made for talkers only, so other
 * methods touch it only behind m_talks or a shown marker.
 */
#include "actors/stage/ZNPC.h"

#include "actors/hero/ZHero.h"
#include "core/graphics/SingleAnimation.h"
#include "core/items/Mission.h"
#include "core/items/MissionGroupManager.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

enum Property { kTalks = 0, kMirrored = 1, kTalkFacing = 2, kMissionGroup = 4, kMoveSpeed = 5, kSounds = 6 };

// The lower kind wins, and within one kind the higher state, so the order of both enums matters
// here.
bool comesBefore(const Mission& a, const Mission& b)
{
    return a.kind != b.kind ? a.kind < b.kind : a.state > b.state;
}

} // namespace

ZNPC::ZNPC()
{
    kind = ActorKind::Interactive;
}

ZNPC::~ZNPC() = default;

void ZNPC::Clean()
{
    // With no marker shown this returns at once, so it also suits an actor whose m_marker is null.
    showMarker(std::nullopt);
    ZObject::Clean();
}

void ZNPC::initDefaultProperty()
{
    setAllAttribute(Attribute::MoveSpeed, property(kMoveSpeed));
    talkFaceMode = property(kTalkFacing);
    artFacesRight = property(kMirrored) != 1;
    // The property counts groups from 1; 0 becomes -1, the field's initial value.
    m_missionGroup = property(kMissionGroup) - 1;
    m_talks = property(kTalks) == 1;
    talkSoundEnabled = property(kSounds) == 1;
}

void ZNPC::initProperty(const std::vector<int>& values)
{
    ZObject::initProperty(values);
    // Art that faces left turns the flag's meaning round: flag set and artFacesRight false gives
    // Right, flag set and artFacesRight true gives Left.
    setFacing(hasFlag(ActorFlag::StartsFacingLeft) == artFacesRight ? Direction::Left : Direction::Right);
    initTalkWithFaceReverse();
    if (m_talks)
        m_marker = makeRef<SingleAnimation>();
}

void ZNPC::initDefaultState()
{
    setState(ActorState::FirstOwn + baseInfo[BaseInfo::BornState]);
}

void ZNPC::action()
{
    ZObject::action();
    followScript();
    if (m_talks && heroIsNear(*this))
        world().hero->checkTalkWithNPC(this);
    logicMissionGroup();
}

void ZNPC::paint()
{
    if (!m_shownMarker)
        return;
    m_marker->updateAnimation();
    m_marker->x = collisionBox.x + collisionBox.width / 2;
    m_marker->y = collisionBox.y;
    world().getRootNode(RootLayer::Actors)->addChild(m_marker, zOrder() + 1);
}

ZNPC::Marker ZNPC::getMissionTipsAni(const Mission& mission)
{
    const bool done = mission.state == MissionState::ObjectivesMet;
    if (mission.kind == MissionKind::Branch)
        return done ? Marker::BranchDone : Marker::BranchOffered;
    return mission.kind == MissionKind::Main && done ? Marker::MainDone : Marker::MainOffered;
}

void ZNPC::logicMissionGroup()
{
    if (!m_talks)
        return;
    if (const Mission* mission = mostPressingMission())
        showMarker(getMissionTipsAni(*mission));
    else
        showMarker(heroIsNear(*this) ? std::optional(Marker::Talk) : std::nullopt);
}

const Mission* ZNPC::mostPressingMission() const
{
    const MissionGroup* group = rowAt(MissionGroupManager::sharedMissionGroupManager().groups, m_missionGroup);
    if (!group)
        return nullptr;
    const Mission* best = nullptr;
    // The comparison is strict, so of two equal missions the one listed first in the group stays.
    for (int id : group->missionIds) {
        const Mission* mission = world().hero->getMission(id);
        if (mission && isOneOf(mission->state, MissionState::Offered, MissionState::ObjectivesMet) &&
            (!best || comesBefore(*mission, *best)))
            best = mission;
    }
    return best;
}

void ZNPC::showMarker(std::optional<Marker> marker)
{
    // Called every turn; without this check the animation would restart each time.
    if (marker == m_shownMarker)
        return;
    if (m_shownMarker)
        m_marker->Clean();
    m_shownMarker = marker;
    if (marker)
        m_marker->init(ZTools::getAni(kNpcMarkerRow, toInt(*marker)), SingleAnimation::Mode::Manual, this);
}

} // namespace game
