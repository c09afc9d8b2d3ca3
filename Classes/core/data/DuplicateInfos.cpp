/*
 * Fills a dungeon record from one row of its table. The row is a sequence with no column names, so
 * each statement of `read` takes the next column or columns and the order of the statements is the
 * file format. Moving, adding or removing one shifts every field after it.
 */
#include "core/data/DuplicateInfos.h"

#include "core/tables/TableReader.h"

namespace game {

namespace {

constexpr int kDroppedColumns = 6;

/// One number holds both heroes' ids, the first hero's in the thousands.
DuplicateInfos::PerHero readPerHero(RowReader& row)
{
    constexpr int kFirstHeroFactor = 1000;
    const int packed = row.number();
    // 12034 gives 12 for hero 0 and 34 for hero 1, so the second id has to stay below 1000.
    return {packed / kFirstHeroFactor, packed % kFirstHeroFactor};
}

} // namespace

void DuplicateInfos::read(RowReader& row)
{
    id = row.index();
    name = row.text();
    description = row.text();
    spare[0] = row.number();
    nameColor = row.number();
    baseLevel = row.number();
    levelId = row.number();
    scenePicture = row.number();
    row.numbers(dropPreview);
    row.numbers(secondsLimits);
    row.numbers(killLimits);
    row.numbers(damageLimits);
    experience = row.number();
    money = row.number();
    diamonds = row.number();
    for (PerHero& advice : advisedEquipment)
        advice = readPerHero(row);
    chapter = row.number();
    tag = static_cast<Tag>(row.number());
    bossPortrait = row.number();
    // `spare[0]` came from its own column before the name's colour; these are entries 1 to 3.
    row.numbers(std::span(spare).subspan(1));
    dailyRuns = row.number();
    hardStars = row.number();
    hasDifficulties = row.flag();
    levelStep = row.number();
    allDifficultiesOpen = row.number() != 0;
    limitationBuffs = row.ids();
    limitationEquipment = row.ids();
    enemyPercent = row.number();
    // The values are dropped, but they must be read to bring the row to the next field.
    for (int column = 0; column < kDroppedColumns; ++column)
        row.raw();
    recommendedFightingValue = row.number();
    for (auto& skills : unlockSkills)
        row.numbers(skills);
    unlockSystem = row.number();
    // The columns are stored item by item, while the field goes by hero: 5006 and 7008 give {5, 7}
    // for hero 0 and {6, 8} for hero 1.
    const PerHero first = readPerHero(row);
    const PerHero second = readPerHero(row);
    for (int hero = 0; hero < kHeroes; ++hero)
        unlockEquipment[hero] = {first[hero], second[hero]};
}

} // namespace game
