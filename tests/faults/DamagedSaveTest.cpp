/*
 * Writes a full set of save files, rewrites them broken in many ways and boots the game on them,
 * to see that it still gives a playable hero and can save again. SetUp keeps the JSON text of the
 * files in m_documents; damageAll turns those texts into new file contents, and reboot and resume
 * then carry the game from the files back into play. The last two tests put small handwritten
 * saves in place instead, to try single entries with ids that the game does not know.
 */
#include "core/items/GoodsBase.h"
#include "core/save/HEROInfos.h"
#include "tests/support/SaveTest.h"

#include <regex>

namespace game {
namespace {

// SetUp saves each of these before it collects the files, so a file that none of them writes may
// be absent from m_documents and would then stay undamaged.
constexpr std::string_view kRecords[] = {record::kTeaching,
                                         record::kNetObject,
                                         record::kGameData,
                                         record::kJournal,
                                         record::kDailyReward,
                                         record::kArenaCounters,
                                         record::kTimeLimitedCounters,
                                         record::kFeedback,
                                         record::kEventReward,
                                         record::kChapterAward,
                                         record::kWelfare};

class DamagedSaveTest : public SaveTest {
protected:
    using Damage = std::function<std::string(const std::string& json)>;

    /// Writes every record, and keeps their texts.
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only leaves that function; the macro makes this
        // one stop too.
        ASSERT_NO_FATAL_FAILURE(SaveTest::SetUp());
        startIn(kTestFieldLevel);
        world().openWithLockDuplicate(DungeonMode::Story);
        for (std::string_view name : kRecords)
            ASSERT_TRUE(store().saveRMS(name));
        for (const auto& entry : std::filesystem::directory_iterator(m_options.saveFolder)) {
            if (entry.path().extension() == ".yqdat")
                m_documents[entry.path().filename()] = jsonOf(entry.path().filename().string());
        }
        // Eleven records fill fifteen files, so a record can own more than one. A file added to
        // the save changes this count.
        ASSERT_EQ(m_documents.size(), 15u);
    }

    void damageAll(const Damage& damage)
    {
        // The result of a damage becomes the whole file, so a damage that is meant to get as far
        // as the JSON parser has to wrap its text with container() itself.
        for (const auto& [file, json] : m_documents)
            putBytes(file, damage(json));
    }
    /// Puts `value` in place of every member that matches.
    static Damage replacing(const std::string& pattern, const std::string& value)
    {
        // The lambda outlives this call, so it copies both strings. The pattern is tied to the
        // quote and colon before it: with -?\d+ and 1, {"a":52,"b":[7]} becomes {"a":1,"b":[7]},
        // and numbers inside arrays stay.
        return [=](const std::string& json) {
            return container(std::regex_replace(json, std::regex("\":" + pattern), "\":" + value));
        };
    }

    std::map<std::string, std::string> m_documents;
};

TEST_F(DamagedSaveTest, EveryKindOfDamageIsLoggedAndReadsAsNoSave)
{
    // The cases go from the outside in: first the header, then the Base64 text, then the JSON. The
    // offsets rest on the container's layout, with the length from byte 4 and the text from byte
    // 8. A first length byte of 0x7f claims over two thousand million bytes, and 0xff sets the
    // sign bit. The garbled case passes its size of 8, or the string would end at the \0.
    const std::pair<const char*, Damage> kinds[] = {
        {"empty", [](auto&) { return ""; }},
        {"another version", [](auto&) { return std::string("\0\0\x03\xe7", 4); }},
        {"cut in the header", [](auto& json) { return container(json).substr(0, 6); }},
        {"cut in the text", [](auto& json) { return container(json).substr(0, 40); }},
        {"huge length", [](auto& json) { return container(json).replace(4, 1, "\x7f"); }},
        {"negative length", [](auto& json) { return container(json).replace(4, 1, "\xff"); }},
        {"no Base64", [](auto& json) { return container(json).replace(8, 4, "????"); }},
        {"garbled", [](auto& json) { return container(json).replace(20, 8, "\1\2\3\4\5\6\7\0", 8); }},
        {"half a document", [](auto& json) { return container(json.substr(0, json.size() / 2)); }},
        {"no object", [](auto&) { return container("[1]"); }},
        {"endless nesting", [](auto&) { return container(std::string(100000, '[')); }},
        {"wrong roots", [](auto& json) { return container(json.substr(0, json.find(':')) + ":7}"); }},
        {"wrong types", replacing(R"((-?\d+|true|false|\[\]))", "[null]")},
    };
    for (const auto& [kind, damage] : kinds) {
        SCOPED_TRACE(kind);
        // Each kind starts from the kept texts, so neither the damage before it nor the save at
        // the end of the last pass carries over.
        damageAll(damage);
        // The boot reads every record; the game then goes on as a new one.
        reboot();
        for (const auto& [file, json] : m_documents)
            EXPECT_TRUE(logged(file)) << file;
        // A new game shows as no level and no money; half-read values from a damaged file would
        // show up here.
        EXPECT_EQ(store().heroInfos(0).curSceneID, kNoLevel);
        EXPECT_EQ(store().heroInfos(0).money, 0);
        resume();
        tick(5);
        EXPECT_EQ(hero().level, 1);
        // Damaged files must not stop the next save from being written.
        EXPECT_TRUE(store().saveRMS(record::kGameData));
    }
}

TEST_F(DamagedSaveTest, WildNumbersStillGiveAPlayableHero)
{
    // The first two are the limits of a 32-bit int. With 1, ids that differed become equal, so
    // lists hold the same entry several times.
    for (const char* number : {"2147483647", "-2147483648", "1"}) {
        SCOPED_TRACE(number);
        damageAll(replacing(R"(-?\d+)", number));
        reboot();
        const HEROInfos& saved = store().heroInfos(0);
        // These values choose between two cases each, so whatever number the file holds, reading
        // has to leave 0 or 1.
        EXPECT_TRUE(isWithin(saved.levelMode, 0, 1));
        EXPECT_TRUE(isWithin(saved.progress.mTowerGroundLevel, 0, 1));
        EXPECT_TRUE(isWithin(toInt(saved.curDuplicateMode), 0, 1));
        resume();
        tick(5);
        EXPECT_TRUE(isWithin(hero().level, 1, kMaxLevel));
        EXPECT_TRUE(store().saveRMS(record::kGameData));
    }
}

TEST_F(DamagedSaveTest, AnEpicRunInAnUnknownLevelResumesInTown)
{
    putJson("hero0P.yqdat", R"({"PROGRESSObject":{"BASEValue":{"curSceneID":9999,"curDuplicateMode":3}}})");
    reboot();
    closeForm(FormId::MainMenu);
    world().Enter2GameModeNormal(0);
    // The game still counts as continued, although its level is unknown; only the place changes,
    // to the town.
    EXPECT_EQ(world().loadMode, LoadMode::Continue);
    awaitLevel(kTownLevel);
}

TEST_F(DamagedSaveTest, UnknownEntriesAreSkippedAndTheRestIsKept)
{
    // Without this, the hero file written in SetUp would remain beside the handwritten one.
    std::filesystem::remove(pathOf("hero0.yqdat"));
    // The counts promise more than the arrays hold: 9999 against 2000 entries, and 9 against 4
    // dungeons. Dungeon 2 comes twice, the second time without its Finished mark.
    putJson("hero0P.yqdat", R"({"PROGRESSObject":{"BASEValue":{"curSceneID":0,"SYSCount":9999,"DUPPosition":2},
        "SYSValue":[)" + repeated(R"({"SYSValue":0})", 2000) +
                                R"(],
        "DUPCMObject":{"ListCount":9,"Duplicate":[{"ID":9999},{"ID":2,"Finished":true},{"ID":2},{"ID":1}]},
        "MSStencilObject":{"ListCount":2,"Mission":[{"ID":9999},{"ID":1,"State":100}]}}})");
    putJson("equipment.yqdat", R"({"PUBLICObject":{"BASEValue":{"hasAcquireEquipMent":true},
        "EQUIPArray":{"Count":2,"EquipMentArray":[{"ID":9999},{"ID":3}]},
        "GOODSStencilArray":{"Count":2,"GoodsArray":[{"ID":9999,"Count":1},{"ID":1,"Count":8}]}}})");
    reboot();
    resume();

    EXPECT_TRUE(logged("id 9999"));
    EXPECT_EQ(hero().level, 1);
    const ZGame::Dungeons& story = world().dungeonLists[DungeonMode::Story];
    // Of the ids 9999, 2, 2 and 1, two dungeons remain. The finished one is at index 1, so the
    // repeated entry has not reset it.
    ASSERT_EQ(story.size(), 2u);
    EXPECT_TRUE(story[1]->finished);
    // DUPPosition is 2, but a list of two ends at index 1.
    EXPECT_FALSE(world().enteredDuplicate);
    // Row 0 stays untouched: the unknown mission is dropped and not booked on the first row, and
    // the entry after it still counts.
    EXPECT_EQ(hero().missionTable[0]->state, MissionState::None);
    EXPECT_EQ(hero().missionTable[1]->state, MissionState::Completed);
    EXPECT_EQ(hero().inventory.size(), 1u);
    EXPECT_EQ(hero().goodsTable[0]->getCount(), 0);
    EXPECT_EQ(hero().goodsTable[1]->getCount(), 8);
}

} // namespace
} // namespace game
