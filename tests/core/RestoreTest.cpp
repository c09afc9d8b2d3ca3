/*
 * Saves a game, restarts it and compares what comes back. Most tests change the hero or the world,
 * write all game data or a single record, then reboot and resume or start through the menu.
 * Records written later than the main save, such as the journal and the arena goods, are laid over
 * it on load, so the order of the saves decides the result. After each reboot the hero and the
 * world are read afresh through their accessors.
 */
#include "core/items/GoodsBase.h"
#include "core/items/Skill.h"
#include "core/save/HEROInfos.h"
#include "online/OnlineState.h"
#include "tests/support/SaveTest.h"

namespace game {
namespace {

class RestoreTest : public SaveTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up would return from that function only; the wrapper
        // stops this one too, before a level is started on a broken base.
        ASSERT_NO_FATAL_FAILURE(SaveTest::SetUp());
        startIn(kTestFieldLevel);
    }
    // The assertion ends this helper and not the calling test, which carries on with the failure
    // recorded.
    static void saveGame() { ASSERT_TRUE(store().saveRMS(record::kGameData)); }
    static int countOf(GoodsId goods) { return hero().goodsTable[toInt(goods)]->getCount(); }
    /// Restarts, and runs the restore alone, so that no tick moves a counter.
    void restartAndRestore()
    {
        reboot();
        closeForm(FormId::MainMenu);
        world().intoGameLoad(kTestFieldLevel, LoadMode::Continue);
        // The load is advanced until its counter has passed 95 and the restore is then called by
        // hand. The level mode is taken from the saved record first, so that it is in place when
        // the restore runs.
        ASSERT_TRUE(tickUntil([] { return world().loadCounter > 95; }));
        world().levelMode = store().heroInfos(0).levelMode;
        world().RestoreGameData();
    }
};

TEST_F(RestoreTest, ARestoredHeroSavesTheSameDocumentsAgain)
{
    ZGame& game = world();
    ZHero& h = hero();
    // The values are chosen to differ from those of a new hero as far as possible, since a field
    // that is saved but not restored shows up only if its default would write a different
    // document.
    h.changeEXP(20000);
    h.addMoney(123, false);
    h.addTowerValue(45);
    h.setSPValue(300);
    h.freedomSkillPoint = 3;
    h.activeSkills[0]->open = true;
    h.activeSkills[0]->setLevel(5);
    h.passiveSkills[0]->open = true;
    h.passiveSkills[0]->setLevel(2);
    h.createAWeapon(9)->setSmeltLevel(7);
    h.otherHeroWorn.emplace_back(newPiece(4));
    h.addAGoods(toInt(GoodsId::HolyPotion), 6);
    h.missionTable[1]->state = MissionState::Accepted;
    h.missionTable[1]->setMonsterCount({2, 0, 1});
    h.currentMissions = {h.missionTable[1]};
    h.chapterBoxes[5]->State = ClaimState::Ready;
    h.achievements[50]->bFinished = h.assistants[1]->bFinished = h.militaryTitles[0]->bFinished = true;
    h.checkMilitaryTitle();
    h.towerSets[2]->firstRewardState = ClaimState::Taken;
    h.progress.mTowerGroundLevel = 15;
    h.progress.receiveTWCountLastTime = 99;
    h.progress.hasFirstFreeRevive = h.progress.bAddHPTeachingAcomplished = true;
    h.blessing.mStrengthAttributeBuyCount = 1;
    h.intoStrengthenAttribute(false, 777);
    game.setScriptVar(ScriptVar::StoryProgress, 2);
    game.openWithLockDuplicate(DungeonMode::Story);
    game.unlockADuplicate(3);
    game.EnterDuplicate(1);
    game.enteredDuplicate->bestRatings[1] = 3;
    game.levelMode = 1;
    h.run.dupPlayingCount = 55;
    // Only variables of the kept kind come back, and the marks of the bag's two pages are worked out anew.
    for (std::size_t i = 0; i < game.scriptVars.size(); ++i)
        game.scriptVars[i] *= game.scriptVarKinds[i] == 1;
    game.newTips.bGoodsCommonNewTips = game.newTips.bGoodsRareNewTips = false;
    // Worked out before the save, so that the restored hero can be compared by a value that
    // depends on more than single fields.
    const int fightingValue = h.getFightingValue();
    saveGame();
    const auto documents = [&] {
        return std::vector{jsonOf("hero0P.yqdat"), jsonOf("hero0.yqdat"), jsonOf("equipment.yqdat"),
                           jsonOf("taxFile.yqdat")};
    };
    // Read now, because the second save overwrites the same files.
    const std::vector<std::string> before = documents();

    restartAndRestore();
    EXPECT_EQ(hero().getFightingValue(), fightingValue);
    // Life comes back full, whatever it was when the game was saved.
    EXPECT_EQ(hero().getHP(), hero().getMAXHP());
    EXPECT_EQ(store().heroInfos(0).curSceneID, kNoLevel);
    saveGame();
    EXPECT_EQ(documents(), before);
}

TEST_F(RestoreTest, TheJournalIsReplayedAtEveryStartButNotOnAChangeOfLevel)
{
    // The main save comes before the journal entries, so the files hold the old money and pieces,
    // and the additions exist in the journal alone.
    saveGame();
    const int money = hero().getMoney();
    const std::size_t pieces = hero().inventory.size();
    store().journal.addMoney(500);
    store().journal.addAGoods(toInt(GoodsId::GirlyStone), 2);
    store().journal.addAEquipMent(newPiece(8));
    store().journal.addStrengthenAttribute(true);
    store().journal.addStrengthenAttributeBuyCount(1);
    world().online->self->setExploit(66);
    ASSERT_TRUE(store().saveRMS({record::kJournal, record::kNetObject}));

    // Both starts expect the same sums. The second would show money + 1000 if replayed additions
    // piled up, and money alone if the first start had used up the journal. Going to the level
    // once more within a start must not add them again either.
    for (int start = 0; start < 2; ++start) {
        reboot();
        resume();
        world().send(kTestFieldLevel);
        awaitLevel(kTestFieldLevel);
        EXPECT_EQ(hero().getMoney(), money + 500);
        EXPECT_EQ(hero().getExploit(), 66);
        EXPECT_EQ(hero().inventory.size(), pieces + 1);
        EXPECT_EQ(countOf(GoodsId::GirlyStone), 2);
        EXPECT_TRUE(hero().blessing.bHasStrengthAttribute);
        EXPECT_EQ(hero().blessing.mStrengthAttributeBuyCount, 1);
    }
}

TEST_F(RestoreTest, TheSecondHeroSharesTheWalletButNotTheWornPieces)
{
    // Takes the id of the piece already worn, or 0 with an empty slot, so that the new one fits
    // where it is put on. Smelting level 9 then serves as the mark by which it is recognised.
    const RefPtr<Weapon> sword = hero().createAWeapon(hero().worn[0] ? hero().worn[0]->id : 0);
    sword->setSmeltLevel(9);
    hero().fixWithUpdateAWeapon(0, sword);
    const int money = hero().getMoney();
    saveGame();

    reboot();
    startIn(kTestFieldLevel, 1);
    EXPECT_EQ(hero().getMoney(), money);
    // No piece at level 9 in the second hero's bag means that the first hero's sword did not come
    // along with the shared money.
    EXPECT_EQ(std::ranges::count(hero().inventory, 9, &Weapon::getSmeltLevel), 0);
    // Saving as the second hero must not drop what the first one wears, which the last restart
    // checks.
    saveGame();

    reboot();
    resume(0);
    ASSERT_TRUE(hero().worn[0]);
    EXPECT_EQ(hero().worn[0]->getSmeltLevel(), 9);
}

TEST_F(RestoreTest, AHeroWhoseDataFileIsLostGoesOnAtLevelOne)
{
    hero().levelUP(7);
    saveGame();
    // Only the hero's own file goes; the other files of the save stay, so the start has to cope
    // with a save that is partly there.
    ASSERT_TRUE(std::filesystem::remove(pathOf("hero0.yqdat")));

    reboot();
    resume();
    EXPECT_EQ(hero().level, 1);
    EXPECT_GT(hero().getHP(), 0);
}

TEST_F(RestoreTest, GoodsUsedUpInTheArenaStayGone)
{
    hero().addAGoods(toInt(GoodsId::HolyPotion), 1);
    hero().addAGoods(toInt(GoodsId::GirlyStone), 5);
    saveGame();
    hero().removeAGoods(toInt(GoodsId::HolyPotion), 1);
    hero().removeAGoods(toInt(GoodsId::GirlyStone), 2);
    // Writes the arena record alone. The main save still says 1 and 5, so the counts of 0 and 3
    // after the restart can come only from this record. The zero is the harder case, as an item
    // that is used up must override the saved one and not count as absent.
    ASSERT_TRUE(store().saveRMS(record::kArenaGoods));

    reboot();
    resume();
    EXPECT_EQ(countOf(GoodsId::HolyPotion), 0);
    EXPECT_EQ(countOf(GoodsId::GirlyStone), 3);
}

TEST_F(RestoreTest, OnlyAnEpicRunIsResumedAndOnlyATownPositionIsKept)
{
    struct Case {
        int savedLevel;
        DungeonMode mode;
        int level;
        bool keepsPlace;
    };
    for (const Case& c : {Case{kTownLevel, DungeonMode::Story, kTownLevel, true},
                          Case{kTestFieldLevel, DungeonMode::Compete, kTownLevel, false},
                          Case{kTestFieldLevel, DungeonMode::Epic, kTestFieldLevel, false}}) {
        // The scene id is swapped just for the save, so that the file names a level the game is
        // not in, and is put back before the reboot.
        const int level = std::exchange(world().curSceneID, c.savedLevel);
        world().curDuplicateMode = c.mode;
        hero().setWorldX(613);
        saveGame();
        world().curSceneID = level;
        reboot();
        closeForm(FormId::MainMenu);
        world().Enter2GameModeNormal(0);
        EXPECT_EQ(world().loadMode, LoadMode::Continue);
        ASSERT_EQ(world().curSceneID, c.level);
        awaitLevel(c.level);
        // Compares two truths, so a place kept where it should be dropped fails as well. 613
        // merely has to differ from the usual starting place.
        EXPECT_EQ(hero().worldX() == 613, c.keepsPlace);
    }
}

} // namespace
} // namespace game
