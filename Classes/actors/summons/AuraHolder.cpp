/*
 * Ties a screen buff to a summon's life. The start looks it up in the caster's current skill, so
 * the summon needs its spellcaster by then; the end releases the buff first, then detaches and
 * removes the actor.
 */
#include "actors/summons/AuraHolder.h"

#include "actors/ZObject.h"
#include "actors/buffs/BuffBase.h"
#include "core/items/Skill.h"
#include "core/world/ZGame.h"

namespace game {

void holdCasterAura(ZObject& summon, BuffId aura)
{
    const Skill* skill = summon.getSpellcaster()->currentSkill;
    if (!skill)
        return;
    for (BuffBase* buff : skill->getBuffList()) {
        if (buff->buffID == aura)
            world().addWithScreenBuff(buff);
    }
}

void dismissAuraHolder(ZObject& summon, BuffId aura)
{
    world().cleanWithScreenBuff(aura);
    summon.unactivateMyself();
    summon.removeAllBuffInfo();
    summon.cleanSummonParent();
    world().cleanAttackedMonster(&summon);
    world().removeZObject(&summon);
}

} // namespace game
