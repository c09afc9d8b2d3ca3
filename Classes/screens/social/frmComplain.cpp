/*
 * Takes an opinion and a contact from two text fields and refuses to submit while either is empty.
 * A complete pair goes into the online state's complaint list, the feedback record is saved, and
 * the form closes.
 */
#include "screens/social/frmComplain.h"

#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/overlay/frmPromptTips.h"
#include "online/OnlineState.h"
#include "screens/social/InputField.h"

namespace game {
namespace {

constexpr float kOpinionFontSize = 18;
constexpr Size kOpinionBox{520, 70};
constexpr float kContactFontSize = 14;
constexpr Size kContactBox{230, 36};

} // namespace

bool frmComplain::init()
{
    takeLayout(Layout::Complain);
    onClick("BTN_EXIT", &frmComplain::BTN_EXIT_Click);
    onClick("BTN_COMFIRM", &frmComplain::BTN_COMFIRM_Click);
    m_opinion =
        addInputField(*this, *find("BTN_INPUT_COMPLAIN"), "点击此处输入您的意见", kOpinionFontSize, kOpinionBox);
    m_contact = addInputField(*this, *find("BTN_INPUT_QQ"), "点击此处", kContactFontSize, kContactBox);
    return true;
}

void frmComplain::BTN_COMFIRM_Click()
{
    // The opinion is checked first, so with both fields empty only its message appears. After
    // either message the form stays open with the text in place.
    if (m_opinion->getInputText().empty()) {
        tell("投诉意见不能为空"_gbk);
    } else if (m_contact->getInputText().empty()) {
        tell("联系方式不能为空"_gbk);
    } else {
        world().online->complaints->addNewComplain(m_opinion->getInputText(), m_contact->getInputText());
        GameRecord::sharedGameRecord().saveRMS(record::kFeedback);
        // The overlay may not exist, and the submission goes through without it.
        if (frmPromptTips* overlay = frmPromptTips::mInstance)
            overlay->updateNetComplain();
        tell("您的建议已提交，我们会及时处理并回复"_gbk);
        dismiss();
    }
}

} // namespace game
