/*
 * Loads the configuration and data tables, shapes the script variables and dialogue choices after
 * them, and then answers lookups on those tables. loadGlobleRes has to succeed before the rest is
 * of use, since the getters read what it loaded into data. Particle, effect, summon and buff
 * lookups share one path: raw fields are fetched by id and built into a fresh record, so the
 * caller holds its own value. Icon paths are worked out from an id and, for skills, the current
 * hero.
 */
#include "core/world/ZGame.h"

#include "actors/SpawnRecords.h"
#include "actors/ZObject.h"
#include "core/data/GlobalData.h"
#include "core/graphics/ZAnimation.h"
#include "core/items/MissionSystem.h"
#include "core/script/SelectedDialogSystem.h"
#include "core/world/RewardState.h"

namespace game {
namespace {

constexpr int kNotChosen = -1;

template <class Record>
std::optional<Record> recordFrom(const GlobalData::Fields& fields)
{
    // No fields means no such record, so callers must test the optional before they use it.
    return fields.empty() ? std::nullopt : std::optional(Record::create(fields));
}

} // namespace

bool ZGame::loadGlobleRes()
{
    // The order matters: the tables sized below take their lengths from what these two calls read.
    if (!data->loadConfig() ||
        !data->loadGameData([](DataInputStream& stream) { MissionSystem::sharedMissionSystem().loadMission(stream); }))
        return false;
    ZAnimation::animations.assign(data->animationCacheLength, nullptr);
    scriptVarKinds.assign(data->scriptVarKinds.begin(), data->scriptVarKinds.end());
    // Runs parallel to scriptVarKinds: initSystemVariable walks both with one index, so their
    // sizes must stay equal.
    scriptVars.assign(scriptVarKinds.size(), 0);
    SelectedDialogSystem::sharedSelectedDialogSystem().loadSelectedSystem();
    initDlgOpValue();

    firstEntry = true;
    if (!data->loadGlobleXML() || !data->loadMonsterTypeFactorArray() || !data->loadDefaultDuplicate())
        return false;
    rewards->loadDefaultDailyReward();
    rewards->loadDefaultRewardIPhone6();
    return true;
}

void ZGame::initDlgOpValue()
{
    // One entry for each choice dialogue; a repeated call forgets the earlier choices.
    chosenOptions.assign(data->choiceDialogs.size(), kNotChosen);
}

std::optional<GbkText> ZGame::getObjectTypeName(int type) const
{
    const std::optional<std::string> name = data->objectTypeName(type);
    return name ? std::optional(GbkText::fromUtf8(*name)) : std::nullopt;
}

int ZGame::getObjectMass(const ZObject& object) const
{
    return data->objectMass(object.row());
}

std::optional<ParticleItems> ZGame::getParticlesItems(int id, Direction face) const
{
    return recordFrom<ParticleItems>(data->particleFields(id, face == Direction::Left));
}

std::optional<EffectInfos> ZGame::getEffectItems(int id, Direction face) const
{
    return recordFrom<EffectInfos>(data->effectFields(id, face == Direction::Left));
}

std::optional<SummonItems> ZGame::getSummonItems(int id) const
{
    return recordFrom<SummonItems>(data->summonFields(id));
}

std::optional<BuffItems> ZGame::getBuffItems(BuffId id) const
{
    return recordFrom<BuffItems>(data->buffFields(toInt(id)));
}

std::string ZGame::getVersion() const
{
    return data->version();
}

std::string ZGame::getChannel() const
{
    return data->channel();
}

RefPtr<DuplicateInfos> ZGame::getDuplicateItems(int id) const
{
    const DuplicateInfos* row = rowAt(data->duplicates, id);
    // The caller gets a clone because its flags, such as unlocked and newTips, change during play,
    // while the catalogue row must keep its initial state.
    return row ? row->clone() : nullptr;
}

std::string ZGame::getIcon(IconKind kind, int id) const
{
    switch (kind) {
    case IconKind::Goods:
        return fmt::format("icon/goods/{}.png", id);
    case IconKind::Rank:
        return fmt::format("icon/rank/{}.png", id);
    case IconKind::Equipment:
        // Equipment ids count from 0 but the pictures from 1: id 0 gives icon/weapon/1.png.
        return fmt::format("icon/weapon/{}.png", id + 1);
    case IconKind::Skill:
        // For hero 0 and id 3 this gives YQ1Skill2.png. The frame below takes the hero number
        // unshifted and gives YQ_0_AN_2.png.
        return fmt::format("icon/skill/YQ{}Skill{}.png", heroID + 1, id - 1);
    case IconKind::SkillFrame:
        return fmt::format("icon/skill/YQ_{}_AN_{}.png", heroID, id - 1);
    case IconKind::Shop:
        return fmt::format("icon/SHOP_ICON/{}.png", id);
    case IconKind::Mode:
        return fmt::format("icon/mode/{}.png", id);
    }
    return {};
}

} // namespace game
