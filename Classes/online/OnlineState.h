#pragma once

#include "online/NetComplain.h"
#include "online/NetEndlessObject.h"
#include "online/NetFriend.h"
#include "online/NetNotice.h"
#include "online/NetObject.h"
#include "online/NetReward.h"
#include "online/PlayerInfo.h"

#include <cstdint>
#include <optional>

namespace game {

enum class OnlineBranch { Arena, Friends };
enum class ArenaList { Score, Fighting };
enum class ArenaResult { None, Lost, Won };
enum class FriendType;

/// What the friends screen shows.
struct FriendView {
    FriendType tab;
    ArenaList rankPage;
};

/// What the world remembers of the game server. None of the single records is ever null.
struct OnlineState {
    RefPtr<NetObject> self = makeRef<NetObject>();
    RefPtr<NetObject> opponent = makeRef<NetObject>();
    RefPtr<NetFriend> ownFriendEntry = makeRef<NetFriend>();
    RefPtr<NetReward> reward = makeRef<NetReward>();
    RefPtr<NetReward> weekReward = makeRef<NetReward>();
    RefPtr<NetNotice> notice = makeRef<NetNotice>();
    RefPtr<NetComplain> complaints = makeRef<NetComplain>();
    RefPtr<PlayerInfo> playerInfo = makeRef<PlayerInfo>();
    RefPtr<NetEndlessObject> endless = makeRef<NetEndlessObject>();

    OnlineBranch branch = OnlineBranch::Arena;
    std::int64_t serverTime = 0; ///< As last told, in seconds since 1970.

    // Friends.
    Table<NetFriend> friends;
    Table<NetFriend> friendRanks;
    Table<NetFriend> suggestedFriends;
    bool suggestionsShown = false;
    bool friendFight = false;
    std::optional<FriendView> friendViewBeforeFight; ///< For a fight that is called off; void once the lists reload.

    // The arena.
    Table<NetObject> scoreList;
    Table<NetObject> fightingList;
    ArenaList arenaList = ArenaList::Score;
    Table<NetObject> opponentCache;
    int opponentCacheUses = 0; ///< How often the cached random opponents have been drawn from.
    ArenaResult arenaResult = ArenaResult::None;
    int pkMode = 0; ///< The difficulty, from 0 to 2: the rival links its skills from 1 and answers the player's at 2.

    // Saved under these names.
    int receivePKCount = 0; ///< Fights left today.
    int buyPKCount = 0;     ///< Fights bought today.
    int PKTotalCount = 0;
    std::int64_t pPKRewardLastTime = 0; ///< The last refill, in seconds since 1970.
};

} // namespace game
