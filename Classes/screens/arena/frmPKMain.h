#pragma once

#include "forms/frmBase.h"

#include <optional>

namespace platform {
struct HttpResponse;
}

namespace game {

class NetObject;
enum class ArenaList;

/// The arena: the player's card, the ranking, and the ways into a fight.
class frmPKMain : public frmBase {
public:
    frmPKMain() : frmBase(FormId::PKMain, LayerClass::FullScreen) {}

    bool init() override;
    void initForm(const FormArgument&) override;

private:
    enum class RewardStep { Idle, Reward, WeekReward, Done };

    void update(float) override;
    void showCard();
    void showCounters();
    void showOwnRanks();
    void updateObjectCommonRank(int rank);
    void updateObjectFightingRank(int rank);
    void showOwnPortrait();
    void showNotice();
    void updateDefaultScrollDisplay();

    void stepRewards();
    void checkNETReward();
    void checkPKWeekReward();
    void continueRewardsAfter(frmBase* box, RewardStep next);

    void Prepare_BUY_PKCOUNT();
    void BTN_EXPLOIT_Click();
    void BTN_RULE_Click();
    void togglePortraitPanel(bool shown);
    void BTN_PLAYER_ICON_Click(int icon);
    void BTN_PK_BACK_Click();
    void BTN_SACRIFICE_Click();
    void leaveArena();

    // ---- The ranking and the choice of an opponent, in frmPKMainList.cpp

    void updateRankListWithType(ArenaList type);
    /// Builds the rows of the current list, then fills them.
    void initPKTables();
    void updatePKTables();
    void fillRow(ui::Widget& row, const NetObject& player, int index);
    void exitPKForm();

    void switchList(ArenaList type);
    void BTN_BACK_TOPLIST_Click();
    void BTN_GPS_NEARBYLIST_Click();
    void requestTopList();
    void getTopListCallBack(const platform::HttpResponse& reply);

    void BTN_ADD_FRIEND_Click(ui::Widget& button);
    void addAFriendCallBack(const platform::HttpResponse& reply);

    void BTN_COMPETE_Click(ui::Widget& button);
    void BTN_PK_RANDOM_Click();
    void getRandomPKObject(const platform::HttpResponse& reply);
    void FindPKObject();
    void meetOpponent();

    ui::Widget* m_root = nullptr;
    ui::ScrollView* m_list = nullptr;
    RewardStep m_rewardStep = RewardStep::Idle;
    bool m_newsDue = false;
    bool m_nearbyAsked = false;              ///< The awaited list has no rows with the own ranks.
    std::optional<ArenaList> m_previousList; ///< While a change of tab waits for its list.
};

} // namespace game
