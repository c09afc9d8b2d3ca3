#pragma once

#include "screens/social/SocialForm.h"

namespace game {

/// The gifts that wait to be collected. The argument is a `Table<NetFriend>` record: the sender of each.
class frmMailMain : public SocialForm {
public:
    frmMailMain() : SocialForm(FormId::MailMain, Layout::MailMain) {}

    bool init() override;
    void initForm(const FormArgument& argument) override;

private:
    void updateMailTable();
    void BTN_EXIT_Click() { playClosing(); }
    void BTN_RECEIVEAll_Click();
    /// Comes after the form has closed.
    void receiveAllMailCallBack(const Reply& reply);

    Table<NetFriend> m_senders;
};

} // namespace game
