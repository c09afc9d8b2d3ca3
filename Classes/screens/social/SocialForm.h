#pragma once

#include "forms/frmBase.h"
#include "online/NetFriend.h"
#include "online/NetManager.h"
#include "online/NetObject.h"

namespace game {

/// What the friend and mail screens do alike. Each request waits behind the waiting form, so only one is under way.
class SocialForm : public frmBase {
protected:
    using Reply = platform::HttpResponse;

    struct Outcome {
        bool done = false;
        frmBase* message = nullptr; ///< The box that tells it.
    };

    static constexpr std::string_view kApplicationFailed = "好友申请失败，请稍后再试";

    SocialForm(FormId id, Layout layout) : frmBase(id, LayerClass::Dialog), m_layout(layout) {}

    /// Takes the layout; overrides call it first.
    bool init() override;
    void blockTouches(bool blocked) { m_cover->setEnabled(blocked); }
    void playOpening();
    /// The form closes at its end.
    void playClosing();

    /// False, and the player is told, when there is no network.
    static bool checkNetwork();
    /// Checks the network and opens the waiting form.
    static bool beginRequest();
    /// Closes the waiting form. False, and the player is told `failure`, when the request failed or brought nothing
    /// whole (an empty body, or one with a NUL byte).
    static bool endRequest(const Reply& reply, std::string_view failure);
    /// The same for a request that changes something: the server's answer is shown, whatever it is. A reply that is
    /// no answer counts as a failure.
    static Outcome endAction(const Reply& reply, std::string_view failure);
    /// The same for a list of players, which it reads into `list`. A reply that is no list counts as a failure, and
    /// leaves `list` as it was.
    static bool endList(const Reply& reply, std::string_view failure, Table<NetFriend>& list);

    /// The player of a search reply, or none.
    virtual RefPtr<NetObject> parseSearchNetObject(std::string_view text) const;
    /// Ends a search. None, and the player is told `failure`, when it brought nobody.
    RefPtr<NetObject> endSearch(const Reply& reply, std::string_view failure) const;
    /// Fetches that player's card and opens it.
    void viewPlayer(const NetFriend& player);

private:
    void viewNetObjectCallBack(const Reply& reply);

    Layout m_layout;
    ui::Widget* m_cover = nullptr;
};

} // namespace game
