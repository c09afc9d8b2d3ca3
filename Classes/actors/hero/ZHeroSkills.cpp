/*
 * Loads the hero's skills and skill groups, assigns them to keys, and starts a skill when its
 * button is pressed. An index into activeSkills is the common currency: the key table holds it,
 * prepareSkill receives it, and turnToSkill uses it to pick the state from m_skillStates. The
 * sorted order made by addSkill2List must therefore agree with the state tables. Skill levels,
 * open flags and cooldowns live in the Skill objects, which are shared between allSkills and the
 * active or passive list.
 */
#include "actors/hero/ZHero.h"

#include "actors/hero/HeroStates.h"
#include "actors/hero/SkillGroup.h"
#include "core/data/GameData.h"
#include "core/items/Skill.h"
#include "core/items/SkillSystem.h"
#include "core/tables/Record.h"
#include "core/tables/TableReader.h"
#include "core/world/ZGame.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kSkillPointsPerLevel = 5;
// Above every skill's open level.
constexpr int kOpenAnyLevel = 1000;

// One row per hero, holding positions in activeSkills and not skill ids. The second hero has no
// defaults for the last two keys.
constexpr std::array<int, kSkillKeyCount> defaultSkillShortKey[kHeroCount] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kNoSkill, kNoSkill},
};

} // namespace

void ZHero::initSkillStateTables()
{
    if (row() == kHero1Row) {
        m_skillStates = hero_state::kHero1Skills;
        ownWeaponKind = WeaponType::Lance;
    } else {
        m_skillStates = hero_state::kHero0Skills;
        ownWeaponKind = WeaponType::Sword;
    }
    loadSkillGroup();
}

void ZHero::loadSkillGroup()
{
    // Cleared first, so that loading again does not append a second set of groups.
    skillGroups.clear();
    for (int button = 0; button < kSkillGroupCount; ++button)
        skillGroups.emplace_back(SkillGroup::create(*this));
    std::ignore = readTable("data/Skill_Combo.bin", [this](RowReader& chain) {
        SkillGroup::Entries keys{};
        chain.numbers(keys);
        // The table lists the chains of all heroes in blocks of kSkillGroupCount. For row 1, the
        // first chain of the second block becomes group 0; chains of other heroes fall outside the
        // list and are ignored.
        if (SkillGroup* group = rowAt(skillGroups, chain.index() - row() * kSkillGroupCount))
            group->setSkillList(keys);
    });
}

void ZHero::loadDefaultSkill()
{
    if (!role)
        return;
    for (const auto& entry : role->skills) {
        Skill* skill = SkillSystem::sharedSkillSystem().createASkill(entry.first);
        if (!skill)
            continue;
        allSkills.emplace_back(skill);
        addSkill2List(skill->type == SkillType::Passive ? passiveSkills : activeSkills, skill);

        const bool arena = world().fightMode == FightMode::Arena;
        // Outside the arena, skills with open level 1 are offered to checkOpen at once, with a
        // level high enough for any of them. All others start at level 0.
        if (!arena && skill->openLevel == 1)
            skill->checkOpen(kOpenAnyLevel);
        else
            skill->setLevel(0);
        // In the arena, skills that have a cooldown begin with it running.
        if (arena && skill->coolDownTicks > 0)
            startCooling(*skill);
    }
}

void ZHero::addSkill2List(Skills& list, Skill* skill)
{
    // Keeps the list sorted by open level, with a new skill before its equals: adding level 5 to
    // 1, 5, 10 puts it at position 1.
    list.emplace(std::ranges::lower_bound(list, skill->openLevel, {}, &Skill::openLevel), skill);
}

void ZHero::turnToSkill(int index)
{
    // An index outside the table leaves the state unchanged.
    if (index >= 0 && index < std::ssize(m_skillStates))
        setState(m_skillStates[index]);
}

void ZHero::prepareSkill(int index)
{
    world().addATalkingData("使用技能ID", index);
    // Comes before the checks, so an earlier prepared skill is dropped even if this one cannot
    // start.
    cancelPreparedSkill();
    Skill* skill = rowAt(activeSkills, index);
    if (!skill)
        return;
    if (skill->cooling || !checkMPEnough(skill->getNeedMP())) {
        checkPressAttack();
        return frmShelter::Instance->showText(skill->cooling ? "技能冷却中"_gbk : "MP不足"_gbk);
    }

    // In the tutorial no MP is spent, though the check above still asks for enough.
    if (!world().tutorialMode)
        changeMP(-skill->getNeedMP());
    // The exchange resets the input to -1, so one press advances its group once.
    if (SkillGroup* group = rowAt(skillGroups, std::exchange(input.skillGroup, -1)))
        group->advance();
    turnToSkill(index);
    beginSkill(*skill);
}

void ZHero::cleanSkill()
{
    // While a skill state is running, its skill and buff must stay.
    if (hero_state::isSkillOfHero(state(), world().heroID))
        return;
    removeSkillWithBuff(currentSkill);
    currentSkill.reset();
}

void ZHero::updateDefaultSkillShortKey()
{
    const bool tutorial = world().tutorialMode;
    for (int key = 0; key < kSkillKeyCount; ++key) {
        const int index = defaultSkillShortKey[row() == kHero1Row][key];
        Skill* skill = rowAt(activeSkills, index);
        // Keys already assigned are kept. Outside the tutorial a skill needs a level above 0; in
        // the tutorial it is opened regardless and raised to level 1 below.
        if (skillKeys[key] != kNoSkill || !skill || (!tutorial && skill->getLevel() <= 0))
            continue;
        // Must precede the line that sets open, or the test would fail and the message would not
        // appear.
        if (!tutorial && !skill->open && frmPromptTips::mInstance)
            frmPromptTips::mInstance->showText(formatGbk("{}已开启", skill->name));
        skill->open = true;
        if (skill->getLevel() <= 0)
            skill->setLevel(1);
        skillKeys[key] = index;
    }
}

void ZHero::updateSkillGroup()
{
    for (SkillGroup* group : skillGroups)
        group->initDefaultExcuteSkill();
}

void ZHero::changeSkillPoint(int newLevel)
{
    // Compares with the old level, so it has to run before level is changed. Going from 3 to 5
    // gives 10 points; an equal or lower level gives none.
    if (newLevel > level)
        addSkillPoint((newLevel - level) * kSkillPointsPerLevel);
    world().newTips.bSkillPointNewTips = updateSkillTablesWithNewTips(freedomSkillPoint);
}

bool ZHero::updateSkillTablesWithNewTips(int points) const
{
    // The mark belongs to the hero being played; for the other hero, and in the tutorial, it is
    // false.
    return row() == world().heroID && !world().tutorialMode &&
           std::ranges::any_of(allSkills,
                               [points](const Skill* skill) { return skill->checkNewTipsWithPoint(points); });
}

std::vector<int> ZHero::OpenSkillAvailable(const std::vector<int>& ids)
{
    std::vector<int> opened = checkSkillAvailable(ids);
    // Attributes are refreshed only if at least one skill opened.
    if (!opened.empty())
        refreshAttributes();
    return opened;
}

bool ZHero::checkSkillOpenState(int skillId) const
{
    const Skill* skill = getSkillWithOutType(skillId);
    return skill && skill->open;
}

void ZHero::resetSkillCoolDown()
{
    for (Skill* skill : activeSkills) {
        if (skill->coolDownTicks > 0) {
            skill->cooling = false;
            skill->coolDownCount = 0;
        }
    }
}

void ZHero::updateAllSkill(const Skills& saved, bool passive)
{
    for (const Skill* skill : saved) {
        // The flag picks the list to search. A saved skill whose id is not found there is skipped.
        if (Skill* own = getSkillWithList(passive ? passiveSkills : activeSkills, skill->id)) {
            own->open = skill->open;
            own->setLevel(skill->getLevel());
        }
    }
}

} // namespace game
