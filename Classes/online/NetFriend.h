#pragma once

#include "online/PlayerSnapshot.h"

#include <algorithm>

namespace game {

/// The most friends that a player can have.
constexpr int kMostFriends = 30;

/// A player in a friend list, or the player's own entry.
class NetFriend : public Record<NetFriend>, public HeroSummary {
public:
    /// Whether the friend can be challenged.
    bool isPKAvailable() const { return Available && CMRank != 0 && FTRank != 0; }
    const std::string& getUserID() const { return UserID; }
    int getScore() const { return m_score; }
    void setScore(int score) { m_score = score; }
    void addScore(int delta) { m_score = std::max(0, m_score + delta); }

    int uid = 0;
    int icon = 0;
    // Places on the score list and the fighting list; 0 is unranked.
    int CMRank = 0;
    int FTRank = 0;
    bool Available = false;
    bool sendMailstate = false;

    // Only of the own entry.
    bool hasApplicationsSent = false;
    bool hasApplicationsReceived = false;
    bool hasNewMail = false;

private:
    int m_score = 0;
};

} // namespace game
