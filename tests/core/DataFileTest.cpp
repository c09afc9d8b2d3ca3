/*
 * Writes data files byte by byte, loads them with the game's readers and checks where each value
 * ends up. The hand-made files number their columns in order, so that a reader which skips or
 * swaps a column yields a wrong number. Damaged files must be refused with an error that names the
 * file, and the last test loads the shipped files instead. The row order and widths written here
 * are the format itself, so they must change together with the readers.
 */
#include "core/ai/AIManager.h"
#include "core/data/GlobalData.h"
#include "core/tables/TableReader.h"
#include "tests/core/DataFixture.h"

#include <set>

namespace game {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
using DataFiles = DataFixture;

constexpr PrizeKind kEquipment = PrizeKind::Equipment;
constexpr PrizeKind kGoods = PrizeKind::Goods;

/// Appends the numbers from `first` to `last`, scaled as a table stores them.
RawFile& counting(RawFile& file, int first, int last)
{
    // Both ends are included, so 1 to 3 appends 100, 200 and 300.
    for (int value = first; value <= last; ++value)
        file.i32({value * 100});
    return file;
}

TEST_F(DataFiles, TableFieldsAreScaledTowardZero)
{
    RawFile file;
    // After the row count comes a label that the row's reader never sees. Then 250 and -250 are
    // cut to 2 and -2, 199 counts as 1 and sets a flag while 200 does not, and 1599 is cut to 15
    // seconds, 600 ticks.
    file.i16(1).astring("label").i32({250, -250, 250, 125, 199, 200, 1599});
    // Lists are triples of kind, id and count. The same text is read with its counts and again
    // without them, where each count becomes 1; ids() takes the middle number of each triple.
    file.astring("0,12,4,1,13,5").astring("0,12,4,1,13,5").astring("7,12,0,8,13,0").astring("");
    put("t.bin", file.bytes);
    int rows = 0;
    EXPECT_TRUE(readTable("t.bin", [&](RowReader& row) {
        ++rows;
        // A braced list is evaluated from left to right, so the reads happen in the file's order.
        // As plain function arguments they could run in any order.
        EXPECT_THAT((std::array{row.number(), row.number(), row.raw()}), ElementsAre(2, -2, 250));
        EXPECT_EQ(row.decimal(), 1.25f);
        EXPECT_THAT((std::array{row.flag(), row.flag()}), ElementsAre(true, false));
        EXPECT_EQ(row.ticks(), 600);
        EXPECT_THAT(row.countedPrizes(), ElementsAre(Prize{kEquipment, 12, 4}, Prize{kGoods, 13, 5}));
        EXPECT_THAT(row.prizes(), ElementsAre(Prize{kEquipment, 12, 1}, Prize{kGoods, 13, 1}));
        EXPECT_THAT(row.ids(), ElementsAre(12, 13));
        EXPECT_THAT(row.ids(), IsEmpty());
    }));
    EXPECT_EQ(rows, 1);
}

TEST_F(DataFiles, TheFirstBadTableEndsTheLoadByName)
{
    // A row count of -1 raises no error, so DropGroup alone is reported.
    put("data/RateGroup.bin", RawFile().i16(-1).bytes);
    // The first file promises two rows and holds one, the second ends in the middle of a triple,
    // and the third lacks even the row count.
    const std::pair<std::string, const char*> cases[] = {
        {RawFile().i16(2).astring("").astring("0,1,0").bytes, "cut short"},
        {RawFile().i16(1).astring("").astring("0,1").bytes, "incomplete list"},
        {"", "cut short"},
    };
    for (const auto& [bytes, problem] : cases) {
        put("data/DropGroup.bin", bytes);
        // The log is emptied each round, so exactly one message per load is accepted: the load
        // must stop at the first bad table.
        errors.clear();
        EXPECT_FALSE(tables().load());
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("data/DropGroup.bin"), HasSubstr(problem))));
    }
}

TEST_F(DataFiles, TowerFloorsKeepTheFilesOrder)
{
    RawFile file;
    counting(file.i16(1).astring(""), 1, 2).astring("1,20,2");
    counting(file, 3, 4).astring("0,21,1");
    counting(file, 5, 8).astring("floor");
    // The 100 is the flag 1 that hasBox reads, and 1200 is the first clear's 12 diamonds.
    counting(file, 9, 11).i32({100, 1200, 1300, 0});
    put("data/Duanzuipeizhi.bin", file.bytes);
    ASSERT_TRUE(tables().loadTowerSetList());
    const TowerSet& t = *tables().towerSets.at(0);
    EXPECT_THAT(
        (std::array{t.dungeonId, t.bossPortrait, t.dailyExperience, t.dailyTowerValue, t.dailyMoney, t.dailyDiamonds,
                    t.floorLook, t.boxLook, t.namePicture, t.firstClearMoney, t.firstClearDiamonds}),
        ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12));
    EXPECT_THAT(t.dailyItems, ElementsAre(Prize{kGoods, 20, 2}));
    EXPECT_TRUE(t.hasBox && !t.bossFloor);
}

TEST_F(DataFiles, DungeonsKeepTheFilesOrderAndClonesTheirProgress)
{
    RawFile file;
    // Two ids share one number as 1000 * first + second: 100200 is stored for 1002, ids 1 and 2,
    // and 600 stands for 0 and 6.
    counting(file.i16(1).astring("").astring("name").astring("caption"), 1, 29).i32({100200, 300400, 600});
    counting(file, 30, 37).i32({100, 3800, 200}).astring("0,39,0").astring("0,40,0");
    counting(file, 41, 53).i32({700800, 901000});
    put("data/Duplicate.bin", file.bytes);
    GlobalData data;
    ASSERT_TRUE(data.loadDefaultDuplicate());
    data.duplicates.at(0)->setCurExcuteCount(3);

    // The values are read from the clone, so both the loader and the copying are checked,
    // including the run count of 3 set after loading.
    const DuplicateInfos& d = *data.duplicates[0]->clone();
    // The steps from 15 to 19, 23 and 27 leave four columns to each kind of limit.
    EXPECT_THAT((std::array{d.nameColor, d.baseLevel, d.levelId, d.scenePicture, d.dropPreview[0], d.secondsLimits[0],
                            d.killLimits[0], d.damageLimits[0], d.experience, d.money, d.diamonds}),
                ElementsAre(2, 3, 4, 5, 6, 15, 19, 23, 27, 28, 29));
    EXPECT_THAT((std::array{d.chapter, static_cast<int>(d.tag), d.bossPortrait, d.dailyRuns, d.hardStars, d.levelStep,
                            d.limitationBuffs.at(0), d.limitationEquipment.at(0), d.enemyPercent,
                            d.recommendedFightingValue, d.unlockSystem}),
                ElementsAre(30, 31, 32, 36, 37, 38, 39, 40, 41, 48, 53));
    EXPECT_THAT(d.advisedEquipment, ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(0, 6)));
    EXPECT_THAT(d.unlockSkills, ElementsAre(ElementsAre(49, 50), ElementsAre(51, 52)));
    // The two packed numbers, 7008 and 9010, hold the first and second members of the groups, so
    // they are read crosswise as 7 with 9 and 8 with 10.
    EXPECT_THAT(d.unlockEquipment, ElementsAre(ElementsAre(7, 9), ElementsAre(8, 10)));
    EXPECT_TRUE(d.hasDifficulties && d.allDifficultiesOpen);
    // Level 2 is the base level 3 plus twice the step of 38, which makes 79.
    EXPECT_EQ(d.getLevel(2), 79);
    EXPECT_EQ(d.getCurExcuteCount(), 3);
}

std::string gameDataFile()
{
    RawFile file;
    // Writes a section with a single record: the count, three texts and the numbered columns. The
    // caller appends the lists that differ between goods, equipment and skills.
    const auto item = [&](std::string_view name, int columns) -> RawFile& {
        return counting(file.i32({1}).string(name).string("about").string("note"), 1, columns);
    };
    file.i32({1}).string("group").i32({1}).string("key").string("value");
    file.i32({3}).i8(0).i8(1).i8(2);
    file.i32({1}).i8(2).string("question").string("answer");
    item("potion", 7).i16(2).i8(0).i8(1).i16(1).i32({11});
    item("sword", 8).i16(1).i8(1).i16(1).i32({12});
    item("slash", 14).i16(1).i8(3).i16(1).i8(4).i16(1).i32({13});
    // 0x3FC00000 is the bit pattern of 1.5 as a 32-bit float, whereas the curves below store their
    // fractions as text.
    file.i32({1}).string("shop").string("2").i32({0x3FC00000, 1, 20, 1, 21, 2, 22, 23});
    file.i32({1}).string("profession").i32({1, 5, 1, 6, 7});
    file.i32({1}).string("knight").i32({8, 9, 1, 30, 31, 1, 32, 1, 33, 34, 1, 35});
    // Two lists of curves, the first empty and the second with one entry, which starts at 50 and
    // takes the four texts; 2e1 is read as 20.
    file.i32({2, 0, 1, 50}).string("0.5").string("-1").string("2e1").string("7");
    return file.i32({99}).bytes;
}

TEST_F(DataFiles, GameDataIsReadUpToItsMissions)
{
    put("gameData.bin", gameDataFile());
    GlobalData data;
    int missions = 0;
    // The loader stops before the missions and hands its stream to the callback, which finds the
    // closing 99 there.
    ASSERT_TRUE(data.loadGameData([&](DataInputStream& in) { missions = in.readInt(); }));
    EXPECT_EQ(missions, 99);
    EXPECT_THAT(data.scriptVarKinds, ElementsAre(0, 1, 2));
    EXPECT_THAT(data.choiceDialogs, ElementsAre(ElementsAre("question"_gbk, "answer"_gbk)));
    EXPECT_THAT(data.goods.at(0).buffFlags, ElementsAre(0, 1));
    EXPECT_THAT((std::array{data.goods[0].a(6), data.equipment.at(0).b(0), data.equipment[0].b(1)}),
                ElementsAre(700, 12, 0));
    EXPECT_THAT(data.skills.at(0).elementFlags, ElementsAre(3));
    EXPECT_THAT(data.skills[0].buffFlags, ElementsAre(4));
    EXPECT_EQ(data.merchants.at(0).value, 1.5f);
    EXPECT_THAT(data.merchants[0].goodsIds, ElementsAre(21));
    const GameRole& role = data.roles.at(0);
    EXPECT_THAT(role.skills, ElementsAre(IntPair{30, 31}));
    EXPECT_THAT(role.startingEquipment, ElementsAre(32));
    EXPECT_THAT(role.curves, ElementsAre(IsEmpty(), ElementsAre(testing::FieldsAre(50, 0.5f, -1, 20, 7))));
}

TEST_F(DataFiles, GameDataCutAnywhereIsReported)
{
    const std::string whole = gameDataFile();
    // Each length from zero to one byte short must fail. The callback reads the last number, so a
    // cut inside the final four bytes is noticed as well.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        put("gameData.bin", whole.substr(0, size));
        ASSERT_FALSE(GlobalData().loadGameData([](DataInputStream& in) { in.readInt(); })) << size;
        // Taking the message also clears the failure, so the next length starts afresh.
        ASSERT_THAT(takeFailure(), HasSubstr("gameData.bin"));
    }
}

TEST_F(DataFiles, AnAIScriptKeepsItsEntriesInTheFilesOrderAndACutOneIsEmpty)
{
    RawFile file;
    // One phase: a cyclic entry, then a threshold whose percentage stands third in the file.
    file.i32({1, 1, 0, -1, 120, 7, 1, 1, 3, 0, 50, 40, 0, 0});
    // Two actions, then a random set.
    file.i32({2, 78, 2, 15, 0, 16, 60, 1000, 1, 0, 0, 1, 2, 1, 0});
    std::filesystem::create_directories(folder / "AI");
    put("AI/Boss_Test.bin", file.bytes);
    AIManager ai;
    ai.load("AI/Boss_Test.bin");
    ASSERT_EQ(ai.phases.size(), 1u);
    const AIExcute& cyclic = ai.phases[0].excutes.at(0);
    EXPECT_THAT(
        (std::array{cyclic.actionIndex, cyclic.randomSetIndex, cyclic.waitTicks, cyclic.speechId, cyclic.chainNext}),
        ElementsAre(0, -1, 120, 7, 1));
    const HPInfos& threshold = ai.phases[0].hpInfos.at(0);
    EXPECT_THAT((std::array{threshold.hpPercent, threshold.actionIndex, threshold.randomSetIndex, threshold.waitTicks,
                            threshold.speechId, threshold.chainNext}),
                ElementsAre(50, 3, 0, 40, 0, 0));
    ASSERT_EQ(ai.actions.size(), 2u);
    EXPECT_EQ(ai.actions[0].skillId, 78);
    EXPECT_THAT(ai.actions[0].steps, ElementsAre(ActionInfos{15, 0}, ActionInfos{16, 60}));
    EXPECT_EQ(ai.actions[1].skillId, ActionData::kSpeech);
    ASSERT_EQ(ai.randomSets.size(), 1u);
    EXPECT_THAT(ai.randomSets[0].actionIndices, ElementsAre(1, 0));

    // Four bytes less removes the last index of the random set. The same object is loaded again,
    // so the old script must be gone as well.
    put("AI/Boss_Test.bin", file.bytes.substr(0, file.bytes.size() - 4));
    ai.load("AI/Boss_Test.bin");
    EXPECT_TRUE(ai.phases.empty() && ai.actions.empty() && ai.randomSets.empty());
    EXPECT_THAT(takeFailure(), HasSubstr("AI/Boss_Test.bin"));
}

TEST_F(DataFiles, DictionariesAnswerByIdAndFacing)
{
    put("data/random.bin", std::string(40000, '\0'));
    for (const char* name : {"objTypeName", "objmass", "particlesInfo", "summonInfo", "BuffInfo", "EffectInfo"}) {
        // Each dictionary answers with its own name, which shows that a lookup went to the right
        // one. Key 3 is for lookups by id alone, 3L for one facing.
        put(fmt::format("data/{}.xml", name),
            fmt::format(R"(<r><string ID="3">12,{0}</string><string ID="3L">{0},,b,</string></r>)", name));
    }
    GlobalData data;
    EXPECT_FALSE(data.loadGlobleXML());
    EXPECT_THAT(takeFailure(), HasSubstr("zoradVersion.xml"));
    put("zoradVersion.xml", "<r/>");
    ASSERT_TRUE(data.loadGlobleXML());
    errors.clear();

    // The empty field in the middle is kept, but the comma at the end adds no further field.
    EXPECT_THAT(data.particleFields(3, true), ElementsAre("particlesInfo", "", "b"));
    EXPECT_EQ(data.effectFields(3, true).at(0), "EffectInfo");
    EXPECT_THAT(data.summonFields(3), ElementsAre("12", "summonInfo"));
    EXPECT_THAT(data.buffFields(3), ElementsAre("12", "BuffInfo"));
    EXPECT_EQ(data.objectMass(3), 12);
    EXPECT_EQ(data.objectTypeName(4), std::nullopt);
    EXPECT_THAT(data.particleFields(3, false), IsEmpty());
    // Only the missing facing is logged; the unknown type 4 above returned nothing without an
    // error.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("3R")));
}

TEST_F(DataFiles, TheShippedGlobalFilesLoad)
{
    platform::files::setAssetFolder(ZORAD_ASSET_DIR);
    GlobalData data;
    ASSERT_TRUE(data.loadConfig() && data.loadGlobleXML() && data.loadMonsterTypeFactorArray() &&
                data.loadDefaultDuplicate())
        << takeFailure();
    EXPECT_EQ(data.animationCacheLength, 4096);
    EXPECT_NE(data.version(), "");
    EXPECT_THAT(data.monsterRanks.at(0), testing::Each(100)) << "the heroes' rank";

    // Ten thousand different values with 0 as the lowest and 9999 as the highest mean that each
    // number in between occurs exactly once.
    const std::vector<int> random = DataInputStream::openFile("data/random.bin")->readInts(10000);
    const std::set<int> values(random.begin(), random.end());
    EXPECT_THAT((std::array<int, 3>{int(values.size()), *values.begin(), *values.rbegin()}),
                ElementsAre(10000, 0, 9999));
}

} // namespace
} // namespace game
