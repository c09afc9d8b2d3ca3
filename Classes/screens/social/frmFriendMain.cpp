/*
 * Opens the friends screen from lists that the online state already holds, and runs its mail box,
 * its search by user ID and its exit. init wires the buttons, tables and field, and initForm then
 * redraws each part and blocks touches until the opening animation reports its end. Mail and
 * search each send a request and finish in a callback, which gives up at once if the shared end
 * helper rejects the reply.
 */
#include "screens/social/frmFriendMain.h"

#include "actors/hero/ZHero.h"
#include "core/ZTools.h"
#include "core/audio/MusicInfo.h"
#include "core/text/CursorTextField.h"
#include "core/text/FontManager.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "platform/ui/ScrollView.h"

namespace game {
namespace {

constexpr std::string_view kEntering = "Animation1";
// These play beside the entering animation and have no callback, so touches do not wait for them.
constexpr std::string_view kOrnaments[] = {"Animation0", "Animation2"};
constexpr float kFieldFontSize = 20;
constexpr Size kFieldSize{260, 40};
constexpr int kFieldZ = 1000;

} // namespace

OnlineState& frmFriendMain::online()
{
    return *world().online;
}

bool frmFriendMain::init()
{
    SocialForm::init();
    onClick("BTN_EXIT", &frmFriendMain::BTN_EXIT_Click);
    // Both arrows share one handler: with two ranking pages, either direction leads to the other
    // page.
    onClick("BTN_TURN_LEFT", &frmFriendMain::turnRankPage);
    onClick("BTN_TURN_RIGHT", &frmFriendMain::turnRankPage);
    onClick("BTN_GIVE_SYSTEM", &frmFriendMain::BTN_GIVE_SYSTEM_Click);
    onClick("BTN_SUGGEST_FRIEND", [] { showForm(FormId::SuggestFriend); });
    onClick("BTN_SEARCH_FRIEND", &frmFriendMain::BTN_SEARCH_FRIEND_Click);
    initTabs();
    m_tabTable.attach(find<ui::ScrollView>("SV_FRIENDS_TYPE"));
    m_rankTable.attach(find<ui::ScrollView>("SV_FRIENDS_RANK"));
    addUserIdField();
    return true;
}

void frmFriendMain::addUserIdField()
{
    m_userIdField = CursorTextField::textFieldWithPlaceHolder("此处输入用户ID", kGameFont, kFieldFontSize, kFieldSize);
    // The field takes the place of the layout's input button, centred on its position, and is
    // drawn high above the background's other nodes.
    m_userIdField->setPosition(find("BTN_INPUT_USERID")->position());
    m_userIdField->setAnchor({0.5f, 0.5f});
    find("IMG_BACKGROUND")->addNode(m_userIdField, kFieldZ);
}

void frmFriendMain::initForm(const FormArgument&)
{
    // After a fight that was called off, the lists still hold what was shown last.
    if (const auto view = std::exchange(online().friendViewBeforeFight, std::nullopt)) {
        // The exchange has emptied the stored view, so it is restored once. Any other opening
        // keeps the values that the form holds, at first the friends tab and the score page.
        m_tab = view->tab;
        m_rankPage = view->rankPage;
    }
    initFriendDefualtInfos();
    updateFriendTypeTable();
    updateFriendRankTable();
    updateFriendRankTitle();
    updateSelectApplyButton();
    updateSendMailAllFriend();
    updateAllNewTips();
    // EnterFormActionFinished lifts this block. Without that callback the form would stay deaf to
    // touches.
    blockTouches(true);
    playAnimation(Layout::FriendMain, kEntering, &frmFriendMain::EnterFormActionFinished);
    for (const std::string_view ornament : kOrnaments)
        playAnimation(Layout::FriendMain, ornament);
}

void frmFriendMain::EnterFormActionFinished()
{
    // Reads the old flag and sets it in one step, so the suggestions open by themselves the first
    // time and not again while the flag stays set.
    if (!std::exchange(online().suggestionsShown, true))
        showForm(FormId::SuggestFriend);
    blockTouches(false);
}

void frmFriendMain::initFriendDefualtInfos()
{
    ui::Widget& card = *find("PNL_OWN_CARD");
    showPlayer(card, own().icon, own().nickname);
    card.find("ATL_PLAYER_USERID")->setText(own().getUserID());
    card.find("ATL_PLAYER_LEVEL")->setNumber(own().level);
    card.find("ATL_PLAYER_FTVALUE")->setNumber(own().getFightingValue());
    showNumberOrNone(card, "CMRANK", own().CMRank);
    showNumberOrNone(card, "FTRANK", own().FTRank);
}

void frmFriendMain::updateAllNewTips()
{
    const auto mark = [this](std::string_view button, bool isNew) {
        find(button)->find("IMG_NEW_TIPS")->setVisible(isNew);
    };
    mark("BTN_APPLY_TO", own().hasApplicationsSent);
    mark("BTN_APPLY_FROM", own().hasApplicationsReceived);
    mark("BTN_GIVE_SYSTEM", own().hasNewMail);
}

void frmFriendMain::bindRow(ui::Widget& row, std::string_view button, const RefPtr<NetFriend>& entry, RowAction action)
{
    // The handler keeps its own reference to the entry, so a tap still reaches the player that the
    // row was built for after the shared list has been refilled or has lost that entry.
    onClick(row.find(button), [this, entry, action] { (this->*action)(*entry); });
}

void frmFriendMain::BTN_GIVE_SYSTEM_Click()
{
    if (beginRequest())
        net().checkAllMail({this, &frmFriendMain::BTN_GIVE_Mail_CallBack});
}

void frmFriendMain::BTN_GIVE_Mail_CallBack(const Reply& reply)
{
    // A new list each time, so that a garbled reply cannot offer collected gifts again.
    Table<NetFriend> senders;
    if (!endList(reply, kNothingFound, senders))
        return;
    // Each gift pays, and a friend gives one a day: more than a friend list holds came from no server of ours.
    if (std::ssize(senders) > kMostFriends) {
        tell(GbkText::fromUtf8(kNothingFound));
        return;
    }
    if (senders.empty())
        tell("还没有好友赠送的礼物哟"_gbk);
    else
        showForm(FormId::MailMain, FormArgument::ofRecord(std::move(senders)));
    // An empty list clears the mark just as a full one does. A failed reply or an oversized list
    // has returned before this and leaves the mark alone.
    own().hasNewMail = false;
    updateAllNewTips();
}

void frmFriendMain::BTN_SEARCH_FRIEND_Click()
{
    if (!checkNetwork())
        return;
    const std::string& userId = m_userIdField->getInputText();
    // The tests run from empty, through the player's own ID, to text that is no number. Just an ID
    // that passes all three opens the waiting form and goes to the server.
    if (userId.empty()) {
        tell("用户ID不能为空"_gbk);
    } else if (userId == own().getUserID()) {
        tell("不能添加自己为好友"_gbk);
    } else if (!ZTools::isStringNum(userId)) {
        tell("请输入有效的用户ID"_gbk);
    } else {
        showForm(FormId::Waiting);
        net().searchNetObjectBYUserID({this, &frmFriendMain::searchNetObjectCallBack}, userId);
    }
}

void frmFriendMain::searchNetObjectCallBack(const Reply& reply)
{
    if (!endRequest(reply, kNothingFound))
        return;
    const std::string text = replyText(reply);
    // Text that is no JSON object counts as nothing found. An object that yields no player asks
    // the user to check the ID instead.
    if (!platform::JsonDocument(text).root().isObject()) {
        tell(GbkText::fromUtf8(kNothingFound));
    } else if (const RefPtr<NetObject> player = parseSearchNetObject(text)) {
        // This flag enables the add button on the form that shows the player.
        player->fromSearch = true;
        showForm(FormId::SearchedFriend, player);
    } else {
        tell("未查询到该用户，请检测输入用户的正确性"_gbk);
    }
}

void frmFriendMain::BTN_EXIT_Click()
{
    ZGame& game = world();
    game.setScriptVar(ScriptVar::FriendsLeft, kScriptVarDone);
    // With an arena result set, the hero leaves the arena level and the rest is skipped: the level
    // music, the pause check and the return to the normal fight mode belong to the other way out.
    if (online().arenaResult != ArenaResult::None) {
        dismiss();
        return game.hero->leaveArenaLevel();
    }
    MusicInfo::sharedMusicInfo().playMusicWithFadeInAndOut(kLevelMusic);
    ExitFormCheckPause();
    game.fightMode = FightMode::Normal;
}

void frmFriendMain::onExit()
{
    SocialForm::onExit();
    m_tabTable.clear();
    m_rankTable.clear();
    m_userIdField->removeFromParent();
}

} // namespace game
