/*
 * Registers a name and a portrait, then leads the player on to the arena or the friends screen,
 * whichever online().branch asks for. An accepted reply becomes the identity of both the arena
 * player and the friend entry, and the form closes. From there each callback checks its reply and
 * starts the next request, and the waiting form stays up until the last one opens the target
 * screen. A step that fails ends in giveUp, which returns the player to the level.
 */
#include "screens/social/frmPlayerRegister.h"

#include "actors/hero/ZHero.h"
#include "core/audio/MusicInfo.h"
#include "core/ids/GuideScenario.h"
#include "core/input/KeyCondition.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "online/NetManager.h"
#include "online/OnlineState.h"
#include "screens/arena/ArenaRules.h"
#include "screens/arena/PlayerWidgets.h"
#include "screens/social/InputField.h"

namespace game {
namespace {

constexpr int kDefaultIcon = 4;
constexpr float kNameFontSize = 20;
// Measured by nameLength, so eight ASCII letters or four Chinese characters just fit.
constexpr int kLongestName = 8;

OnlineState& online()
{
    return *world().online;
}

/// The bytes that a name takes in GB2312: one for ASCII and two for any other character, even one that it lacks.
int nameLength(std::string_view utf8)
{
    constexpr unsigned char kFirstTrailByte = 0x80;
    constexpr unsigned char kFirstLeadByte = 0xc0;
    int length = 0;
    for (const unsigned char byte : utf8) {
        // In UTF-8 the bytes from 0x80 to 0xbf only continue a character, so they add nothing. The
        // text "a中" has the bytes 61 e4 b8 ad and counts 1 + 2 + 0 + 0 = 3.
        if (byte < kFirstTrailByte)
            length += 1;
        else if (byte >= kFirstLeadByte)
            length += 2;
    }
    return length;
}

void backToGame(ScriptVar left)
{
    world().setScriptVar(left, kScriptVarDone);
    closeForm(FormId::PKBackground);
    world().switchToState(GameState::Run);
}

// The form is gone by the time that the box is dismissed, so the listener must not need it.
void giveUp(const GbkText& reason, ScriptVar left)
{
    // The waiting form has been open since the name was confirmed. The chain ends here, so nothing
    // later would close it.
    closeForm(FormId::Waiting);
    showForm(FormId::MessageBox, reason)->addListenerCallBack([left](FormResult) { backToGame(left); });
}

void giveUpArena()
{
    giveUp("排行榜结果暂时还没出来，咱们先去刷副本吧"_gbk, ScriptVar::ArenaLeft);
}

void giveUpFriends()
{
    giveUp("好友系统暂时还没出来，咱们先去刷副本吧"_gbk, ScriptVar::FriendsLeft);
}

} // namespace

bool frmPlayerRegister::init()
{
    takeLayout(Layout::PlayerRegister);
    onClick("BTN_PLAYER_SICON", &frmPlayerRegister::BTN_PLAYER_SICON_Click);
    onClick("BTN_RANDOM_NAME", &frmPlayerRegister::BTN_RANDOM_NAME_Click);
    onClick("BTN_CONFIRM", &frmPlayerRegister::BTN_CONFIRM_Click);
    onClick("BTN_CLOSED", &frmPlayerRegister::BTN_CLOSED_Click);
    // The handler copies the index, so each portrait button keeps its own.
    for (int icon = 0; icon < kPortraitCount; ++icon)
        onClick(portraitButton(icon), [this, icon] { BTN_PLAYER_ICON_Click(icon); });
    ui::Widget* place = find("BTN_INPUT_NAME");
    // The button only lends its place and size to the text field, and is disabled so that it does
    // not act as a button itself.
    place->setEnabled(false);
    m_name = addInputField(*this, *place, "最多4个中文", kNameFontSize, place->contentSize());
    return true;
}

void frmPlayerRegister::initForm(const FormArgument&)
{
    // Going through the tap handler sets the icon, its picture and the closed portrait panel
    // together.
    BTN_PLAYER_ICON_Click(kDefaultIcon);
    find("LBL_NAME_TIPS")->setText("");
}

void frmPlayerRegister::BTN_PLAYER_SICON_Click()
{
    showPortraitPanel(*find("PNL_PLAYER_ICON"), true);
}

void frmPlayerRegister::BTN_PLAYER_ICON_Click(int icon)
{
    m_icon = icon;
    showPortraitPanel(*find("PNL_PLAYER_ICON"), false);
    find("BTN_PLAYER_SICON")->setPicture(portraitPicture(icon));
}

void frmPlayerRegister::BTN_RANDOM_NAME_Click()
{
    // A random name lands in the field like a typed one and passes the same checks on confirming.
    m_name->setInputText(RandomAName());
}

void frmPlayerRegister::BTN_CONFIRM_Click()
{
    const std::string& name = m_name->getInputText();
    ui::Widget* tips = find("LBL_NAME_TIPS");
    if (name.empty())
        return tips->setText("昵称不能为空");
    // A length of eight passes and nine is refused, before anything is sent.
    if (nameLength(name) > kLongestName)
        return tips->setText("昵称超长");
    tips->setText("");
    m_sentName = name;
    showForm(FormId::Waiting);
    net().fastRegister({this, &frmPlayerRegister::fastRegisterCallBack}, name);
}

void frmPlayerRegister::BTN_CLOSED_Click()
{
    world().keyCondition->hitKeyConditionsEnd(GuideStep::CloseRegistration);
    if (frmPromptTips* overlay = frmPromptTips::mInstance)
        overlay->pauseArrow();
    dismiss();
    // Closing gives up whichever branch led here. Any branch but the arena counts as friends.
    backToGame(online().branch == OnlineBranch::Arena ? ScriptVar::ArenaLeft : ScriptVar::FriendsLeft);
}

// ---- Registering

void frmPlayerRegister::fastRegisterCallBack(const Reply& reply)
{
    // Hands back the message box, so that a case can attach what happens once the player dismisses
    // it.
    const auto fail = [](const GbkText& reason) {
        closeForm(FormId::Waiting);
        return tell(reason);
    };
    const std::optional<std::string> text = wholeReply(reply);
    const std::int64_t code = replyNumber(reply);
    // The order matters: a failed transfer first, then the refusals that the server names by
    // number, and last any text that is not a user ID. A number counts only if the reply came
    // whole. In each of these cases the form stays open, so another name can be tried.
    if (!reply.succeeded()) {
        fail("用户注册失败,请检查网络后重试"_gbk)->addListenerCallBack([](FormResult) {
            world().keyCondition->initKeyConditions(guide_scenario::kGiveUpRegistering);
        });
    } else if (text && code == net_code::kNameRefused) {
        fail("用户注册失败,名称不合法"_gbk);
    } else if (text && code == net_code::kNewerVersion) {
        fail("有新版本耶，赶紧更新看看吧"_gbk)->addListenerCallBack(world().hero.get(), &ZHero::exitPK);
    } else if (text && code == net_code::kMaintenance) {
        fail("服务器正在维护，请稍后再试"_gbk);
    } else if (!text || !isUserId(*text)) {
        // An empty reply, one with a NUL byte, an error page or any other text is no identity.
        fail("用户注册失败"_gbk);
    } else {
        // The identity must be in place before the next request, which is built from these same
        // objects.
        takeIdentity(*text);
        if (online().branch == OnlineBranch::Arena)
            net().updateInfo({this, &frmPlayerRegister::UploadDataCallBack}, *online().self);
        else
            net().getFriendInfos({this, &frmPlayerRegister::checkFriendRankCallBack}, *online().ownFriendEntry,
                                 FriendType::Friends);
        // The form closes only after the request has been made, because the pending reply is what
        // keeps it alive.
        dismiss();
    }
}

void frmPlayerRegister::takeIdentity(const std::string& userId)
{
    // Generic, so that one body fills both objects. They must carry the same ID, name and icon.
    const auto enter = [&](auto& player) {
        player.UserID = userId;
        player.nickname = m_sentName;
        player.icon = m_icon;
        player.updateMYInfos();
        player.uid = 0;
    };
    enter(*online().self);
    // Saved before any further request goes out, so a later step that fails does not cost the
    // player the registration.
    GameRecord::sharedGameRecord().saveRMS(record::kNetObject);
    enter(*online().ownFriendEntry);
}

// ---- On to the arena

void frmPlayerRegister::UploadDataCallBack(const Reply& reply)
{
    if (!reply.succeeded())
        return giveUpArena();
    // The notice is fetched on the side. Only the time request below carries the chain on, so a
    // missing notice does not stop the way to the arena.
    net().checkPKNoticeFromServer({this, &frmPlayerRegister::CheckNoticeFromServer});
    net().getDailyReward({this, &frmPlayerRegister::CheckEnterPKTimeFromServer});
}

void frmPlayerRegister::CheckNoticeFromServer(const Reply& reply)
{
    online().notice->readReply(reply);
}

void frmPlayerRegister::CheckEnterPKTimeFromServer(const Reply& reply)
{
    // Without a server time the arena does not open.
    const std::optional<std::int64_t> now = replySeconds(reply);
    if (!now)
        return giveUpArena();
    online().serverTime = *now;
    online().arenaList = ArenaList::Score;
    net().getTopList({this, &frmPlayerRegister::getTopListCallBack}, *online().self);
}

void frmPlayerRegister::getTopListCallBack(const Reply& reply)
{
    const std::optional<std::string> list = wholeReply(reply);
    if (!list || !world().parsePKList(*list, true))
        return giveUpArena();
    closeForm(FormId::Waiting);
    MusicInfo::sharedMusicInfo().playMusicWithFadeInAndOut(kLevelMusic);
    showForm(FormId::PKMain);
}

// ---- On to the friends screen

void frmPlayerRegister::checkFriendRankCallBack(const Reply& reply)
{
    const std::optional<std::string> text = wholeReply(reply);
    if (!text || !ZGame::parseFriendList(*text, online().friends))
        return giveUpFriends();
    // The same text is parsed twice to fill two separate lists. The tabs can then drop entries,
    // and the ranking can gain the player, without touching each other.
    ZGame::parseFriendList(*text, online().friendRanks);
    online().ownFriendEntry->updateMYInfos();
    net().getDailyReward({this, &frmPlayerRegister::CheckEnterFriendTimeFromServer});
}

void frmPlayerRegister::CheckEnterFriendTimeFromServer(const Reply& reply)
{
    const std::optional<std::int64_t> now = replySeconds(reply);
    if (!now)
        return giveUpFriends();
    online().serverTime = *now;
    net().getRecommandFriends({this, &frmPlayerRegister::CheckSuggestFriendCallBack});
}

void frmPlayerRegister::CheckSuggestFriendCallBack(const Reply& reply)
{
    const std::optional<std::string> text = wholeReply(reply);
    // Kept for the suggestion form, which the friends screen opens on its first showing.
    if (!text || !ZGame::parseFriendList(*text, online().suggestedFriends))
        return giveUpFriends();
    net().searchMYFriendInfoBYUserID({this, &frmPlayerRegister::updateMYFriendInfoCallBack}, *online().ownFriendEntry);
}

void frmPlayerRegister::updateMYFriendInfoCallBack(const Reply& reply)
{
    const std::optional<std::string> text = wholeReply(reply);
    if (!text || !ZHero::parseMYFriends(*text))
        return giveUpFriends();
    closeForm(FormId::Waiting);
    // The friends screen loads nothing when it opens, so the ranking must be complete, the player
    // included, before it is shown.
    world().addSelfToFriendRanks(ArenaList::Score);
    // The arena branch leaves this background open; here it must go before the friends screen
    // comes up.
    closeForm(FormId::PKBackground);
    showForm(FormId::FriendMain);
}

} // namespace game
