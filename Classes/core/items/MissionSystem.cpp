/*
 * Reads the mission templates, copies them for use and carries out the state changes that scripts
 * ask for. `loadMission` fills the templates, and `creatAMission` clones one by its position.
 * `dealAMission` works on the hero's own mission: accepting raises the HUD marks and hands it to
 * the hero, and completing drops its mark, pays the rewards and sorts it. The marks live in the
 * world's `newTips`, and each mission's `NewTips` flag decides whether `updateMissionNewTips` lets
 * them stay.
 */
#include "core/items/MissionSystem.h"

#include "actors/hero/ZHero.h"
#include "core/SharedInstance.h"
#include "core/audio/MusicInfo.h"
#include "core/io/DataInputStream.h"
#include "core/items/GoodsBase.h"
#include "core/items/WeaponSystem.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "forms/overlay/frmPromptTips.h"

#include <algorithm>

namespace game {

namespace {

Mission::Rewards readRewards(DataInputStream& stream)
{
    Mission::Rewards rewards(stream.readCount(2 * DataInputStream::kIntBytes));
    for (Mission::Reward& reward : rewards)
        reward = {stream.readInt(), stream.readInt()};
    return rewards;
}

Mission* readMission(DataInputStream& stream, int id)
{
    Mission* mission = Mission::create();
    mission->id = id;
    mission->kind = MissionKind{stream.readByte()};
    mission->name = stream.readString();
    for (GbkText& text : mission->texts)
        text = stream.readString();
    mission->setRewardProperty(readRewards(stream));
    mission->setRewardGoods(readRewards(stream));
    mission->setRewardEquip(readRewards(stream));
    // The stream holds no objectives; they come from the extras row with this id. Without such a
    // row the mission has none.
    if (const MissionExtra* objectives = rowAt(RewardManager::sharedRewardManager()->missionExtras, id)) {
        mission->setMonsterType(objectives->monsterTypes);
        mission->setMonsterNeedCount(objectives->neededKills);
    }
    return mission;
}

void logUnknown(int id)
{
    logWarning("can't find ID = {}'s mission", id);
}

void announce(std::string_view event, const Mission& mission)
{
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->showMissionTips(formatGbk("{}:[{}]", event, mission.name));
}

void payGoods(ZObject& hero, const Mission::Reward& reward)
{
    // The drop is shown only when `addAGoods` hands back the goods.
    if (const GoodsBase* goods = hero.addAGoods(reward.id, reward.count))
        world().displayADropGoods(*goods, reward.count);
}

/// A mission may list a main weapon for either hero; each gets only the one that it can wield.
void payEquipment(ZHero& hero, const Mission::Reward& reward)
{
    // Each piece is created by itself, so a count of 3 asks for three weapons.
    for (int piece = 0; piece < reward.count; ++piece) {
        Weapon* weapon = WeaponSystem::sharedWeaponSystem().createAWeapon(reward.id);
        if (!weapon || (weapon->getWeaponType() == kMainWeaponSlot && weapon->type != hero.ownWeaponKind))
            continue;
        hero.acquireAEquipMent(weapon, true);
        // One notice with the full count stands for all the pieces.
        if (piece == 0)
            world().displayADropWeapon(*weapon, reward.count);
    }
}

void payProperty(ZObject& hero, const Mission::Reward& reward)
{
    // An id outside these three cases pays nothing.
    switch (RewardProperty{reward.id}) {
    case RewardProperty::Money:
        hero.addMoney(reward.count, true);
        world().displayADropProperties(DropKind::Money, reward.count);
        break;
    case RewardProperty::Diamond:
        hero.addDiamond(reward.count, true);
        world().displayADropProperties(DropKind::Diamond, reward.count);
        break;
    case RewardProperty::Experience:
        hero.changeEXP(reward.count);
        if (frmPromptTips::mInstance)
            frmPromptTips::mInstance->showExperience(hero, reward.count);
        break;
    }
}

void payRewards(ZObject& hero, const Mission& mission)
{
    for (const Mission::Reward& reward : mission.getRewardGoods())
        payGoods(hero, reward);
    // Equipment needs a `ZHero`, for its `ownWeaponKind`; any other object gets just the goods and
    // properties.
    if (auto* wearer = dynamic_cast<ZHero*>(&hero)) {
        for (const Mission::Reward& reward : mission.getRewardEquip())
            payEquipment(*wearer, reward);
    }
    for (const Mission::Reward& reward : mission.getRewardProperty())
        payProperty(hero, reward);
}

void accept(ZObject& hero, Mission& mission)
{
    world().addATalkingData("接受任务");
    playEffect(Sound::MissionAccepted);
    mission.state = MissionState::Accepted;
    world().addATalkingDataMission(toInt(MissionState::Accepted), mission.name.utf8());
    if (!world().tutorialMode) {
        ZGame::NewTips& marks = world().newTips;
        mission.NewTips = true;
        marks.bMissionControlNewTips = true;
        // Or-ing raises a mark and never clears one, so accepting a branch mission leaves the main
        // mark as it was.
        marks.bMissionMainNewTips |= mission.kind == MissionKind::Main;
        marks.bMissionBranchNewTips |= mission.kind == MissionKind::Branch;
    }
    hero.addAMission(&mission);
    announce("领取任务", mission);
}

void complete(ZObject& hero, Mission& mission)
{
    world().addATalkingData("完成任务");
    playEffect(Sound::MissionDone);
    // The flag must go first, since the update below scans the hero's missions for it and would
    // otherwise keep the mark lit.
    mission.NewTips = false;
    MissionSystem::sharedMissionSystem().updateMissionNewTips();
    world().addATalkingDataMission(toInt(MissionState::Completed), mission.name.utf8());
    payRewards(hero, mission);
    mission.FinishedOnce = true;
    mission.state = MissionState::Completed;
    if (mission.kind == MissionKind::Branch)
        world().checkAchieveCompleteMission();
    hero.sortMission(&mission);
    announce("完成任务", mission);
}

} // namespace

MissionSystem& MissionSystem::sharedMissionSystem()
{
    return SharedInstance<MissionSystem>::get();
}

void MissionSystem::purgeMissionSystem()
{
    SharedInstance<MissionSystem>::purge();
}

void MissionSystem::loadMission(DataInputStream& stream)
{
    // The kind, the lengths of four texts and the counts of three lists.
    constexpr std::size_t kLeastMissionBytes = 1 + 7 * DataInputStream::kIntBytes;

    m_stencils.clear();
    const int missionCount = stream.readCount(kLeastMissionBytes);
    // The position in the list is the mission's id, for `rowAt` finds it by that. A failed stream
    // ends the loop, and the missions read so far stay.
    for (int id = 0; id < missionCount && !stream.failed(); ++id)
        m_stencils.emplace_back(readMission(stream, id));
}

Mission* MissionSystem::creatAMission(int id) const
{
    if (const Mission* stencil = rowAt(m_stencils, id))
        return stencil->clone();
    logUnknown(id);
    return nullptr;
}

void MissionSystem::dealAMission(ZObject* hero, int id, MissionState operation)
{
    Mission* mission = hero ? hero->getMission(id) : nullptr;
    // A null hero ends here too, logged like an unknown mission.
    if (!mission)
        return logUnknown(id);
    switch (operation) {
    case MissionState::Offered:
        hero->removeAMission(id);
        mission->state = operation;
        break;
    case MissionState::Accepted:
        accept(*hero, *mission);
        break;
    case MissionState::ObjectivesMet:
        // A script can set this without kills; the counts are not looked at.
        mission->state = operation;
        break;
    case MissionState::Completed:
        complete(*hero, *mission);
        break;
    case MissionState::None:
        break;
    }
}

void MissionSystem::updateMissionNewTips()
{
    const ZHero* hero = world().hero;
    const auto anyNew = [&](MissionKind kind) {
        return hero && std::ranges::any_of(hero->currentMissions, [&](const Mission* mission) {
                   return mission->NewTips && mission->kind == kind;
               });
    };
    ZGame::NewTips& marks = world().newTips;
    // And-ing can only clear a mark. With one new branch mission left, the main mark goes out
    // while the branch and control marks keep their values; without a hero all three go out.
    marks.bMissionMainNewTips &= anyNew(MissionKind::Main);
    marks.bMissionBranchNewTips &= anyNew(MissionKind::Branch);
    marks.bMissionControlNewTips &= anyNew(MissionKind::Main) || anyNew(MissionKind::Branch);
}

} // namespace game
