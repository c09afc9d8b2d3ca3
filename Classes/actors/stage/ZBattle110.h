#pragma once

#include "actors/stage/StageObject.h"

namespace game {

/// A battle arena: it locks the screen to its area until its members are dead, and then enables the next one.
class ZBattle110 : public LogicObject {
public:
    void initProperty(const std::vector<int>& values) override;
    void checkAppearanceStyle() override;
    void action() override;

    void checkPrepared2Dead();

private:
    enum class EndMode { None, AllDead, KeyMembersDead };

    bool isReachedByScreen() const;
    bool isWon() const;
    void finish();
    void lockScreen();

    EndMode m_endMode = EndMode::None;
    bool m_enteredFromRight = false;
    int m_endingTicks = 0; ///< Above 0 between the victory and the deactivation.
};

} // namespace game
