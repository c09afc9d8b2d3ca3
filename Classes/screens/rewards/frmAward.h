#pragma once

#include "platform/base/Http.h"
#include "screens/rewards/RewardForm.h"

namespace game {

/// The four chapter awards. Opening it hands out those that are due.
class frmAward : public RewardForm {
public:
    frmAward() : RewardForm(FormId::ChapterAward) {}

    bool init() override;
    void initForm(const FormArgument&) override;
    void close() override;

    void checkReceiveAwardChapter(std::int64_t now);
    void CheckEnterAwardChapterTimeFromServer(const platform::HttpResponse& reply);

private:
    void EnterActionFinished();
    void updateDefaultRewardReceiveState();
    void updateCurrentBrightDays();
    void BTN_ITEMS_Click(int row);
};

} // namespace game
