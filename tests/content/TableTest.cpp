/*
 * Compiles small YAML sources into binary tables and dictionaries and reads them back with the
 * game's own loaders, so that compiler and loaders are held to one format. A test writes its
 * sources under src, compiles them into assets, then checks either the list of errors or the
 * values that come back. Later tests put made-up rows under the shipped column definitions, or
 * load the shipped data itself and check rules that the game relies on across tables. The formula
 * test stands apart and needs no files.
 */
#include "core/data/GlobalData.h"
#include "core/io/XMLParser.h"
#include "core/tables/TableReader.h"
#include "frame/Build.h"
#include "tables/Formula.h"
#include "tables/Tables.h"
#include "tests/core/DataFixture.h"

#include <set>

namespace game {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class TableCompiler : public DataFixture {
protected:
    // The base constructor has already pointed the assets at the folder itself. This moves them
    // one level down, where compile() writes, so a loader can't see the sources.
    TableCompiler() { platform::files::setAssetFolder(folder / "assets"); }

    void source(const std::string& path, const std::string& text) { content::writeFile(folder / "src" / path, text); }
    std::vector<std::string> compile()
    {
        // An empty list means that the build succeeded. Sources stay on disk between calls, so a
        // second compile() in one test sees the earlier files too unless they were overwritten.
        return content::build({.sources = folder / "src", .assets = folder / "assets"},
                              {{"tables", content::planTables, "test"}})
            .errors;
    }

    /// A shipped table's columns with other rows.
    void shippedWith(const std::string& name, const std::string& rows)
    {
        std::string text = content::readFile(ZORAD_CONTENT_DIR "/tables/" + name + ".yaml").value();
        // The shipped row limits would refuse a table of two rows. A '#' put just after the line
        // break turns the limit's line into a YAML comment, and a table without that limit stays
        // as it is.
        for (const char* limit : {"\nminRows:", "\nmaxRows:"}) {
            if (const auto found = text.find(limit); found != text.npos)
                text.insert(found + 1, "#");
        }
        // Everything from the rows key to the end of the file is dropped, so column definitions
        // must stand before it. Without such a key the whole text is kept.
        source("tables/" + name + ".yaml", text.substr(0, text.find("\nrows:")) + "\nrows: " + rows);
    }
};

TEST_F(TableCompiler, ExpandsRangesNamesAndDefaults)
{
    // In an entry that covers a range, n counts from 1 while row is the table's row number. So
    // potion_1 is row 2, potion_2 is row 3, and stone, which gives no place, follows in row 4.
    source("tables/goods.yaml", "{file: g.bin, names: goods, columns: {price: {default: 0}},"
                                " rows: [{at: 2..3, id: 'potion_{{n}}'}, {id: stone}]}");
    // No entry names row 0, so it is filled with defaults and its money is 10 * 0 + 1 = 1. Row 2
    // is the second of its range and gets 10 * 2 + 2 = 22.
    source("tables/t.yaml", R"(
file: t.bin
columns:
  name: {kind: text, default: none}
  money: {default: = 10 * row + n}
  keys: {count: 2, of: goods, default: -1}
  loot: prizes
rows:
  - {at: 1..2, name: "箱{{row}}", keys: ["potion_{{n}}"]}
  - {money: 5, loot: [{goods: stone, count: 3}, {equipment: 9}]}
)");
    ASSERT_THAT(compile(), IsEmpty());
    std::vector<std::string> rows;
    ASSERT_TRUE(readTable("t.bin", [&](RowReader& row) {
        std::string text = row.text().utf8();
        // The three numbers are money and the two cells of keys. The reads must follow the order
        // of the columns, since a row holds no column names.
        for (int i = 0; i < 3; ++i)
            text += fmt::format(" {}", row.number());
        for (const Prize& prize : row.countedPrizes())
            text += fmt::format(" {}:{}x{}", static_cast<int>(prize.kind), prize.id, prize.count);
        rows.push_back(text);
    }));
    // In the last row, 1:4x3 is three of goods 4, the stone found by name, and 0:9x1 is equipment
    // 9 with the count left out, which makes it 1.
    EXPECT_THAT(rows, ElementsAre("none 1 -1 -1", "箱1 11 2 -1", "箱2 22 3 -1", "none 5 -1 -1 1:4x3 0:9x1"));
}

TEST_F(TableCompiler, NamesThePlaceOfEachFault)
{
    // Row 0 makes two of the formulas fail: row - 1 gives -1, below the minimum of 0, and 1 / row
    // divides by zero. The number 30000000 is too large because cells store a value times 100 in
    // 32 bits. The last case fills two cells of c and one of d, three where the group allows two.
    const std::pair<const char*, const char*> cases[] = {
        {"[{a: 1, typo: 2}]", "no such column"},
        {"[{b: x}]", "needs a value for 'a'"},
        {"[{a: 1, b: 龍}]", "GB2312"},
        {"[{a: nobody}]", "nobody"},
        {"[{a: 30000000}]", "too large"},
        {"[{a: = row - 1}]", "gives -1"},
        {"[{a: = 1 / row}]", "no finite value"},
        {"[{a: = 2 * rwo}]", "'rwo' is not known"},
        {"[{a: = (1 + 2}]", "expected ')'"},
        {"[{a: 1, c: [1, 2, 3]}]", "0 to 2 items"},
        {"[{a: 1}, {at: 0..1, a: 1}]", "already"},
        {"[]", "only 0 rows"},
        {"[{a: 1}, {a: 1}, {a: 1}]", "3 rows, more than"},
        {"[{a: 1, c: [1, 2], d: [1]}]", "only 2 cells"},
    };
    for (const auto& [rows, problem] : cases) {
        source("tables/t.yaml",
               fmt::format("{{file: t.bin, minRows: 1, maxRows: 2, rows: {}, cells: {{columns: [c, d], most: 2}}, "
                           "columns: {{a: {{of: goods, min: 0}}, b: {{kind: text, default: ''}}, "
                           "c: {{count: 2, default: 0}}, d: {{count: 2, default: 0}}}}}}",
                           rows));
        // Other errors may accompany the expected one, since a single bad row can break more than
        // one rule.
        EXPECT_THAT(compile(), testing::Contains(AllOf(HasSubstr("tables/t.yaml:1"), HasSubstr(problem)))) << rows;
    }
}

// A row added at the end that shares a chapter's curves gets the values of its own number, far from its chapter.
TEST_F(TableCompiler, RefusesARowOutsideTheChaptersAroundIt)
{
    // Levels must not fall from one chapter to a later one. The first three rows are chapter 1
    // with level 0, chapter 2 with level 10, and a row of chapter 0 with level 90 that takes no
    // part in the comparison.
    const auto table = [](const std::string& lastRow) {
        return "file: t.bin\nrises: {along: chapter, columns: [level]}\n"
               "columns: {chapter: {default: 0}, level: {default: 0}}\nrows:\n"
               "  - {<<: &curve {level: = 10 * row}, chapter: 1}\n"
               "  - {<<: *curve, chapter: 2}\n"
               "  - {level: 90}\n"
               "  - " +
               lastRow + "\n";
    };
    // Row 3 gets 10 * 3 = 30 from the shared curve, which is fine for chapter 3, as chapter 2 has
    // only 10.
    source("tables/t.yaml", table("{<<: *curve, chapter: 3}"));
    EXPECT_THAT(compile(), IsEmpty()) << "a later chapter, and a row outside the chapters";
    const std::pair<const char*, const char*> cases[] = {
        {"{<<: *curve, chapter: 1}", "tables/t.yaml:5: rows[3].<<.level = '= 10 * row': gives 30 in row 3 of "
                                     "chapter 1, above the 10 of row 1 in chapter 2"},
        {"{chapter: 2, level: -5}", "tables/t.yaml:8: rows[3].level = '-5': gives -5 in row 3 of chapter 2, below "
                                    "the 0 of row 0 in chapter 1"},
    };
    for (const auto& [row, problem] : cases) {
        source("tables/t.yaml", table(row));
        EXPECT_THAT(compile(), ElementsAre(HasSubstr(problem))) << row;
    }
}

TEST_F(TableCompiler, TheAnimationCacheReachesPastTheHighestAnimation)
{
    source("tables/sparks.yaml",
           "{file: s.bin, names: animation, columns: {x: {default: 0}}, rows: [{at: 731, id: s}]}");
    // A cache of 731 slots covers the numbers 0 to 730, so animation 731 needs a length of 732.
    source("config.yaml", "{animationCacheLength: 731, randomTableSeed: 1}");
    EXPECT_THAT(compile(), ElementsAre(AllOf(HasSubstr("config.yaml:1"), HasSubstr("732"))));
    source("config.yaml", "{animationCacheLength: 732, randomTableSeed: 1}");
    EXPECT_THAT(compile(), IsEmpty());
}

TEST(TableFormula, FollowsTheUsualPrecedence)
{
    // With n = 3 the first gives 1 + 2 * 9 = 19. Subtraction groups from the left, the power binds
    // tighter than the leading minus, and (3 + 4) % 4 / 2 is 3 / 2 = 1.5. Half rounds up, so
    // floor(3.5) + round(0.5) is 3 + 1.
    const std::pair<const char*, double> cases[] = {{"= 1 + 2 * n ^ 2", 19},
                                                    {"=10-4-3", 3},
                                                    {"= -2 ^ 2", -4},
                                                    {"= (n + 4) % 4 / 2", 1.5},
                                                    {"= floor(7 / 2) + round(0.5)", 4},
                                                    {"= min(n, 2) * max(n, 2 + 3) ", 10}};
    for (const auto& [formula, value] : cases)
        EXPECT_EQ(content::evaluate(content::Yaml().withText(formula), {{"n", 3}}), value) << formula;
}

TEST_F(TableCompiler, DictionariesReachTheGameAsWritten)
{
    // The angle brackets and the ampersand must be escaped in the XML to come back unchanged, and
    // the empty last value must not be lost in the split.
    source("dictionaries/d.yaml", "{file: d.xml, entries: {3L: [1, '<狼&>', '']}}");
    ASSERT_THAT(compile(), IsEmpty());
    EXPECT_THAT(GlobalData::splitValue(*XMLParser::parseWithFile("d.xml")->getString("3L")),
                ElementsAre("1", "<狼&>", ""));
    // The values of an entry are joined with commas, so one that contains a comma would come back
    // as two.
    source("dictionaries/d.yaml", "{file: d.xml, entries: {3L: [1, 'a,b']}}");
    EXPECT_THAT(compile(), ElementsAre(HasSubstr("comma")));
}

// A column too many or too few shifts the second row, or runs past the end.
TEST_F(TableCompiler, TheShippedColumnsMatchTheGamesReaders)
{
    // The marker 7 sits in the column that is checked below, while chapter_awards and
    // unlock_images are checked by 2 and b. A table added here needs its loader and its check
    // added too.
    const std::pair<const char*, const char*> rows[] = {
        {"matrices", "picture: 1, scale: 1.5, degreesPerTick: 7"},
        {"speeches", "speaker: a, text: b, milliseconds: 70"},
        {"sacrifice_offers", "candidates: [1], offers: 7"},
        {"tower_floors", "dungeon: 1, firstClearDiamonds: 7"},
        {"event_rewards", "seconds: 1, prizes: [{goods: 7}]"},
        {"tower_sweeps", "experience: 1, money: 2, level: 3, rolls: [0, 7]"},
        {"compete_sweeps", "experience: 1, money: 2, level: 3, drops: [{}, {percent: 7}]"},
        {"endless_groups", "rank2: {percent: 7}"},
        {"endless_waves", "limitSeconds: 1, restSeconds: 7"},
        {"chapter_awards", "equipment: 1, days: 2"},
        {"lottery_wheels", "prizes: [1, 1, 1, 1, 1, 1, 1, 1], stops: [0, 1, 2, 3, 4], weights: [0, 0, 0, 0, 7]"},
        {"lottery_prizes", "icon: 1, kind: goods, amount: 7"},
        {"unlock_images", "key: 1, icon: a, namePicture: b"},
        {"dungeons", "name: a, baseLevel: 1, level: 2, hardStars: 7, unlockEquipment: [[3, 4], 5]"},
    };
    // Each table gets the same row twice, because a wrong width shows only from row 1 on.
    for (const auto& [table, row] : rows)
        shippedWith(table, fmt::format("[{{at: 0..1, {}}}]", row));
    ASSERT_THAT(compile(), IsEmpty());

    RewardManager& t = tables();
    GlobalData data;
    // The chain stops at the first loader that fails, and takeFailure() then names its table. The
    // checks below index row 1 directly, so they must not run after a failure.
    ASSERT_TRUE(t.loadMatrixLib() && t.loadConvenienceLib() && t.loadSacrificeEquipMentsList() &&
                t.loadTowerSetList() && t.loadRewardIPhone6List() && t.loadTowerSweepList() &&
                t.loadCompeteSweepList() && t.loadMonsterGroupList() && t.loadMonsterBoList() &&
                t.loadAwardChapterList() && t.loadChouJiangGroupList() && t.loadChouJiangSettingList() &&
                t.loadUnlockImgList() && data.loadDefaultDuplicate())
        << takeFailure();
    // Milliseconds and ticks are brought back to the unit of the marker, 70 / 10 and ticks over
    // ticks per second.
    EXPECT_THAT((std::array{t.matrices[1]->degreesPerTick, t.speeches[1]->displayMilliseconds / 10,
                            t.sacrificeOffers[1]->offerCount, t.towerSets[1]->firstClearDiamonds,
                            t.eventRewards[1]->prizes.at(0).id, t.towerSweeps[1]->dropSlots[1].rolls,
                            t.competeSweeps[1]->dropSlots[1].chancePercent, t.monsterGroups[1]->rank2.percent,
                            t.monsterWaves[1]->restTicks / kTicksPerSecond, t.lotteryWheels[1]->stopWeights[4],
                            t.lotteryPrizes[1]->amount, data.duplicates[1]->hardStars}),
                testing::Each(7));
    EXPECT_EQ(t.chapterAwards[1]->days, 2);
    EXPECT_EQ(t.unlockImages[1]->nameImage, "b");
    // The first cell lists the first numbers of both groups, 3 and 4, and the single 5 serves as
    // the second number of each.
    EXPECT_THAT(data.duplicates[1]->unlockEquipment, ElementsAre(ElementsAre(3, 5), ElementsAre(4, 5)));
}

TEST_F(TableCompiler, TheShippedTablesLoadAndKeepTheirPromises)
{
    // The parent folder has to exist before the copy, which creates only the last level, and takes
    // just the files directly in it.
    std::filesystem::create_directories(folder / "assets");
    std::filesystem::copy(ZORAD_ASSET_DIR "/data", folder / "assets/data");
    // The levels make these two.
    for (const char* name : {"assets/data/MapName.bin", "assets/data/MapExtrat.bin"})
        put(name, RawFile().i16(0).bytes);
    RewardManager& t = tables();
    ASSERT_TRUE(t.load()) << takeFailure();

    constexpr std::size_t kNicknameBytes = 8;
    // An empty list has no longest name, and std::ranges::max must not be called on one.
    const auto longest = [](const std::vector<GbkText>& names) {
        return std::ranges::max(names, {}, &GbkText::size).size();
    };
    // Any family name can meet any given name, so the worst case is the longest of each together.
    // A Chinese character takes two bytes in GBK, so 8 bytes hold four.
    EXPECT_LE(longest(t.familyNames) + std::max(longest(t.maleNames), longest(t.femaleNames)), kNicknameBytes);
    EXPECT_LE(t.pkKValues.at(0)->lowScore, 0);
    // Each range starts one above the end of the one before, so no score falls between two rows or
    // into both.
    for (std::size_t row = 1; row < t.pkKValues.size(); ++row)
        EXPECT_EQ(t.pkKValues[row]->lowScore, t.pkKValues[row - 1]->highScore + 1);
    // The HUD and the titles screen show a title's badge by its icon.
    for (const MilitaryTitle* title : t.militaryTitles)
        EXPECT_TRUE(std::filesystem::exists(fmt::format(ZORAD_ASSET_DIR "/icon/titleICON/{}.png", title->icon)));
    // The sacrifice page shows the offers of the first three rows in its six cells, and a tap reads the cell's offer.
    ASSERT_GE(t.sacrificeOffers.size(), 3u);
    EXPECT_EQ(t.sacrificeOffers[0]->offerCount + t.sacrificeOffers[1]->offerCount + t.sacrificeOffers[2]->offerCount,
              6);
    // Taking a gift opens the next row, so every chain of gifts must come to a row that is none.
    ASSERT_FALSE(t.chapterRewards.empty());
    // Checking the last row is enough: a chain moves forward one row at a time and ends there at
    // the latest.
    EXPECT_NE(t.chapterRewards.back()->kind, ChapterReward::kGiftKind);
    // The tower guide points at the start button, which a boss floor's caution would cover.
    EXPECT_FALSE(t.towerSets.at(0)->bossFloor);
    // Each system that a dungeon opens has its announcement: a picture, and a row of unlock images.
    GlobalData data;
    ASSERT_TRUE(data.loadDefaultDuplicate() && data.loadMonsterTypeFactorArray()) << takeFailure();
    // The heroes' curves go through the first rank too.
    EXPECT_THAT(data.monsterRanks.at(0), testing::Each(100));
    std::set<int> systems;
    for (const DuplicateInfos* dungeon : data.duplicates) {
        // Zero means that the dungeon opens nothing, and it is tested first so that it never
        // enters the set. The insert reports false for a system already seen, so each is checked
        // once.
        if (dungeon->unlockSystem == 0 || !systems.insert(dungeon->unlockSystem).second)
            continue;
        SCOPED_TRACE(dungeon->unlockSystem);
        EXPECT_TRUE(std::filesystem::exists(fmt::format(ZORAD_ASSET_DIR "/icon/mode/{}.png", dungeon->unlockSystem)));
        EXPECT_TRUE(std::ranges::any_of(
            t.unlockImages, [&](const UnlockImageData* images) { return images->key == dungeon->unlockSystem; }));
    }
    // A dungeon that opens a further system must have its number added here.
    EXPECT_EQ(systems, (std::set{124, 170, 179, 208}));

    // A bonus written as 1.5 percent.
    EXPECT_EQ(t.militaryTitles.at(4)->bonuses[8], 150);
    EXPECT_EQ(t.smeltPromotes.back()->smeltLevel, 20);
    EXPECT_EQ(t.dailyRewards.at(13)->text, "第7天"_gbk);
    EXPECT_EQ(t.chapterBoxes.at(31)->text, "第八章完美奖励"_gbk);
    EXPECT_THAT(t.assistants.at(2)->achievementIds, testing::Contains(37));
    EXPECT_TRUE(t.achievements.at(50)->noCondition);
}

} // namespace
} // namespace game
