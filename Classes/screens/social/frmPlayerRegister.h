#pragma once

#include "forms/frmBase.h"

namespace platform {
struct HttpResponse;
}

namespace game {

class CursorTextField;

/// Registers the player, then closes and leads on to the arena or the friends screen. Each request on that way keeps
/// the closed form alive for its reply.
class frmPlayerRegister : public frmBase {
public:
    frmPlayerRegister() : frmBase(FormId::PlayerRegister, LayerClass::Dialog) {}

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    using Reply = platform::HttpResponse;

    void BTN_PLAYER_SICON_Click();
    void BTN_PLAYER_ICON_Click(int icon);
    void BTN_RANDOM_NAME_Click();
    void BTN_CONFIRM_Click();
    void BTN_CLOSED_Click();

    void fastRegisterCallBack(const Reply& reply);
    void takeIdentity(const std::string& userId);

    void UploadDataCallBack(const Reply& reply);
    void CheckNoticeFromServer(const Reply& reply);
    void CheckEnterPKTimeFromServer(const Reply& reply);
    void getTopListCallBack(const Reply& reply);

    void checkFriendRankCallBack(const Reply& reply);
    void CheckEnterFriendTimeFromServer(const Reply& reply);
    void CheckSuggestFriendCallBack(const Reply& reply);
    void updateMYFriendInfoCallBack(const Reply& reply);

    CursorTextField* m_name = nullptr;
    std::string m_sentName; ///< The field stays open to the keyboard while the server answers.
    int m_icon = 0;
};

} // namespace game
