#pragma once

#include "core/ids/BuffId.h"

namespace game {

class ZObject;

// Some summons keep a screen aura of their caster's skill alive for as long as they live.

/// Registers the buffs of that id of the skill that summoned the actor. Without such a skill nothing happens.
void holdCasterAura(ZObject& summon, BuffId aura);
/// The end of such a summon: the aura loses a holder, and the actor leaves the level.
void dismissAuraHolder(ZObject& summon, BuffId aura);

} // namespace game
