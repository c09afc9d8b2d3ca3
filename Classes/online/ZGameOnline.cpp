/*
 * Fills the world's arena and friend lists from server replies, orders the friend ranking and
 * picks the arena opponent. A reply is checked as a whole before its list is cleared, so a
 * malformed one leaves the old entries in place. Rows become player records through one shared
 * reader, plus the members peculiar to each kind. An opponent's snapshot text stays unparsed until
 * that opponent is chosen.
 */
#include "core/world/ZGame.h"

#include "core/ZTools.h"
#include "core/world/RewardState.h"
#include "online/ArenaEntry.h"
#include "online/OnlineState.h"
#include "online/Replies.h"

namespace game {
namespace {

using platform::JsonDocument;
using platform::JsonView;

constexpr int kArenaListCapacity = 20;
constexpr int kOwnRankRows = 2;

/// The members that arena rows and friend rows spell alike.
template <class Player>
RefPtr<Player> readPlayer(JsonView row)
{
    RefPtr<Player> player = makeRef<Player>();
    player->uid = row["Id"].asInt();
    player->UserID = row["UserID"].asText();
    player->nickname = row["NickName"].asText();
    player->icon = row["Icon"].asInt();
    player->level = row["Level"].asInt();
    player->setFightingValue(row["FightingValue"].asInt());
    player->setScore(row["Score"].asInt());
    player->CMRank = row["CMRank"].asInt();
    player->FTRank = row["FTRank"].asInt();
    return player;
}

RefPtr<NetFriend> readFriendEntry(JsonView row)
{
    RefPtr<NetFriend> entry = readPlayer<NetFriend>(row);
    // Friend rows spell the hero's id HeroID; arena rows spell it ID.
    entry->heroID = row["HeroID"].asInt();
    entry->Available = row["Available"].asInt() != 0;
    entry->sendMailstate = row["sendMailstate"].asBool();
    return entry;
}

} // namespace

// ID and Id are different members here: ID is the hero, while Id, taken by readPlayer, is the
// player's number.
RefPtr<NetObject> readArenaEntry(JsonView row)
{
    RefPtr<NetObject> entry = readPlayer<NetObject>(row);
    entry->heroID = row["ID"].asInt();
    entry->Info = row["Info"].asText();
    return entry;
}

// Parsing writes to whichever list arenaList names at that moment, so it must already match the
// request when the reply is parsed.
ZGame::Players& ZGame::getCURPKList()
{
    return online->arenaList == ArenaList::Score ? online->scoreList : online->fightingList;
}

bool ZGame::parsePKList(std::string_view text, bool withOwnRanks)
{
    const JsonDocument reply(text);
    const JsonView rows = reply.root();
    if (!isListOfObjects(rows))
        return false;
    // With own ranks, the last two rows are not opponents: 12 rows give 10 entries, and rows 10
    // and 11 hold the player's places on the score and fighting lists. A single row gives a count
    // of -1, so the loop does not run and the size test below skips the ranks.
    const int count = std::min(rows.size() - (withOwnRanks ? kOwnRankRows : 0), kArenaListCapacity);
    Players& list = getCURPKList();
    list.clear();
    for (int index = 0; index < count; ++index)
        list.push_back(readArenaEntry(rows.at(index)));

    if (withOwnRanks && rows.size() >= kOwnRankRows) {
        NetObject& self = *online->self;
        // The exchange keeps the old place as previousCMRank while storing the new one.
        self.previousCMRank = std::exchange(self.CMRank, rows.at(count)["CMRank"].asInt());
        self.FTRank = rows.at(count + 1)["FTRank"].asInt();
    }
    return true;
}

bool ZGame::parseFriendList(std::string_view text, Friends& list)
{
    // When there is no NUL, find gives npos and substr takes the whole text.
    logDebug("{}", text.substr(0, text.find('\0')));
    const JsonDocument reply(text);
    if (!isListOfObjects(reply.root()))
        return false;
    list.clear();
    for (const JsonView row : reply.root().elements())
        list.push_back(readFriendEntry(row));
    return true;
}

void ZGame::sortFriendListBYRank(Friends& list, ArenaList key)
{
    // Holds references of its own, so the entries survive being erased from the list. They are
    // gathered backwards and appended last: A and D unavailable, B third and C first turn A, B, C,
    // D into C, B, D, A. Sorting again flips A and D.
    Friends unranked;
    for (const RefPtr<NetFriend>& entry : list | std::views::reverse) {
        if (!entry->isPKAvailable())
            unranked.push_back(entry);
    }
    std::erase_if(list, [](const NetFriend* entry) { return !entry->isPKAvailable(); });
    if (key == ArenaList::Score || key == ArenaList::Fighting) {
        std::ranges::stable_sort(list, {}, [key](const NetFriend* entry) {
            return key == ArenaList::Score ? entry->CMRank : entry->FTRank;
        });
    }
    list.insert(list.end(), unranked.begin(), unranked.end());
}

void ZGame::addSelfToFriendRanks(ArenaList key)
{
    // A reply that was no list has left the old one, own entry and all.
    Friends& ranks = online->friendRanks;
    if (std::ranges::find(ranks, online->ownFriendEntry) == ranks.end())
        ranks.push_back(online->ownFriendEntry);
    sortFriendListBYRank(ranks, key);
}

void ZGame::setRandomPKObject(NetObject* who)
{
    // The opponent is the list's own record, not a copy. Drawing it again costs no second parse,
    // as parseData works once per record.
    online->opponent = who;
    who->parseData();
}

void ZGame::RandomPKObject(const Players& list)
{
    // An empty list leaves the previous opponent in place.
    if (!list.empty())
        setRandomPKObject(list[ZTools::getRandomValue(0, static_cast<int>(list.size()))]);
}

int ZGame::getReceivePKCount() const
{
    return online->receivePKCount;
}

void ZGame::setReceivePKCount(int count)
{
    online->receivePKCount = count;
}

// This count lives in the reward state, unlike the arena count above, which is part of the online
// state.
int ZGame::getReceiveACTCount() const
{
    return rewards->receiveACTCount;
}

void ZGame::setReceiveACTCount(int count)
{
    rewards->receiveACTCount = count;
}

} // namespace game
