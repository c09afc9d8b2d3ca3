#pragma once

#include "screens/rewards/RewardForm.h"

namespace game {

struct ChapterReward;

/// A chapter's gift. Its argument is a row of the gift table; it does not open for a row that is no gift. A gift that
/// it shows stays kept in `ScriptVar::ChapterGiftKept` until it is taken, so that a script can offer it again.
class frmChapterReward : public RewardForm {
public:
    frmChapterReward() : RewardForm(FormId::ChapterReward) {}

    bool init() override;
    void initForm(const FormArgument& rowIndex) override;
    void ReceiveAllReward();

private:
    void initDefaultFrame();
    void BTN_GET_Click();
    void BTN_EXIT_Click();
    void saveAndClose();

    int m_rowIndex = 0;
    RefPtr<ChapterReward> m_gift;
};

} // namespace game
