// The save reader, and the replies of the server that carry players.
#include "core/io/Base64.h"
#include "online/NetFriend.h"
#include "online/OnlineState.h"
#include "tests/faults/fuzz/FuzzGame.h"
#include "tests/faults/fuzz/FuzzTargets.h"

namespace game::fuzz {
namespace {

constexpr std::string_view kSaveFiles[] = {
    "hero0P.yqdat",
    "hero0.yqdat",
    "hero1P.yqdat",
    "hero1.yqdat",
    "equipment.yqdat",
    record::kWallet,
    record::kArenaGoods,
    record::kJournal,
    record::kTeaching,
    record::kNetObject,
    record::kDailyReward,
    record::kArenaCounters,
    record::kTimeLimitedCounters,
    record::kOldUser,
    record::kFeedback,
    record::kEventReward,
    record::kChapterAward,
    record::kWelfare,
};

constexpr std::string_view kRecords[] = {
    record::kGameData,  record::kArenaGoods,  record::kJournal,       record::kTeaching,
    record::kNetObject, record::kDailyReward, record::kArenaCounters, record::kTimeLimitedCounters,
    record::kOldUser,   record::kFeedback,    record::kEventReward,   record::kChapterAward,
    record::kWelfare,
};

/// The file's container around a JSON text: version 1000, the length, and the Base64 text.
std::string container(std::string_view json)
{
    const std::string text = EnCodingData(json);
    std::string bytes("\0\0\x03\xe8", 4);
    for (int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(text.size() >> shift);
    return bytes + text;
}

} // namespace

/// The first byte picks a file, and whether the rest is the JSON text within the container or the file itself. The
/// game then reads every record, and restores the hero from them as a continued game does.
Reader saveReader()
{
    auto game = std::make_shared<FuzzGame>();
    game->enterField();
    return [game](std::string_view bytes) {
        if (bytes.empty())
            return;
        const auto choice = static_cast<unsigned char>(bytes[0]);
        const std::string_view file = kSaveFiles[(choice >> 1) % std::size(kSaveFiles)];
        bytes.remove_prefix(1);
        putFile(game->saveFolder() / file, (choice & 1) != 0 ? std::string(bytes) : container(bytes));
        GameRecord& store = GameRecord::sharedGameRecord();
        for (std::string_view name : kRecords)
            store.readRMS(name);
        world().loadMode = LoadMode::Continue;
        world().RestoreGameData();
        std::filesystem::remove(game->saveFolder() / file);
        game->forget();
    };
}

/// Bytes as the body of the arena's lists, of the friend list, and of a rival's record.
Reader replyReader()
{
    auto game = std::make_shared<FuzzGame>();
    game->enterField();
    return [game](std::string_view bytes) {
        ZGame& game_ = world();
        for (const bool withOwnRanks : {false, true}) {
            game_.parsePKList(bytes, withOwnRanks);
            for (const auto& entry : game_.getCURPKList())
                game_.setRandomPKObject(entry.get());
        }
        ZGame::Friends friends;
        ZGame::parseFriendList(bytes, friends);
        ZGame::sortFriendListBYRank(friends, ArenaList::Score);
        game->forget();
    };
}

} // namespace game::fuzz
