/*
 * Breaks a save at one disk operation after another and checks that what remains is wholly the old
 * save or wholly the new one. SetUp builds an old save whose journal holds gifts and a hero in
 * memory who is ahead of it; rewind brings the files and the journal back before each attempt. A
 * FaultyDisk is then put in place, the save or the purchase runs, and the files are read again as
 * a new process would. The loops end at the first operation number that the action no longer
 * reaches, so they need no fixed count.
 */
#include "core/items/GoodsBase.h"
#include "core/save/HEROInfos.h"
#include "core/save/SaveFiles.h"
#include "core/tables/RewardRecords.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "online/OnlineState.h"
#include "screens/arena/ArenaRules.h"
#include "screens/rewards/frmAward.h"
#include "screens/rewards/frmNewReward.h"
#include "tests/faults/FaultyDisk.h"
#include "tests/support/SaveTest.h"

#include <set>

namespace game {
namespace {

class InterruptedSaveTest : public SaveTest, public testing::WithParamInterface<Fault> {
protected:
    using Folder = std::map<std::string, std::string>;
    static constexpr int kGift = 500;

    /// An old save with a gift in its journal, and a hero who has moved on since.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SaveTest::SetUp());
        startIn(kTestFieldLevel);
        // The money shows later which files were combined: 1000 is in the hero's save and 500 in
        // the journal.
        hero().setMoney(1000);
        ASSERT_TRUE(store().saveRMS(record::kGameData));
        // Each gift goes to the hero in memory and to the journal, but the hero's own record is
        // not saved again, so on disk the journal has to carry it.
        hero().addMoney(kGift, false);
        store().journal.addMoney(kGift);
        store().journal.addAEquipMent(hero().createAWeapon(5));
        store().journal.addAGoods(*hero().addAGoods(3, 1), 1);
        ASSERT_TRUE(store().saveRMS(record::kArenaGoods));
        store().journal.addAGoods(*hero().addAGoods(4, 1), 1);
        ASSERT_TRUE(store().saveRMS(record::kJournal));
        // From here on nothing is saved: the old save is worth 1000 + 500 = 1500, and the next
        // full save has to store 1507.
        hero().addMoney(7, false);
        hero().changeEXP(5000);
        hero().progress.hasFirstRewardSS = true;
        m_old = folder();
        m_journal = store().journal;
    }

    Folder folder() const
    {
        // Takes in files of every name, so a temporary file left behind makes two folders differ.
        Folder files;
        for (const auto& entry : std::filesystem::directory_iterator(m_options.saveFolder)) {
            if (entry.is_regular_file())
                files[entry.path().filename()] = bytesOf(entry.path().filename().string());
        }
        return files;
    }
    void setFolder(const Folder& files)
    {
        // folder() returns a copy, so files can be removed while the loop runs. They go first, or
        // files unknown to the wanted state would stay.
        for (const auto& [name, bytes] : folder())
            std::filesystem::remove(pathOf(name));
        for (const auto& [name, bytes] : files)
            putBytes(name, bytes);
    }
    void rewind()
    {
        // The hero in memory is not rewound. A test that changes the hero while saving has to set
        // those values again itself.
        setFolder(m_old);
        store().journal = m_journal;
        driver().host().clearLog();
    }
    /// What a new process does first. The store keeps nothing about its files in memory.
    static void readAfresh()
    {
        GameRecord::purgeGameRecord();
        store().checkTeaching();
    }

    /// Hits each operation of the save in turn.
    void interruptEverywhere(std::initializer_list<std::string_view> records)
    {
        // One save without a fault gives the files and the journal money that a successful attempt
        // must end with.
        rewind();
        ASSERT_TRUE(store().saveRMS(records));
        const Folder wanted = folder();
        // If both folders were equal, the checks below could not tell an old save from a new one.
        ASSERT_TRUE(wanted != m_old);
        const int journalMoney = store().journal.money;
        std::set<bool> outcomes;
        // The number says how many counted operations pass before the fault. A save that needs 6
        // is hit for 0 to 5, and 6 ends the loop. Under Crash reads are not counted; under
        // FailedWrite they are.
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(fmt::format("{}, operation {}", *records.begin(), operation));
            rewind();
            // A FaultyDisk cannot be copied or moved, so it is built in place; the optional lets
            // it be taken away before the end of the pass.
            std::optional<FaultyDisk> disk(std::in_place, GetParam(), operation);
            const bool saved = store().saveRMS(records);
            if (!disk->struck())
                break;
            // A save that was hit may still report success, when the fault comes after the
            // deciding step.
            outcomes.insert(saved);
            // The journal in memory has to follow the files: it gives up its gift only when the
            // save succeeded.
            EXPECT_EQ(store().journal.money, saved ? journalMoney : kGift);
            EXPECT_EQ(logged("could not be saved"), !saved);
            // Even while the disk refuses every change, a read sees one whole save.
            for (const auto& [name, bytes] : saved ? wanted : m_old) {
                // The text is wrapped again to compare it with the stored bytes.
                if (name.ends_with(".yqdat")) {
                    EXPECT_TRUE(container(save::readJSONRecord(name).value_or("")) == bytes) << name;
                }
            }
            // The real disk is back before the restart, which has to clear up what the broken save
            // left; only then must the whole folder match.
            disk.reset();
            readAfresh();
            EXPECT_TRUE(folder() == (saved ? wanted : m_old));
        }
        // Both results must occur, or the loop has not reached both sides of the deciding
        // operation.
        EXPECT_EQ(outcomes.size(), 2u);
    }

    /// Leaves the folder as a full save does that is hit at this operation; false when it needs fewer.
    bool hitFullSave(int operation, bool& saved)
    {
        // The folder is left as the fault made it, with no read afterwards, so the caller decides
        // what meets the remains first.
        rewind();
        const FaultyDisk disk(GetParam(), operation);
        saved = store().saveRMS(record::kGameData);
        // The result is taken before the disk is destroyed; after the return, the caller works on
        // the real disk again.
        return disk.struck();
    }

    Folder m_old;
    MessageInfo m_journal;
};

TEST_P(InterruptedSaveTest, LeavesExactlyTheOldSaveOrTheNewOne)
{
    interruptEverywhere({record::kGameData});
    // Records saved in one call must change together, even when the fault falls between their
    // files.
    interruptEverywhere({record::kWallet, record::kTimeLimitedCounters});
    interruptEverywhere({record::kArenaGoods});
    interruptEverywhere({record::kNetObject});
}

TEST_P(InterruptedSaveTest, DoesNotLeakIntoTheNextSave)
{
    bool saved = false;
    for (int operation = 0; hitFullSave(operation, saved); ++operation) {
        // This save leaves out the hero's record, so any change to it now could only come from the
        // remains of the broken one.
        ASSERT_TRUE(store().saveRMS({record::kJournal, record::kNetObject}));
        readAfresh();
        store().readRMS(record::kGameData);
        store().readRMS(record::kJournal);
        // The sum exposes a mixture: a new hero with the old journal would give 1507 + 500 = 2007,
        // an old hero with an emptied journal 1000.
        EXPECT_EQ(store().heroInfos(0).money + store().journal.money, saved ? 1507 : 1500) << operation;
    }
}

TEST_P(InterruptedSaveTest, ARestartedPlayerHasNothingLostAndNothingDoubled)
{
    const std::size_t pieces = hero().inventory.size();
    // The two folders on either side of the deciding operation.
    Folder justBefore;
    bool saved = false;
    // Stops at the first hit that still reports success, so justBefore keeps the folder of the
    // last failed save, and the disk holds the first one that succeeded.
    for (int operation = 0; hitFullSave(operation, saved) && !saved; ++operation)
        justBefore = folder();
    // Both folders are copied before the first pass, which overwrites the one on disk.
    for (const auto& [files, money] : {std::pair{justBefore, 1500}, {folder(), 1507}}) {
        setFolder(files);
        reboot();
        resume();
        // With the old folder, resuming has to add the journal's 500 to the hero's 1000; with the
        // new one, the 1507 must not grow.
        EXPECT_EQ(hero().getMoney(), money);
        // The experience was gained after the old save, so only the new one shows a higher level.
        EXPECT_EQ(hero().level > 1, money == 1507);
        EXPECT_EQ(hero().inventory.size(), pieces);
        for (int goods : {3, 4})
            EXPECT_EQ(hero().goodsTable[goods]->getCount(), 1);
    }
}

TEST_P(InterruptedSaveTest, WhatTheArenaSellsOrGivesIsPaidAndHadTogether)
{
    OnlineState& online = *world().online;
    const auto reward = makeRef<NetReward>();
    reward->Diamond = 5;
    reward->Exploit = 7;
    // What was paid or given, and what it bought, as a new process reads them.
    const struct {
        // Each pair holds two facts that must agree. Buying a fight takes 10 of 50 diamonds and
        // adds one fight; the reward puts 5 diamonds in the journal and gives 7 exploit.
        std::function<void()> act;
        std::function<std::pair<bool, bool>()> halves;
    } cases[] = {
        {buyArenaFight,
         [&] { return std::pair(store().heroInfos(world().heroID).diamond == 40, online.receivePKCount == 1); }},
        {[&] { Receive_NETReward(*reward); },
         [&] { return std::pair(store().journal.diamond == 5, online.self->getExploit() == 7); }},
    };
    // This becomes the new starting point, so m_old and m_journal are replaced and rewind returns
    // here.
    hero().setDiamond(50);
    ASSERT_TRUE(store().saveRMS({record::kGameData, record::kArenaCounters, record::kNetObject}));
    m_old = folder();
    m_journal = store().journal;
    for (const auto& [act, halves] : cases) {
        std::set<bool> outcomes;
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(operation);
            rewind();
            // The action changes these in memory and rewind does not touch them, so each attempt
            // sets them back.
            hero().setDiamond(50);
            hero().setExploit(0);
            online.receivePKCount = online.buyPKCount = 0;
            online.self->setExploit(0);
            std::optional<FaultyDisk> disk(std::in_place, GetParam(), operation);
            act();
            const bool struck = disk->struck();
            disk.reset();
            readAfresh();
            // The values left in memory by the action prove nothing; reading the records replaces
            // them with what reached the disk.
            for (const std::string_view name :
                 {record::kGameData, record::kJournal, record::kArenaCounters, record::kNetObject})
                store().readRMS(name);
            const auto [paid, had] = halves();
            EXPECT_EQ(paid, had);
            outcomes.insert(paid);
            // The run without a fault is checked too, before the loop ends, and it supplies the
            // outcome where the payment was made.
            if (!struck)
                break;
        }
        EXPECT_EQ(outcomes.size(), 2u);
    }
    driver().host().clearLog();
}

// A reward that the journal carries to the hero, and the mark that it was taken, are written in one commit.
TEST_P(InterruptedSaveTest, ARewardIsEitherKeptAndMarkedOrStillOffered)
{
    ChouJiangGroup& wheel = *tables().lotteryWheels.at(0);
    AwardChapter& award = *tables().chapterAwards.at(0);
    const struct {
        std::string_view record;
        ClaimState* mark;
        FormId form;
        std::function<void(frmBase&)> take;
        bool waitsForItsOpening = false;
    } rewards[] = {
        {record::kWelfare, &wheel.state, FormId::Welfare,
         [](frmBase& form) { dynamic_cast<frmNewReward&>(form).showRewardTips(0); }},
        {record::kChapterAward, &award.state, FormId::ChapterAward,
         [](frmBase& form) { dynamic_cast<frmAward&>(form).checkReceiveAwardChapter(ZTools::GetTime()); }},
        {record::kDailyReward, &world().rewards->commonDaily.STATE[0], FormId::DailyReward,
         [this](frmBase&) { click("BTN_RECEIVE"); }, true},
    };
    // Adds all kinds of gain into one number, so the check works whatever the reward turns out to
    // be.
    const auto gains = [](const MessageInfo& journal) {
        int total = journal.money + journal.diamond + static_cast<int>(journal.equipment.size());
        for (const GoodsBase* stack : journal.goods)
            total += stack->getCount();
        return total;
    };
    for (const auto& reward : rewards) {
        *reward.mark = ClaimState::Ready;
        ASSERT_TRUE(store().saveRMS(reward.record));
        m_old = folder();
        m_journal = store().journal;
        std::set<bool> outcomes;
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(fmt::format("{}, operation {}", reward.record, operation));
            rewind();
            readAfresh();
            *reward.mark = ClaimState::Locked;
            // The mark was just set to Locked, so finding it Ready again shows that it came from
            // the file and not from memory.
            store().readRMS(reward.record);
            store().readRMS(record::kJournal);
            ASSERT_EQ(*reward.mark, ClaimState::Ready);
            frmBase* form = showForm(reward.form);
            ASSERT_TRUE(form);
            // The waiting is done before the fault is armed, so operation 0 is the first one of
            // taking the reward.
            if (reward.waitsForItsOpening)
                tick(2 * kTicksPerSecond);
            std::optional<FaultyDisk> disk(std::in_place, GetParam(), operation);
            reward.take(*form);
            const bool struck = disk->struck();
            disk.reset();
            // Closed on every pass, the last one included, so that no form stays open for the next
            // reward.
            closeForm(reward.form);
            if (!struck)
                break;

            readAfresh();
            store().readRMS(reward.record);
            store().readRMS(record::kJournal);
            const bool taken = *reward.mark == ClaimState::Taken;
            // A mark without gains would be a lost reward, and gains without the mark one that can
            // be taken twice.
            EXPECT_EQ(taken, gains(store().journal) > gains(m_journal));
            outcomes.insert(taken);
        }
        EXPECT_EQ(outcomes.size(), 2u);
    }
}

// BrokenDisk is not among the values: it fails reads as well, while interruptEverywhere reads
// records with the fault still in place.
INSTANTIATE_TEST_SUITE_P(Faults, InterruptedSaveTest, testing::Values(Fault::Crash, Fault::FailedWrite),
                         [](const auto& test) { return test.param == Fault::Crash ? "Crash" : "FailedWrite"; });

} // namespace
} // namespace game
