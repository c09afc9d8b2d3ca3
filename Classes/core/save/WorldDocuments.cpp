/*
 * Maps a record name to the function that writes or reads that record's JSON. The functions take
 * no object: each finds its state through world() or the reward manager when it runs, so those
 * must be set up by then, though not yet when the document is looked up. One function serves both
 * directions, and steps that belong to loading alone stand behind isReading(). Most records sit
 * under a single root object that a table supplies, while the daily rewards bring their own three.
 */
#include "core/save/WorldDocuments.h"

#include "core/ids/RecordName.h"
#include "core/items/WeaponSystem.h"
#include "core/save/SavedLists.h"
#include "core/tables/RewardManager.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "online/OnlineState.h"

#include <algorithm>
#include <limits>

namespace game::save {
namespace {

// For a list saved without its length: reading asks for as many entries as an int can count, and
// the array's end is what stops it.
constexpr int kAllEntries = std::numeric_limits<int>::max();
constexpr int kLastPortrait = 11;

void netDocument(JsonArchive& json)
{
    NetObject& self = *world().online->self;
    json.object("BASEValue", [&] {
        json.field("UserID", self.UserID);
        json.field("NickName", self.nickname);
        json.field("UserICON", self.icon, 0, kLastPortrait);
        json.field("HeroID", self.heroID, 0, 1);
        json.field("Level", self.level);
        // Score and exploit sit behind getters and setters, so the number passes through a call
        // instead of a field reference. The setters therefore run on writing too.
        self.setScore(json.number("Score", self.getScore(), self.getScore()));
        self.setExploit(json.number("Exploit", self.getExploit(), self.getExploit()));
        json.field("Data", self.Info);
        // Written but not read back, so loading leaves the uid that the object already has.
        if (!json.isReading())
            json.field("KeyID", self.uid);
    });
    // The player's own row in the friend list holds copies of these three values, which would
    // still show the old ones after a load.
    if (json.isReading()) {
        NetFriend& entry = *world().online->ownFriendEntry;
        entry.UserID = self.UserID;
        entry.nickname = self.nickname;
        entry.icon = self.icon;
    }
}

// Both daily rows share this layout except for one flag, which has another key in each and for the
// common row lives outside the row itself. The caller therefore passes the key and the flag.
void dailyRowValues(JsonArchive& json, DailyRewardObject& row, std::string_view flagKey, bool& flag)
{
    json.field("bOpen", row.bOpen);
    json.field("KeepDay", row.KeepDay, 0, DailyRewardObject::kDays - 1);
    json.time("LastTime", row.LastTime);
    json.field(flagKey, flag);
    json.field("RewardReceiveCount", row.RewardReceiveCount);
}

void dayStates(JsonArchive& json, std::string_view key, DailyRewardObject& row)
{
    json.each(key, row.STATE, [&](ClaimState& state) { claimState(json, "STATE", state); });
}

void offeredEquipment(JsonArchive& json, std::vector<int>& ids)
{
    const int held = std::ssize(ids);
    // Only slots that exist are filled, whatever count the file gives: with 3 offers held, a count
    // of 5 still reads 3.
    json.array("rewardArray", std::min(held, json.number("randomEquipCount", held)), [&](int index) {
        const int id = json.number("EquipID", ids[index], ids[index]);
        // An id with no weapon template leaves the slot's present offer in place. An unchanged id
        // passes without a lookup, which covers the writing direction.
        if (id == ids[index] || WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id))
            ids[index] = id;
    });
}

void dailyRewardDocument(JsonArchive& json)
{
    RewardState& rewards = *world().rewards;
    // This object has to be handled first: it loads newPlayer, which decides further down whether
    // the saved offers are read at all.
    json.object("CMObject", [&] {
        DailyRewardObject& row = rewards.commonDaily;
        json.object("CMBASEValue", [&] {
            json.field("bFinished", row.bFinished);
            dailyRowValues(json, row, "newPlayer", rewards.newPlayer);
        });
        // A finished week starts over at the next launch.
        if (json.isReading() && row.bFinished)
            row = {.LastTime = row.LastTime, .bOpen = true, .RewardReceiveCount = 1};
        dayStates(json, "CMBASEArray", row);
    });
    json.object("VIPObject", [&] {
        DailyRewardObject& row = rewards.vipDaily;
        json.object("VIPBASEValue", [&] { dailyRowValues(json, row, "bFirstReceived", row.bFirstReceived); });
        dayStates(json, "VIPBASEArray", row);
    });
    // The offers in an older version's save belong to another table.
    if (json.isReading() && !rewards.newPlayer)
        return;
    json.object("DAILYREWARDObject", [&] {
        const int days = std::ssize(rewards.dailyRewards);
        json.array("DAILYREWARDArray", std::min(days, json.number("Count", days)),
                   [&](int day) { offeredEquipment(json, rewards.dailyRewards[day]->offeredEquipment); });
    });
}

void arenaDocument(JsonArchive& json)
{
    OnlineState& online = *world().online;
    json.object("BASEValue", [&] {
        json.time("pPKRewardLastTime", online.pPKRewardLastTime);
        json.field("receivePKCount", online.receivePKCount);
        json.field("buyPKCount", online.buyPKCount);
        json.field("PKTotalCount", online.PKTotalCount);
    });
}

void timeLimitedDocument(JsonArchive& json)
{
    RewardState& rewards = *world().rewards;
    json.object("BASEValue", [&] {
        json.time("pACTRewardLastTime", rewards.pACTRewardLastTime);
        json.field("receiveACTCount", rewards.receiveACTCount);
        json.field("buyACTCount", rewards.buyACTCount);
        json.field("bFirstEnterACTDup", rewards.bFirstEnterACTDup);
    });
}

void oldUserDocument(JsonArchive& json)
{
    // The record has no values of its own, just the empty object.
    json.object("BASEValue", [] {});
}

void feedbackDocument(JsonArchive& json)
{
    NetComplain& queue = *world().online->complaints;
    // The flag is only written. After a load it is whatever the queue makes of the entries added
    // below.
    if (!json.isReading())
        json.object("BASEValue", [&] { json.field("bNeedUpdate", queue.bNeedUpdate); });
    json.array("ComplainValue", json.isReading() ? kAllEntries : std::ssize(queue.entries), [&](int index) {
        // While reading, the queue does not hold this entry yet, so indexing it would run past its
        // end. A blank entry is filled instead and then added through the queue's own function.
        NetComplain::Entry entry = json.isReading() ? NetComplain::Entry{} : queue.entries[index];
        json.field("strComplain", entry.strComplain);
        json.field("strQQ", entry.strQQ);
        if (json.isReading())
            queue.addNewComplain(entry.strComplain, entry.strQQ);
    });
}

void eventDocument(JsonArchive& json)
{
    RewardState& rewards = *world().rewards;
    json.object("BASEValue", [&] { json.field("bHasReceiveAllIPhone6", rewards.eventRewardsAllReceived); });
    json.each("RewardValue", rewards.eventRewards, [&](RewardIPhone6* reward) {
        json.field("bFinished", reward->bFinished);
        json.field("timeFPSRate", reward->countdownTicks);
    });
    // Runs after the loop, so that the check sees all the loaded flags and countdowns instead of a
    // half-filled list.
    if (json.isReading())
        world().checkRewardIPhone6();
}

void chapterAwardDocument(JsonArchive& json)
{
    AwardChapterObject& progress = world().rewards->chapterAward;
    json.object("BASEValue", [&] {
        json.time("beginReceiveTime", progress.beginReceiveTime);
        json.field("bFinished", progress.bFinished);
        json.field("receiveDays", progress.receiveDays);
    });
    // The progress above lives in the world's reward state, but the claim states lie in the reward
    // manager's own award objects. Loading writes straight into those, so the manager's list must
    // be filled beforehand.
    json.each("RewardValue", RewardManager::sharedRewardManager()->chapterAwards,
              [&](AwardChapter* award) { claimState(json, "state", award->state); });
}

void welfareDocument(JsonArchive& json)
{
    RewardState& rewards = *world().rewards;
    json.object("BASEValue", [&] {
        json.time("lastNewRewardReceiveTime", rewards.lastNewRewardReceiveTime);
        json.time("plastDailyWelfare", rewards.dailyWelfare.plastDailyWelfare);
        json.field("dailyWelfareCount", rewards.dailyWelfare.dailyWelfareCount);
    });
    // As with the chapter awards, the states are stored in the manager's objects and matched to
    // them by position, not by an id. A changed order of the wheels would give old states to other
    // wheels.
    json.each("RewardValue", RewardManager::sharedRewardManager()->lotteryWheels,
              [&](ChouJiangGroup* wheel) { claimState(json, "state", wheel->state); });
}

// A plain function pointer is enough because the functions capture nothing, and it lets the table
// below be a constant.
struct RootedDocument {
    std::string_view record;
    std::string_view root;
    void (*members)(JsonArchive&);
};

constexpr RootedDocument kRootedDocuments[] = {
    {record::kNetObject, "NETObject", netDocument},
    {record::kArenaCounters, "PKObject", arenaDocument},
    {record::kTimeLimitedCounters, "ACTObject", timeLimitedDocument},
    {record::kOldUser, "OldUserObject", oldUserDocument},
    {record::kFeedback, "NetComplainObject", feedbackDocument},
    {record::kEventReward, "IPhone6Object", eventDocument},
    {record::kChapterAward, "AwardChapterObject", chapterAwardDocument},
    {record::kWelfare, "NewRewardObject", welfareDocument},
};

} // namespace

JsonArchive::Document worldDocument(std::string_view recordName)
{
    // Kept out of the table because it writes three objects side by side instead of one root.
    if (recordName == record::kDailyReward)
        return dailyRewardDocument;
    const auto* found = std::ranges::find(kRootedDocuments, recordName, &RootedDocument::record);
    if (found == std::end(kRootedDocuments))
        return nullptr;
    // The captured pointer stays valid however long the document is kept, since the table has
    // static storage.
    return [found](JsonArchive& json) { json.object(found->root, [&] { found->members(json); }); };
}

} // namespace game::save
