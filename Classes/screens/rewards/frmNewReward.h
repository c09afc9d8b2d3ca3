#pragma once

#include "platform/base/Http.h"
#include "screens/rewards/RewardForm.h"

#include <optional>

namespace game {

struct ChouJiangGroup;
struct ChouJiangSetting;

/// The welfare centre of the title screen: the lottery, the chapter awards, the daily wage and the second sign-in
/// track.
class frmNewReward : public RewardForm {
public:
    frmNewReward() : RewardForm(FormId::Welfare) {}

    bool init() override;
    void initForm(const FormArgument&) override;

    void checkNewRewardUnlockState(std::int64_t now);
    void CheckEnterDaysChouJiangTimeFromServer(const platform::HttpResponse& reply);
    /// Gives the prize at this position of the wheel.
    void showRewardTips(int position);

    void checkDailyWelfare(std::int64_t now);
    void CheckEnterDaysWageTimeFromServer(const platform::HttpResponse& reply);

private:
    enum class Tab { Lottery, ChapterAwards, Wage, SevenDays };
    using TimeHandler = void (frmNewReward::*)(const platform::HttpResponse&);

    static constexpr int kTabCount = 4;
    static constexpr int kLotteryDays = 4;

    void BTN_CONTROL_Click(Tab tab);
    void BTN_EXIT_Click();
    void selectTab(Tab tab);
    void embed(FormId id, Point position);
    void closeEmbedded();
    void askServerTime(TimeHandler handler);
    /// Ends the wait for the server. None, and a message, when it has failed.
    static std::optional<std::int64_t> takeServerTime(const platform::HttpResponse& reply);
    /// Makes a button bright and lively, or neither.
    void offer(ui::Widget& button, bool available, int movement);

    void updateDailyWelfareState();
    void BTN_RECEIVE_Click(ui::Widget& button);

    // The lottery, in frmNewRewardLottery.cpp.
    bool initLottery();
    ChouJiangGroup& wheel() const;
    void takeLotteryTime();
    void selectFirstOpenDay();
    void selectDay(int day);
    void updateRewardAnimation();
    void updateChoujiangState();
    void BTN_CHOUJIANG_Click(ui::Widget& button);
    void runMarkerTo(int position);
    static void grantPrize(const ChouJiangSetting& prize);

    Tab m_tab = Tab::Lottery;
    int m_day = 0;
    RefPtr<frmBase> m_embedded;
    RefPtr<GoodsBase> m_wageItem;
};

} // namespace game
