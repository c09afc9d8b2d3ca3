/*
 * Pins down the text of the game's saved documents. A test fills the world and the hero with known
 * values, or plants a document with putJson, and then goes through the store: readRMS carries a
 * file into the world, saveRMS writes the world's state out, and jsonOf fetches the result for
 * comparison. These steps share one world, so what a read leaves there is what the next save
 * writes. The last tests follow the journal and the tutorial record, whose contents are taken over
 * by later saves and restarts.
 */
#include "core/items/GoodsBase.h"
#include "core/items/Skill.h"
#include "core/save/HEROInfos.h"
#include "core/world/RewardState.h"
#include "online/OnlineState.h"
#include "tests/support/SaveTest.h"

namespace game {
namespace {

using SaveDocumentTest = SaveTest;

// Builds the expected JSON from the live piece, so a test can compare a whole document without
// knowing which factors a new piece was given.
std::string pieceJson(const Weapon& piece)
{
    std::string factors;
    // The string is empty only before the first factor, so the comma goes in front of the second
    // and later ones and none trails at the end.
    for (int factor : piece.deputy.factors)
        factors += fmt::format(R"({}{{"DeputyFactor":{}}})", factors.empty() ? "" : ",", factor);
    return fmt::format(R"({{"ID":{},"SmeltLevel":{},"NewTips":{},"DeputyArray":[{}]}})", piece.id,
                       piece.getSmeltLevel(), piece.newTips, factors);
}

TEST_F(SaveDocumentTest, TheContainerIsExactToTheByte)
{
    ASSERT_TRUE(store().saveRMS(record::kOldUser));
    // The length 8 has to be given because the header contains zero bytes, which would otherwise
    // end the literal at once. Its last four bytes, 0x30, equal the 48 characters that follow.
    EXPECT_EQ(bytesOf("oldUser.yqdat"),
              std::string("\0\0\x03\xe8\0\0\0\x30", 8) + "eyJPbGRVc2VyT2JqZWN0Ijp7IkJBU0VWYWx1ZSI6e319fQ==");
}

TEST_F(SaveDocumentTest, TheWorldsRecordsComeBackAsTheyWereRead)
{
    RewardState& rewards = *world().rewards;
    // The table sizes match the arrays in the documents below: two entries in each RewardValue and
    // one row in DAILYREWARDArray.
    rewards.eventRewards.resize(2);
    rewards.dailyRewards.resize(1);
    // Two slots, to match the randomEquipCount of 2. The zeros differ from the 5 and 6 in the
    // document, so those can come back out only if they were really read.
    rewards.dailyRewards[0]->offeredEquipment = {0, 0};
    tables().chapterAwards.resize(2);
    tables().lotteryWheels.resize(2);
    // Seven days in all: one with state 2, one with 1 and five with 0. The CM and the VIP arrays
    // both use them.
    const std::string days = R"({"STATE":2},{"STATE":1},)" + repeated(R"({"STATE":0})", 5);
    // The values are picked to expose losses. 5000000000 does not fit in 32 bits, the nickname
    // mixes an escaped quote with Chinese characters, Data is JSON held inside a string, and
    // Exploit is negative. Times and the user ID are quoted strings while the counts are plain
    // numbers, and the save has to keep that difference.
    const std::pair<std::string_view, std::string> documents[] = {
        {"netObject.yqdat", R"({"NETObject":{"BASEValue":{"UserID":"77","NickName":"凯\"恩","UserICON":3,"HeroID":1,
            "Level":9,"Score":120,"Exploit":-4,"Data":"{\"a\":1}","KeyID":0}}})"},
        {"PKDialyReward.yqdat", R"({"PKObject":{"BASEValue":{"pPKRewardLastTime":"5000000000","receivePKCount":1,
            "buyPKCount":2,"PKTotalCount":3}}})"},
        {"actCount.yqdat", R"({"ACTObject":{"BASEValue":{"pACTRewardLastTime":"11","receiveACTCount":4,"buyACTCount":5,
            "bFirstEnterACTDup":false}}})"},
        {"complain.yqdat", R"({"NetComplainObject":{"BASEValue":{"bNeedUpdate":true},
            "ComplainValue":[{"strComplain":"a","strQQ":"1"},{"strComplain":"b","strQQ":""}]}})"},
        {"iphon6.yqdat", R"({"IPhone6Object":{"BASEValue":{"bHasReceiveAllIPhone6":true},
            "RewardValue":[{"bFinished":true,"timeFPSRate":0},{"bFinished":false,"timeFPSRate":17}]}})"},
        {"award.yqdat",
         R"({"AwardChapterObject":{"BASEValue":{"beginReceiveTime":"12","bFinished":true,"receiveDays":2},
            "RewardValue":[{"state":2},{"state":1}]}})"},
        {"newReward.yqdat",
         R"({"NewRewardObject":{"BASEValue":{"lastNewRewardReceiveTime":"13","plastDailyWelfare":"14",
            "dailyWelfareCount":1},"RewardValue":[{"state":1},{"state":2}]}})"},
        {"CMDailyReward.yqdat",
         R"({"CMObject":{"CMBASEValue":{"bFinished":false,"bOpen":false,"KeepDay":1,"LastTime":"15","newPlayer":true,
            "RewardReceiveCount":6},"CMBASEArray":[)" +
             days + R"(]},"VIPObject":{"VIPBASEValue":{"bOpen":true,"KeepDay":6,
            "LastTime":"16","bFirstReceived":true,"RewardReceiveCount":7},"VIPBASEArray":[)" +
             days + R"(]},
            "DAILYREWARDObject":{"Count":1,"DAILYREWARDArray":[{"randomEquipCount":2,
            "rewardArray":[{"EquipID":5},{"EquipID":6}]}]}})"},
    };
    for (const auto& [file, json] : documents) {
        putJson(file, compact(json));
        store().readRMS(file);
        // Without the removal, a save that wrote nothing would still pass, because the planted
        // file would be compared with itself.
        std::filesystem::remove(pathOf(file));
        EXPECT_TRUE(store().saveRMS(file));
        EXPECT_EQ(jsonOf(file), compact(json));
    }
    // The round trip alone doesn't show where the values went, so a few are checked in the world
    // itself.
    EXPECT_EQ(world().online->ownFriendEntry->nickname, "凯\"恩");
    EXPECT_EQ(world().online->self->getScore(), 120);
    EXPECT_EQ(world().online->buyPKCount, 2);
    // The first event reward is finished and the second is not, which makes the one at index 1
    // current.
    EXPECT_EQ(rewards.currentEventReward, rewards.eventRewards[1]);
    EXPECT_EQ(rewards.vipDaily.LastTime, 16);
    EXPECT_EQ(rewards.dailyWelfare.plastDailyWelfare, 14);

    // This document holds a KeyID and nothing else. Afterwards the uid is 0, yet the score is
    // still the 120 from the earlier read, so the fields missing here do not all fall back to
    // zero.
    putJson("netObject.yqdat", R"({"NETObject":{"BASEValue":{"KeyID":5}}})");
    store().readRMS(record::kNetObject);
    EXPECT_EQ(world().online->self->uid, 0);
    EXPECT_EQ(world().online->self->getScore(), 120);
}

// Reading is not a plain copy here: the daily rows are adjusted on the way in, and the offers are
// taken over only for a new player.
TEST_F(SaveDocumentTest, AFinishedWeekStartsOverAndAnOldPlayersOffersAreNotRead)
{
    RewardState& rewards = *world().rewards;
    rewards.dailyRewards[0]->offeredEquipment = {1};
    // The common row is marked finished on KeepDay 6. The VIP row holds only KeepDay 7, with no
    // bFinished, and has to start over too.
    putJson("CMDailyReward.yqdat", R"({"CMObject":{"CMBASEValue":{"bFinished":true,"bOpen":false,"KeepDay":6,
        "LastTime":"9","newPlayer":false,"RewardReceiveCount":0},"CMBASEArray":[{"STATE":2}]},
        "VIPObject":{"VIPBASEValue":{"KeepDay":7}},
        "DAILYREWARDObject":{"Count":1,"DAILYREWARDArray":[{"randomEquipCount":1,"rewardArray":[{"EquipID":5}]}]}})");
    store().readRMS(record::kDailyReward);

    const DailyRewardObject& row = rewards.commonDaily;
    // The finished week comes back open on day 0, and the receive count goes from the 0 in the
    // file to 1. LastTime 9 and the first day's Taken state are kept.
    EXPECT_EQ(std::tuple(row.bFinished, row.bOpen, row.KeepDay, row.LastTime, row.RewardReceiveCount, row.STATE[0]),
              std::tuple(false, true, 0, 9, 1, ClaimState::Taken));
    EXPECT_EQ(rewards.vipDaily.KeepDay, 0);
    EXPECT_TRUE(rewards.vipDaily.bOpen);
    // The file offers equipment 5, but newPlayer is false, so the 1 set above stays.
    EXPECT_EQ(rewards.dailyRewards[0]->offeredEquipment, std::vector{1});
}

// One save of the game data writes several documents. Nearly every number set here is different,
// so two fields swapped in the writer show up as a mismatch. The tables are cut to one entry or
// none to keep the expected text short.
TEST_F(SaveDocumentTest, AFullSaveWritesTheHerosDocuments)
{
    startIn(kTestFieldLevel, 1);
    ZGame& game = world();
    ZHero& h = hero();
    game.openWithLockDuplicate(DungeonMode::Epic);
    // One dungeon stays in the list, so position 0 is the only one that can be entered. It is
    // saved as DUPPosition 0, with Epic as mode 3.
    game.dungeonLists[DungeonMode::Epic].resize(1);
    game.curDuplicateMode = DungeonMode::Epic;
    game.EnterDuplicate(0);
    DuplicateInfos& dungeon = *game.enteredDuplicate;
    // In the saved dungeon this becomes Mode, the best ratings become ModeRank and the execute
    // count becomes curCount.
    dungeon.difficultyProgress = 1;
    dungeon.finished = true;
    dungeon.bestRatings = {4, 3, 0};
    dungeon.setCurExcuteCount(5);
    game.levelMode = 2;
    game.scriptVars = {8, -1};
    // The tips are spread over three documents: the equipment tip goes to equipment.yqdat, the
    // rare goods tip to hero1.yqdat, and the mission and dungeon tips to hero1P.yqdat.
    game.newTips = {.bEquipMentNewTips = true, .bGoodsRareNewTips = true, .bMissionMainNewTips = true};
    game.newTips.dungeons[DungeonMode::Epic] = true;
    // Together with the progress and blessing values below, the counters run from 10 to 17 in the
    // order in which the progress document lists them.
    h.run = {.dupPlayingCount = 11, .killAmyCount = 12, .sufferTotalDamage = 13};
    h.progress = {.gamePlayingCount = 10,
                  .curDuplicateChapter = 3,
                  .mTowerGroundCount = 15,
                  .mTowerBossRushCount = 14,
                  .mTowerGroundLevel = 7,
                  .mTowerBossRushLevel = 6,
                  .receiveCPCountLastTime = 31,
                  .receiveTWCountLastTime = 32,
                  .hasFirstRewardSS = true,
                  .bBossAddDITeachingAcomplished = true};
    h.blessing.mStrengthAttributeCount = 16;
    h.blessing.mStrengthAttributeBuyCount = 17;
    h.setWorldX(300);
    h.setWorldY(400);
    h.setFacing(Direction::Left);
    h.missionTable.resize(1);
    h.missionTable[0]->state = MissionState::Accepted;
    h.missionTable[0]->setMonsterCount({1, 2, 3});
    h.chapterBoxes.resize(1);
    h.chapterBoxes[0]->State = ClaimState::Taken;
    // A cleared table must still be written, as a count of 0 with an empty array, and not left
    // out.
    h.assistants.clear();
    h.achievements.resize(1);
    h.achievements[0]->bFinished = true;
    h.holyRoutes.clear();
    h.militaryTitles.resize(1);
    h.towerSets.resize(1);
    h.towerSets[0]->dailyRewardState = ClaimState::Ready;
    h.freedomSkillPoint = 21;
    h.totalSkillPoint = 22;
    // Saved as curSP. The experience set on the next line is saved as curEXP.
    h.fury.value = 23;
    h.setAllAttribute(Attribute::Experience, 24);
    h.activeSkills.resize(1);
    h.activeSkills[0]->open = true;
    h.activeSkills[0]->setLevel(4);
    h.passiveSkills.clear();
    h.setMoney(41);
    h.setDiamond(42);
    h.setTowerValue(43);
    const RefPtr<Weapon> ring = newPiece(2);
    // Gives the factors -8 to 8, so negative numbers and zero are written as well.
    for (int i = 0; i < kDeputyAttributeCount; ++i)
        ring->deputy.factors[i] = i - 8;
    ring->setSmeltLevel(6);
    ring->newTips = true;
    // The ring sits in the fourth slot and is saved in EQUIPEDBAKArray. The three empty slots add
    // no entries, so EQUIPEDArray has a count of 0.
    h.worn = {nullptr, nullptr, nullptr, ring};
    h.bag.clear();
    // The new table is built from the first entry before the exchange takes place. The full old
    // table is held in allGoods until the test ends.
    const Table<GoodsBase> allGoods = std::exchange(h.goodsTable, {h.goodsTable[0]});
    h.goodsTable[0]->setCount(9);
    h.goodsTable[0]->newTips = false;
    h.goodsTable[0]->cooling = true;
    h.goodsTable[0]->coolDownLeft = 30;
    h.ownedGoods.clear();
    ASSERT_TRUE(store().saveRMS(record::kGameData));

    // The comparison covers the order of the keys as well as the values, so moving a field in the
    // writer fails here even if a reader would not mind.
    EXPECT_EQ(jsonOf("hero1P.yqdat"), compact(R"({"PROGRESSObject":{"BASEValue":{"levelMode":2,"curSceneID":249,
        "gamePlayingCount":10,"dupPlayingCount":11,"killAmyCount":12,"sufferTotalDamage":13,"mTowerBossRushCount":14,
        "mTowerGroundCount":15,"mTowerBossRushLevel":6,"mTowerGroundLevel":7,"hasFristDiamondBUYPrecious":false,
        "hasFirstRewardSS":true,"hasFirstFreeRevive":false,"bHasStrengthAttribute":false,"bNeedHideAttributeCount":false,
        "mStrengthAttributeCount":16,"mStrengthAttributeBuyCount":17,"bBossAddHPTeachingAcomplished":false,
        "bBossAddABTeachingAcomplished":false,"bBossAddDITeachingAcomplished":true,"bAddHPTeachingAcomplished":false,
        "bMilitaryTeachingAcomplished":false,"bMissionControlNewTips":false,"bMissionMainNewTips":true,
        "bMissionBranchNewTips":false,"bCMDuplicateNewTips":false,"bCPDuplicateNewTips":false,"bGDDuplicateNewTips":false,
        "bEPDuplicateNewTips":true,"bBSDuplicateNewTips":false,"positionX":300,"positionY":400,"dir":2,"SYSCount":2,
        "curDuplicateChapter":3,"curDuplicateMode":3,"DUPPosition":0},"SYSValue":[{"SYSValue":8},{"SYSValue":-1}],
        "DUPCMObject":{"ListCount":0,"Duplicate":[]},"DUPCPObject":{"ListCount":0,"Duplicate":[]},
        "DUPGDObject":{"ListCount":0,"Duplicate":[]},
        "DUPEPObject":{"ListCount":1,"Duplicate":[{"ID":31,"Mode":1,"Finished":true,"NewTips":false,"Unlock":false,
            "curCount":5,"ModeRank":[{"Rank":4},{"Rank":3},{"Rank":0}]}]},
        "DUPBSObject":{"ListCount":0,"Duplicate":[]},"DUPACTObject":{"ListCount":0,"Duplicate":[]},
        "MSStencilObject":{"ListCount":1,"Mission":[{"ID":0,"State":2,"NewTips":false,"FinishedOnce":false,"Count":3,
            "Monster":[{"MCount":1},{"MCount":2},{"MCount":3}]}]},"MSObject":{"ListCount":0,"Mission":[]},
        "DUPRewardObject":{"ListCount":1,"DUPReward":[{"State":2}]},"AssistantObject":{"ASCount":0,"Assistant":[]},
        "AchieveObject":{"ACCount":1,"AchieveMent":[{"bFinished":true}]},"HolyRouteObject":{"HRCount":0,"HolyRoute":[]},
        "MilitaryObject":{"MilitaryObject":[{"bFinished":false}]},
        "TowerSetObject":{"TowerObject":[{"firstRewardState":0,"dailyRewardState":1,"bDailyFinished":false}]}}})"));
    // The array has three parts: the hero's values, the active skills and the passive skills. The
    // skill's ID is taken from the live hero, and the two receive times are written as strings.
    EXPECT_EQ(jsonOf("hero1.yqdat"),
              compact(R"({"HEROObject":[{"bGoodsNewTips":false,"bGoodsCommonNewTips":false,
        "bGoodsRareNewTips":true,"bSacrificeNewTips":false,"bSkillPointNewTips":false,"bHasOpenNewChapter":false,
        "freedomSkillPoint":21,"totalSkillPoint":22,"objLevel":1,"curSP":23,"curEXP":24,"receiveCPCountLastTime":"31",
        "receiveTWCountLastTime":"32"},{"Count":1,"Skill":[{"ID":)" +
                      std::to_string(h.activeSkills[0]->id) + R"(,"OP":true,"LV":4}]},{"Count":0,"Skill":[]}]})"));
    EXPECT_EQ(jsonOf("equipment.yqdat"), compact(R"({"PUBLICObject":{"BASEValue":{"hasSacrificeEquipMent":false,
        "hasAcquireEquipMent":true,"hasTeachingReward":true,"bEquipMentNewTips":true},
        "EQUIPArray":{"Count":0,"EquipMentArray":[]},"EQUIPEDArray":{"Count":0,"EquipMentArray":[]},
        "EQUIPEDBAKArray":{"Count":1,"EquipMentArray":[{"ID":2,"SmeltLevel":6,"NewTips":true,"DeputyArray":[
            {"DeputyFactor":-8},{"DeputyFactor":-7},{"DeputyFactor":-6},{"DeputyFactor":-5},{"DeputyFactor":-4},
            {"DeputyFactor":-3},{"DeputyFactor":-2},{"DeputyFactor":-1},{"DeputyFactor":0},{"DeputyFactor":1},
            {"DeputyFactor":2},{"DeputyFactor":3},{"DeputyFactor":4},{"DeputyFactor":5},{"DeputyFactor":6},
            {"DeputyFactor":7},{"DeputyFactor":8}]}]},
        "GOODSStencilArray":{"Count":1,"GoodsArray":[{"ID":0,"Count":9,"NeedWaitCoolDown":true,"NewTips":false,
            "CoolDownCount":30}]},"GOODSListArray":{"Count":0,"GoodsArray":[]}}})"));
    EXPECT_EQ(jsonOf("pkGoods.yqdat"), R"({"PKGoodsObject":{"GoodsBaseObject":{"Count":0,"GoodsArray":[]}}})");
    EXPECT_EQ(jsonOf("taxFile.yqdat"), R"({"MONEYObject":{"BASEValue":{"money":41,"diamond":42,"towerValue":43}}})");
    // The file names carry the hero's index. The game was started with hero 1, so no progress file
    // may appear for hero 0.
    EXPECT_FALSE(GameRecord::IsFileExist("hero0P.yqdat"));
    EXPECT_TRUE(game.checkSaveData());
}

TEST_F(SaveDocumentTest, AHeroOutsideAnyDungeonAndWithoutScriptVariablesSavesNoneOfEither)
{
    startIn(kTestFieldLevel, 0);
    world().scriptVars.clear();
    world().enteredDuplicate = nullptr;
    ASSERT_TRUE(store().saveRMS(record::kGameData));

    const std::string progress = jsonOf("hero0P.yqdat");
    EXPECT_NE(progress.find(R"("SYSCount":0,)"), std::string::npos) << progress;
    // Being outside a dungeon is saved as -1, because 0 is the position of the first dungeon. The
    // pattern runs on into the next keys to show that the variable array is there but empty.
    EXPECT_NE(progress.find(R"("DUPPosition":-1},"SYSValue":[],"DUPCMObject":)"), std::string::npos) << progress;
}

// The journal collects gains until a document that holds them has been saved. Each kind of save
// may clear only the entries it has stored itself; clearing more would lose gains that are in no
// other file yet.
TEST_F(SaveDocumentTest, EachSaveTakesOverItsShareOfTheJournal)
{
    startIn(kTestFieldLevel, 0);
    MessageInfo& journal = store().journal;
    const RefPtr<Weapon> piece = newPiece(3);
    journal.addAEquipMent(piece);
    journal.addAGoods(3, 2);
    // Adding the same goods again raises the existing entry, so 2 and 5 are saved as one entry
    // with a count of 7.
    journal.addAGoods(3, 5);
    journal.addMoney(10);
    journal.addDiamond(20);
    journal.addStrengthenAttribute(true);
    journal.addStrengthenAttributeBuyCount(2);
    journal.blessings[1].SHCount = 4;
    journal.goods[0]->newTips = false;
    ASSERT_TRUE(store().saveRMS(record::kJournal));
    EXPECT_EQ(jsonOf("sms.yqdat"), compact(R"({"MSGObject":{"BASEValue":{"money":10,"diamond":20},
        "EQUIPArray":{"Count":1,"EquipMentArray":[)" +
                                           pieceJson(*piece) + R"(]},"GOODSArray":{"Count":1,
        "GoodsArray":[{"ID":3,"Count":7,"NeedWaitCoolDown":false,"NewTips":false,"CoolDownCount":0}]},
        "SHAttribute":[{"SHAttribute":true,"SHHide":false,"SHCount":2},{"SHAttribute":false,"SHHide":false,"SHCount":4}]}})"));

    // Money, goods, pieces and the two blessing counts that are left, in memory and in the file alike.
    const auto leftAfter = [&](std::string_view name) {
        const auto summary = [&] {
            return fmt::format("{} {} {} {} {}", journal.money + journal.diamond, journal.goods.size(),
                               journal.equipment.size(), journal.blessings[0].SHCount, journal.blessings[1].SHCount);
        };
        // This is an EXPECT because the lambda returns a string, and the ASSERT macros work only
        // in functions that return void.
        EXPECT_TRUE(store().saveRMS(name));
        std::string inMemory = summary();
        // Reading the file back replaces the journal in memory. An equal summary then shows that
        // the cleared entries were cleared on disk too.
        store().readRMS(record::kJournal);
        EXPECT_EQ(summary(), inMemory);
        return inMemory;
    };
    // During the tutorial a save of the game data takes nothing over, so the 10 money and 20
    // diamonds still add up to 30.
    world().tutorialMode = true;
    EXPECT_EQ(leftAfter(record::kGameData), "30 1 1 2 4");
    EXPECT_FALSE(world().checkSaveData());
    world().tutorialMode = false;
    // From here each save removes its part: the wallet the money and diamonds, the arena goods the
    // goods, and the game data the piece and the first blessing. The second blessing keeps its 4
    // to the end.
    EXPECT_EQ(leftAfter(record::kWallet), "0 1 1 2 4");
    EXPECT_EQ(leftAfter(record::kArenaGoods), "0 0 1 2 4");
    EXPECT_EQ(leftAfter(record::kGameData), "0 0 0 0 4");
}

// Follows the prize from the tutorial through two reboots. It has to arrive in the first normal
// game and must not be added again once the game data has been saved.
TEST_F(SaveDocumentTest, TheTutorialRecordEndsTheTutorialAndHandsItsPieceOnOnce)
{
    std::filesystem::remove(pathOf(record::kTeaching));
    m_skipsTutorial = false;
    restart();
    EXPECT_FALSE(store().checkTeaching());
    EXPECT_TRUE(world().tutorialMode);
    startIn(kTestFieldLevel);
    EXPECT_FALSE(world().hasAcquireEquipMent);
    EXPECT_FALSE(world().hasTeachingReward);

    const RefPtr<Weapon> prize = newPiece(7);
    // The level of 12 marks the prize, so it can be counted later among whatever else the hero
    // owns.
    prize->setSmeltLevel(12);
    // The prize goes to the front of the inventory, and it is the one piece the tutorial record is
    // expected to hold.
    hero().inventory.insert(hero().inventory.begin(), prize);
    ASSERT_TRUE(store().saveRMS(record::kTeaching));
    EXPECT_EQ(jsonOf("teaching.yqdat"),
              R"({"TEACHObject":{"BASEValue":{"bTeachingFinished":true,"ZoradVersion":278854},)"
              R"("EQUIPMent":{"Count":1,"EquipMentArray":[)" +
                  pieceJson(*prize) + "]}}}");
    // Writing the record does not set this flag. Tutorial mode is off once checkTeaching has
    // looked at the saved record.
    EXPECT_FALSE(store().teaching.finished);
    EXPECT_TRUE(store().checkTeaching());
    EXPECT_FALSE(world().tutorialMode);

    const auto prizesOwned = [] { return std::ranges::count(hero().inventory, 12, &Weapon::getSmeltLevel); };
    reboot();
    EXPECT_EQ(store().ZoradVersion, 278854);
    startIn(kTestFieldLevel);
    EXPECT_EQ(prizesOwned(), 1);
    // From here the prize is in the saved game as well as in the tutorial record. Handing it out
    // from both would make the count 2 after the next reboot.
    ASSERT_TRUE(store().saveRMS(record::kGameData));
    reboot();
    resume();
    EXPECT_EQ(prizesOwned(), 1);

    // An unfinished record brings tutorial mode back, although it was already off in this run.
    putJson("teaching.yqdat", R"({"TEACHObject":{"BASEValue":{"bTeachingFinished":false}}})");
    EXPECT_FALSE(store().checkTeaching());
    EXPECT_TRUE(world().tutorialMode);
}

} // namespace
} // namespace game
