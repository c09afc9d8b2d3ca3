#pragma once

#include "actors/stage/StageObject.h"
#include "core/ids/FormId.h"
#include "core/tables/LevelRecords.h"

namespace game {

/// Runs one wave of the endless mode: its groups in turn, their monsters one by one, against the clock.
class ZEndlessController : public LogicObject {
public:
    void initProperty(const std::vector<int>& values) override;
    void action() override;

private:
    enum class Phase { Wait, Wave, Group, Spawn, Result };

    void dealControllerBase();
    void dealControllerWait();
    void dealControllerBo();
    void dealControllerGroup();
    void dealControllerSingle();
    void dealControllerResult();
    void updateControllerLimitation();
    /// The first kind of which the group has monsters left, or null.
    MonsterGroup::Spawn* nextSpawn() const;
    void createASingleMonster(int summonId);
    bool checkKillAllMonsterPerBo() const;
    void announce(const GbkText& text, void (ZEndlessController::*listener)(FormResult));
    void frmEndlessFailed(FormResult);
    void frmEndlessSucessed(FormResult);

    Phase m_phase = Phase::Wait;
    RefPtr<MonsterBo> m_wave;
    RefPtr<MonsterGroup> m_group;
    int m_waitTicks = 0;
    int m_groupIndex = 0;
    bool m_failed = false;
};

} // namespace game
