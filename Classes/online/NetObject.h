#pragma once

#include "online/PlayerSnapshot.h"

namespace game {

/// A player as the arena and the friend screens see one.
class NetObject : public Record<NetObject>, public PlayerSnapshot {
public:
    static constexpr int kStartingScore = 100;

    int getScore() const { return m_score.value; }
    void setScore(int score) { m_score.value = score; }
    int getPreScore() const { return m_score.previous; }
    void setPreScore(int score) { m_score.previous = score; }
    int getChangeScore() const { return m_score.change; }
    void setChangeScore(int change) { m_score.change = change; }
    /// The score stops at 0.
    void addScore(int delta);

    int getExploit() const { return m_exploit.value; }
    void setExploit(int exploit) { m_exploit.value = exploit; }
    int getPreExploit() const { return m_exploit.previous; }
    void setPreExploit(int exploit) { m_exploit.previous = exploit; }
    int getChangeExploit() const { return m_exploit.change; }
    void setChangeExploit(int change) { m_exploit.change = change; }
    void addExploit(int delta) { m_exploit.add(delta); }

    int uid = 0;  ///< The server's number for the player; 0 until it is known.
    int icon = 0; ///< "icon/JJC/%d.png".
    // Places on the score list and the fighting list; 0 is unranked.
    int previousCMRank = 0;
    int CMRank = 0;
    int FTRank = 0;
    bool searchedAvailable = false;
    bool fromSearch = false;

private:
    /// A number that remembers its last step, for the result screens.
    struct Tally {
        void add(int delta);

        int value = 0;
        int previous = 0;
        int change = 0; ///< Without its sign.
    };

    Tally m_score{.value = kStartingScore};
    Tally m_exploit;
};

} // namespace game
