// The arena's ranking, and the choice of an opponent.

#include "screens/arena/frmPKMain.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "online/ArenaEntry.h"
#include "online/NetManager.h"
#include "online/OnlineState.h"
#include "platform/ui/Ui.h"
#include "screens/arena/PlayerWidgets.h"

namespace game {
namespace {

using platform::HttpResponse;

// Neighbouring rows start 68 apart and are 52 high, which leaves a gap of 16 between them.
constexpr int kRowHeight = 52;
constexpr int kRowPitch = 68;
/// How many further random picks one reply of candidates serves.
constexpr int kCandidateReuses = 5;

OnlineState& online()
{
    return *world().online;
}

/// False, and the cache as it was, when the text is no list of players.
bool parsePKRandomList(std::string_view text)
{
    const platform::JsonDocument candidates(text);
    if (!isListOfObjects(candidates.root()))
        return false;
    online().opponentCache.clear();
    for (const platform::JsonView row : candidates.root().elements())
        online().opponentCache.push_back(readArenaEntry(row));
    return true;
}

} // namespace

// ---- Rows

void frmPKMain::updateRankListWithType(ArenaList type)
{
    find("BTN_CM_TOPLIST")->setBright(type == ArenaList::Score);
    find("BTN_FT_TOPLIST")->setBright(type == ArenaList::Fighting);
}

void frmPKMain::initPKTables()
{
    // The old rows go first, or the new ones would be added on top of them.
    exitPKForm();
    const ZGame::Players& players = world().getCURPKList();
    const int count = static_cast<int>(players.size());
    // The last row needs no gap below it: ten players give 9 * 68 + 52 = 664.
    m_list->setInnerSize(Size(m_list->contentSize().width, (count - 1) * kRowPitch + kRowHeight));
    initScrollView(*m_list);
    for (int index = 0; index < count; ++index) {
        ui::Widget* row = copyLayout(Layout::PKRow);
        // Positions count from the bottom, so the first player gets the highest one. With ten
        // rows, row 0 stands at 664 - 52 = 612, row 1 at 544 and row 9 at 0.
        row->setPosition(0, m_list->innerSize().height - kRowHeight - kRowPitch * index);
        // The tag is the player's index in the current list. updatePKTables finds the player by
        // it, and fillRow passes it on to the buttons.
        row->setTag(index);
        m_list->addWidget(row);
    }
    updatePKTables();
}

void frmPKMain::updatePKTables()
{
    const ZGame::Players& players = world().getCURPKList();
    for (ui::Widget* row : m_list->widgets()) {
        // Refills the rows that exist without rebuilding them. A row whose tag has no player in
        // the list keeps what it shows.
        if (const NetObject* player = rowAt(players, row->tag()))
            fillRow(*row, *player, row->tag());
    }
}

void frmPKMain::fillRow(ui::Widget& row, const NetObject& player, int index)
{
    // The player's own row stays in the list, but can neither be fought nor be asked for
    // friendship.
    const bool own = player.UserID == online().self->UserID;
    for (ui::Widget* button : {onClick(row.find("BTN_COMPETE"), &frmPKMain::BTN_COMPETE_Click),
                               onClick(row.find("BTN_ADD_FRIEND"), &frmPKMain::BTN_ADD_FRIEND_Click)}) {
        // The click handlers receive the button and not its row, so each button must carry the
        // index itself.
        button->setTag(index);
        button->setEnabled(!own);
    }
    // The rank shown belongs to the ranking on display: CMRank in the score list, FTRank
    // otherwise.
    showRank(row, kRowRank, online().arenaList == ArenaList::Score ? player.CMRank : player.FTRank);
    row.find("LBL_PLAYER_NAME")->setText(player.nickname);
    showHeroMark(row, player.heroID);
    row.find("ATL_FIGHTING")->setNumber(player.getFightingValue());
    row.find("ATL_LEVEL")->setNumber(player.level);
    row.find("ATL_SCORE")->setNumber(player.getScore());
    row.find("IMG_HERO_ICON")->setPicture(portraitPicture(player.icon));
}

void frmPKMain::exitPKForm()
{
    m_list->removeAllWidgets();
    // With the inner size back at the size of the view, an empty list has nothing to scroll.
    m_list->setInnerSize(m_list->contentSize());
}

// ---- Fetching a list

void frmPKMain::switchList(ArenaList type)
{
    playEffect(Sound::Click);
    if (online().arenaList == type)
        return;
    // The type changes before the reply is here. The old one is kept so that getTopListCallBack
    // can put it back if the request fails.
    m_previousList = std::exchange(online().arenaList, type);
    requestTopList();
}

void frmPKMain::BTN_BACK_TOPLIST_Click()
{
    playEffect(Sound::Click);
    requestTopList();
}

void frmPKMain::BTN_GPS_NEARBYLIST_Click()
{
    playEffect(Sound::Click);
    // Both kinds of list arrive in getTopListCallBack, and this flag is how it knows which one was
    // asked for.
    m_nearbyAsked = true;
    net().getNearByList({this, &frmPKMain::getTopListCallBack}, *online().self);
    showForm(FormId::Waiting);
}

void frmPKMain::requestTopList()
{
    net().getTopList({this, &frmPKMain::getTopListCallBack}, *online().self);
    showForm(FormId::Waiting);
}

void frmPKMain::getTopListCallBack(const HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    // Both notes are taken and reset before the outcome is known, so that neither a success nor a
    // failure leaves them behind for the next reply.
    const bool nearby = std::exchange(m_nearbyAsked, false);
    const std::optional<ArenaList> previous = std::exchange(m_previousList, std::nullopt);
    const std::optional<std::string> list = wholeReply(reply);
    if (list && world().parsePKList(*list, !nearby)) {
        initPKTables();
        showOwnRanks();
    } else {
        tell(reply.status == server::status::kNobodyNear ? "您的附近暂时没有合适的对手，请稍后再试"_gbk
                                                         : "勇者人数真多呀，稍等一会再来看看榜单呗。"_gbk);
        // The rows stay, and their buttons must go on acting on the list that they show.
        online().arenaList = previous.value_or(online().arenaList);
    }
    // Runs on both paths. After a failed change of tab the type has just been put back, so the
    // bright tab matches the rows still on screen.
    updateRankListWithType(online().arenaList);
}

// ---- Making a friend

void frmPKMain::BTN_ADD_FRIEND_Click(ui::Widget& button)
{
    if (!SMSInfo::sharedSMSInfo().isNetWorkConnected()) {
        tell("嗯……联系不到女神耶，试试把网络打开吧"_gbk);
    } else if (const NetObject* player = rowAt(world().getCURPKList(), button.tag())) {
        // Only the callback closes this form again, so it opens just where a request follows.
        showForm(FormId::Waiting);
        net().addAFriend({this, &frmPKMain::addAFriendCallBack}, player->UserID, player->uid);
    }
}

void frmPKMain::addAFriendCallBack(const HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    // A readable answer is shown in the server's own words; the fixed text stands in when there is
    // none.
    if (const std::optional<ActionReply> answer = replyAction(reply))
        tell(GbkText::fromUtf8(answer->describe));
    else
        tell("好友申请失败，请稍后再试"_gbk);
}

// ---- Choosing an opponent

void frmPKMain::BTN_COMPETE_Click(ui::Widget& button)
{
    if (world().getReceivePKCount() < 1)
        return Prepare_BUY_PKCOUNT();
    if (NetObject* player = rowAt(world().getCURPKList(), button.tag())) {
        world().setRandomPKObject(player);
        meetOpponent();
    }
}

void frmPKMain::BTN_PK_RANDOM_Click()
{
    if (world().getReceivePKCount() < 1)
        return Prepare_BUY_PKCOUNT();
    playEffect(Sound::Click);
    // A request sets the counter to 5. The next five taps take it down to 0 and pick from the
    // cached candidates, and the tap after them asks the server again.
    if (online().opponentCacheUses > 0) {
        --online().opponentCacheUses;
        return FindPKObject();
    }
    online().opponentCacheUses = kCandidateReuses;
    // The request is made from the online player, whose level must first catch up with the hero's.
    online().self->level = world().hero->level;
    net().getRandomPKObject({this, &frmPKMain::getRandomPKObject}, *online().self);
    showForm(FormId::Waiting);
}

void frmPKMain::getRandomPKObject(const HttpResponse& reply)
{
    closeForm(FormId::Waiting);
    const std::optional<std::string> text = wholeReply(reply);
    if (!text || !parsePKRandomList(*text)) {
        tell("没有敢应战的勇士耶，再找找看吧。"_gbk);
        return;
    }
    FindPKObject();
}

void frmPKMain::FindPKObject()
{
    // A fresh reply and a tap served from the cache both lead here, so this one test covers an
    // empty cache for both.
    if (online().opponentCache.empty()) {
        tell("勇者也需要休息，咱们还是回去休息一下再来吧。"_gbk);
        return;
    }
    world().RandomPKObject(online().opponentCache);
    meetOpponent();
}

void frmPKMain::meetOpponent()
{
    // The opponent must be set in the world before this point, as the next form opens without an
    // argument.
    exitPKForm();
    dismiss();
    showForm(FormId::PKFound);
}

} // namespace game
