/*
 * Declares the sign-in form, whose helpers reach their data through track() and rewardOf(). Both
 * depend on m_kind, so initForm has to run before them.
 */
#pragma once

#include "platform/base/Http.h"
#include "screens/rewards/RewardForm.h"

namespace game {

struct DailyReward;
struct DailyRewardObject;

/// The seven-day sign-in, on the track that `RewardState::dailyRewardKind` names.
class frmDailyReward : public RewardForm {
public:
    frmDailyReward() : RewardForm(FormId::DailyReward) {}

    bool init() override;
    void initForm(const FormArgument&) override;
    void close() override;

    void checkReceiveTimeFromServer(const platform::HttpResponse& reply);
    /// The row of the reward table that holds the first day of this cycle.
    int rewardBaseCount() const;

private:
    bool isCommonTrack() const;
    // Hands out the shared record itself and not a copy, so callers change the stored progress
    // although the method is const.
    DailyRewardObject& track() const;
    // Takes a day from 0 to kDays - 1. The reference belongs to the current cycle and must be
    // fetched again once a cycle ends.
    const DailyReward& rewardOf(int day) const;

    void rewardOldPlayer();
    void initDailyType();
    void checkNewRewardDayWithLocalTime();
    void initRewardTables();
    void updateRewardTables();
    void arrangeCells(ui::Widget& row, int count);
    void checkReceiveState();
    void checkSVPercent(float fraction);

    void BTN_RECEIVE_Click(ui::Widget& button);
    void BTN_ITEMS_Click(ui::Widget& cell);
    void BTN_SACRIFICE_Click();
    void clickAwayDetail();

    void claimIfNewDay(std::int64_t now);
    void claim(std::int64_t now);
    void recordReceiveRewardLastTime(std::int64_t now);
    void receiveDailyRewardOK();
    void checkRewardFinished();

    ui::ScrollView* m_list = nullptr;
    int m_kind = 0;
    // The day whose button was pressed last, held while the server is asked.
    int m_claimedDay = 0;
};

} // namespace game
