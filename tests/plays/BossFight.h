#pragma once

#include "actors/bosses/ZBoss.h"
#include "core/data/DuplicateInfos.h"
#include "tests/support/GameTest.h"

namespace game {

/// The last dungeon of a chapter, with nothing in it but its boss and a hero who cannot die.
class BossFight : public FieldTest {
protected:
    static constexpr int kDungeonsPerChapter = 3;

    template <class Boss = ZBoss>
    Boss& meet(int chapter, ClassId classId)
    {
        const int level = chapter * kDungeonsPerChapter;
        world().EnterDuplicate(world().getDuplicateItems(level));
        world().send(level);
        tick(2);
        awaitLevel(level);
        for (ZObject* object : world().objectTable) {
            if (object && object->classId() == ClassId::Battle)
                object->unactivateMyself();
        }
        world().setLockScreen(false);
        world().setScriptVar(ScriptVar::HeroCannotDie, 1);

        // Templates lie at the map's origin.
        m_boss = nullptr;
        for (ZObject* object : world().objectTable) {
            if (object && object->classId() == classId && object->worldX() > kScreenWidth)
                m_boss = static_cast<ZBoss*>(object);
        }
        hero().setWorldX(m_boss->worldX() - 100);
        hero().setWorldY(m_boss->worldY());
        world().cameraX = hero().worldX() - kScreenWidth / 2;
        world().checkCameraBoundary();
        m_boss->activateMyself();
        return static_cast<Boss&>(*m_boss);
    }

    /// Puts these in place of the boss's own script; the first entry starts on the next tick.
    void script(std::vector<ActionData> actions, AIInfos phase)
    {
        m_boss->curAction = nullptr;
        m_boss->aiManager.actions = std::move(actions);
        m_boss->hpFired.assign(phase.hpInfos.size(), false);
        m_boss->aiManager.phases[m_boss->aiPhaseIndex] = std::move(phase);
        m_boss->hpQueue.clear();
        m_boss->excuteCursor = -1;
        m_boss->needAction = true;
    }

    void setHealth(int percent) { m_boss->setAllAttribute(Attribute::HP, m_boss->getMAXHP() / 100 * percent); }
    int skillId() const { return m_boss->curAction ? m_boss->curAction->skillId : -1; }
    int bossState() const { return toInt(m_boss->state()); }
    [[nodiscard]] bool untilState(int state)
    {
        return tickUntil([=, this] { return bossState() == state; });
    }
    /// The ticks that the boss goes on in its state.
    int ticksInState()
    {
        int ticks = 0;
        for (const int state = bossState(); bossState() == state && ticks < 1000; ++ticks)
            tick();
        return ticks;
    }

    ZBoss* m_boss = nullptr;
};

} // namespace game
