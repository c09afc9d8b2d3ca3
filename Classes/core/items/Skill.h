#pragma once

#include "core/Engine.h"
#include "core/ids/BuffId.h"
#include "core/items/ItemIds.h"
#include "core/text/GbkText.h"

#include <string_view>
#include <vector>

namespace game {

class BuffBase;

using SkillMainAttrib = EnumArray<EquipAttribute, int, kSkillAttributeCount>;

/// Skills count their elements from fire, unlike equipment. The texts are UTF-8.
inline constexpr std::array<std::string_view, 6> strSkillAtttackAttribe{"火属性", "冰属性", "上级元素属性",
                                                                        "光属性", "暗属性", "无属性"};
inline constexpr std::array<std::string_view, 2> strSkillAttackType{"物理", "魔法"};
inline constexpr std::array<Color, 7> SkillColorList{
    {{255, 255, 255}, {71, 255, 0}, {0, 255, 255}, {255, 208, 0}, {255, 0, 0}, {218, 98, 255}, {255, 0, 255}}};

/// All that a skill takes over unchanged from its template.
struct SkillProperties {
    GbkText name;
    GbkText description;
    /// An extra line for the hero menu.
    GbkText note;
    int id = 0;
    SkillType type = SkillType::Active;
    int element = 0;
    int openLevel = 0;
    /// Chapter x 10 + stage, for the hint on a closed skill.
    int openStageCode = 0;
    /// Points at level 0 x 10 + more points for each level.
    int pointCode = 0;
    int iconId = -1;
    int particleId = 0;
    int summonId = 0;
    /// Base cost x 100 + more for each level.
    int mpCode = 0;
    int coolDownTicks = 0;
    /// How long an auxiliary skill lasts.
    int runTicks = 0;

    // One group of digits for each of three buffs: two digits of level, three of chance, three of seconds.
    int buffLevelCode = 0;
    int buffChanceCode = 0;
    int buffTimeCode = 0;

    int attackType = 0; ///< 0 physical, 1 zorad.
    bool absoluteDamage = false;
    bool absoluteHit = false;
    int flatDamage = 0;
    int flatDamagePerLevel = 0;
    /// Percent of the attack x 100 + more percent for each level.
    int damagePercentCode = 0;
    int extraCritRate = 0; ///< Per ten thousand.
    int arenaFactor = 0;   ///< Per ten thousand; 0 leaves the damage as it is.
    int repeatCount = 0;
    int repeatInterval = 0;
    /// Its particles and summons come with a warning.
    bool warning = false;
};

/// A skill as one actor owns it. While `preparing` is set, the formulas use the planned level in place of the real one.
class Skill : public Ref, public SkillProperties {
public:
    using Buffs = std::vector<RefPtr<BuffBase>>;
    static constexpr int kMaxLevel = 10;
    static constexpr int kBuffSlots = 3;

    static Skill* create();
    /// A closed skill that shares this one's buff objects.
    Skill* clone() const;

    int getLevel() const { return m_level; }
    void setLevel(int level);
    int getPrepareLevel() const { return m_prepareLevel; }
    void setPrepareLevel(int level) { m_prepareLevel = level; }
    /// Sets `attributes` to those of that level.
    void updateLevel(int level);
    /// Only the first call takes the values.
    void addBaseAttribe(const SkillMainAttrib& values);

    /// In ticks.
    int getCoolDown() const;
    int getNeedMP() const;
    int getFinallyDamage(int attack) const;
    /// The skill points that the next level costs.
    int getUPNeedPoint() const;
    /// The skill points that `level` cost.
    int getSkillDownLevel(int level) const;
    int getSkillFightingFactor() const;
    /// Opens it at level 1 if it is closed and the hero is far enough; true when it did.
    bool checkOpen(int heroLevel);
    bool isMaxLevel() const;
    bool checkNewTipsWithPoint(int points) const;

    /// `slot` runs from 1, the highest digits of the three codes, to 3.
    void addBuff(int slot, BuffId buffId);
    /// A buff with the level, chance and time of a slot; none for an id that makes no buff.
    BuffBase* produceBuff(int slot, BuffId buffId) const;
    const Buffs& getBuffList() const { return m_buffs; }
    void copyBuffFromStencil(const Buffs& buffs);

    SkillMainAttrib baseAttributes{};
    /// What an auxiliary or passive skill adds at its level.
    SkillMainAttrib attributes{};
    bool open = false;
    bool isStencil = false;
    bool preparing = false;

    // The owner keeps these.
    bool cooling = false;
    int coolDownCount = 0;
    bool running = false;
    int runCount = 0;

private:
    int formulaLevel() const { return preparing ? m_prepareLevel : m_level; }

    Buffs m_buffs;
    int m_level = 0;
    int m_prepareLevel = 0;
    bool m_hasBaseAttributes = false;
};

} // namespace game
