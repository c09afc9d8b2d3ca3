#pragma once

#include "core/items/ItemIds.h"
#include "core/tables/Record.h"
#include "core/text/GbkText.h"

namespace game {

/// An errand with up to three kill objectives, and its rewards.
class Mission : public Record<Mission> {
public:
    /// One entry for each objective.
    using Objectives = std::array<int, 3>;
    struct Reward {
        /// A `RewardProperty`, a goods class or an equipment template, by list.
        int id = 0;
        int count = 0;
    };
    using Rewards = std::vector<Reward>;

    /// Back to not offered, with no kills.
    void clean();
    /// True when the kill counted.
    bool killMonster(int monsterType);
    void checkKillMonster();

    const Objectives& getMonsterType() const { return m_monsterTypes; }
    const Objectives& getMonsterNeedCount() const { return m_neededKills; }
    const Objectives& getMonsterCount() const { return m_kills; }
    /// Type 0 is no objective.
    void setMonsterType(const Objectives& types);
    void setMonsterNeedCount(const Objectives& counts) { m_neededKills = counts; }
    void setMonsterCount(const Objectives& counts) { m_kills = counts; }

    const Rewards& getRewardProperty() const { return m_propertyRewards; }
    const Rewards& getRewardGoods() const { return m_goodsRewards; }
    const Rewards& getRewardEquip() const { return m_equipmentRewards; }
    void setRewardProperty(Rewards rewards) { m_propertyRewards = std::move(rewards); }
    void setRewardGoods(Rewards rewards) { m_goodsRewards = std::move(rewards); }
    void setRewardEquip(Rewards rewards) { m_equipmentRewards = std::move(rewards); }

    int id = 0;
    MissionKind kind = MissionKind::Main;
    MissionState state = MissionState::None;
    GbkText name;
    /// The descriptions that the hero menu shows.
    std::array<GbkText, 3> texts;
    bool hasObjectives = false;
    bool NewTips = false;
    bool FinishedOnce = false;

private:
    Rewards m_propertyRewards;
    Rewards m_goodsRewards;
    Rewards m_equipmentRewards;
    Objectives m_monsterTypes{};
    Objectives m_neededKills{};
    Objectives m_kills{};
};

} // namespace game
