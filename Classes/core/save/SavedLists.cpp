/*
 * Turns tables of game objects into JSON lists and back, with the same code for both directions.
 * Each public function hands one template the keys, the id field, a way to make an object from an
 * id, and a function for the remaining members. The template does the clearing, counting and
 * looping, so the public functions differ only in what an entry holds. While reading, an object is
 * made from its id, then filled, and joins the table last.
 */
#include "core/save/SavedLists.h"

#include "core/data/DuplicateInfos.h"
#include "core/items/GoodsSystem.h"
#include "core/items/MissionSystem.h"
#include "core/items/SkillSystem.h"
#include "core/items/WeaponSystem.h"
#include "core/world/ZGame.h"

#include <algorithm>

namespace game::save {
namespace {

constexpr int kNoId = -1;
constexpr int kBestRating = 4;

struct ListKeys {
    std::string_view count;
    std::string_view array;
};

/// A list whose entries start with an "ID", from which `create` makes the object that `members` then fills.
template <class Item, class Create, class Members>
void listById(JsonArchive& json, ListKeys keys, Table<Item>& items, int Item::*idField, Create create, Members members)
{
    // This has to come before the loop, because the dungeons' create function looks for repeats in
    // this same table and would otherwise refuse ids left from before the load.
    if (json.isReading())
        items.clear();
    json.array(keys.array, json.number(keys.count, std::ssize(items)), [&](int index) {
        if (!json.isReading()) {
            json.field("ID", *items[index].*idField);
            return members(*items[index]);
        }
        const int id = json.number("ID", kNoId, kNoId);
        const RefPtr<Item> item = create(id);
        // A bad entry costs only itself: it is reported and nothing is added for it.
        if (!item)
            return json.complain(fmt::format("\"{}\" has the unknown or repeated id {}", keys.array, id));
        members(*item);
        items.push_back(item);
    });
}

} // namespace

void equipmentList(JsonArchive& json, Table<Weapon>& pieces)
{
    const auto create = [](int id) { return WeaponSystem::sharedWeaponSystem().createAWeapon(id); };
    listById<Weapon>(json, {"Count", "EquipMentArray"}, pieces, &Weapon::id, create, [&](Weapon& piece) {
        const int smeltLevel = json.number("SmeltLevel", piece.getSmeltLevel());
        json.field("NewTips", piece.newTips);
        DeputyAttrib deputy = piece.deputy;
        json.each("DeputyArray", deputy.factors, [&](int& factor) { json.field("DeputyFactor", factor); });
        // The factors are handed over first and the level after them, both only on reading. The
        // loop above fills a copy, so writing leaves the piece as it is.
        if (json.isReading()) {
            piece.updateDeputyAttrib(deputy);
            piece.setSmeltLevel(smeltLevel);
        }
    });
}

void goodsList(JsonArchive& json, Table<GoodsBase>& stacks)
{
    const auto create = [](int id) { return GoodsSystem::sharedGoodsSystem().createAGoods(id); };
    listById<GoodsBase>(json, {"Count", "GoodsArray"}, stacks, &GoodsBase::classId, create, [&](GoodsBase& stack) {
        stack.setCount(json.number("Count", stack.getCount()));
        json.field("NeedWaitCoolDown", stack.cooling);
        json.field("NewTips", stack.newTips);
        json.field("CoolDownCount", stack.coolDownLeft);
    });
}

void skillList(JsonArchive& json, Table<Skill>& skills)
{
    const auto create = [](int id) { return SkillSystem::sharedSkillSystem().createASkill(id); };
    listById<Skill>(json, {"Count", "Skill"}, skills, &Skill::id, create, [&](Skill& skill) {
        json.field("OP", skill.open);
        const int level = json.number("LV", skill.getLevel());
        // A level outside the range is pulled to its nearest end, so -2 is loaded as 0.
        if (json.isReading())
            skill.setLevel(std::clamp(level, 0, Skill::kMaxLevel));
    });
}

void dungeonList(JsonArchive& json, Table<DuplicateInfos>& dungeons)
{
    const auto create = [&](int id) -> RefPtr<DuplicateInfos> {
        // Finds the entries read earlier from the same document, since each joins the table once
        // it is filled. A second entry with id 7 gets no object and is skipped, and the first one
        // stands.
        const bool listed = std::ranges::count(dungeons, id, &DuplicateInfos::id) > 0;
        return listed ? nullptr : world().getDuplicateItems(id);
    };
    listById(json, {"ListCount", "Duplicate"}, dungeons, &DuplicateInfos::id, create, [&](DuplicateInfos& dungeon) {
        json.field("Mode", dungeon.difficultyProgress, 0, DuplicateInfos::kDifficulties);
        json.field("Finished", dungeon.finished);
        json.field("NewTips", dungeon.newTips);
        json.field("Unlock", dungeon.unlocked);
        dungeon.setCurExcuteCount(json.number("curCount", dungeon.getCurExcuteCount()));
        json.each("ModeRank", dungeon.bestRatings, [&](int& rating) { json.field("Rank", rating, 0, kBestRating); });
    });
}

void missionList(JsonArchive& json, Table<Mission>& missions)
{
    const auto create = [](int id) { return MissionSystem::sharedMissionSystem().creatAMission(id); };
    listById(json, {"ListCount", "Mission"}, missions, &Mission::id, create, [&](Mission& mission) {
        json.field("State", mission.state, MissionState::None, MissionState::Completed);
        json.field("NewTips", mission.NewTips);
        json.field("FinishedOnce", mission.FinishedOnce);
        Mission::Objectives kills = mission.getMonsterCount();
        // The mission's own targets bound the loop, since the count may come from the file: with 3
        // targets, a count of 5 gives 3, and a count of 2 leaves the last target as the mission
        // had it.
        const int count = std::min<int>(json.number("Count", std::ssize(kills)), std::ssize(kills));
        json.array("Monster", count, [&](int target) { json.field("MCount", kills[target]); });
        mission.setMonsterCount(kills);
    });
}

} // namespace game::save
