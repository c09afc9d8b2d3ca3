#pragma once

#include "core/ids/BuffId.h"
#include "core/ids/ClassId.h"
#include "core/ids/Direction.h"

#include <string>
#include <vector>

// The small records that say what an actor spawns. Each `create` takes the fields of a dictionary entry in order; a
// field that is missing or no number gives 0. The content compiler includes this header for its enumerations.
namespace game {

enum class TimedEffect;

enum class ParticleClass { Still, Fire, FollowHost, FollowEnemy };

enum class ParticlePlacement {
    Self = 0,
    OnHit = 1, ///< Only a pooled summon fires it, at whoever it hits.
    OneEnemy = 2,
    AllEnemies = 3,
    Hero = 4,
    SpawnPoint = 5,
    Camera = 6,
    BodyCentre = 7,
};

enum class SummonPlacement { Summoner, Hero, HeroToo, SpawnPoint };
enum class SpawnKind { Particle, Summon };
enum class BuffAnchor { Feet, Middle, Head };

// The key values that stand for the current skill's own particle and summon.
constexpr int kSkillParticleKey = 1;
constexpr int kSkillSummonKey = 2;

constexpr int kNoHitBox = -1;
constexpr int kNoEmitterGroup = -1;
/// The emitter group that shows a buff's landing image.
constexpr int kLandingGroup = 40;

/// The marker on the ground that announces a spawn.
struct WarningShape {
    int shiftX = 0;
    int width = 0; ///< This and the next two are percentages.
    int height = 0;
    int planeHeight = 0;
    int fadeTicks = 0;
};

/// A projectile or a skill's effect, for one facing.
struct ParticleItems {
    static ParticleItems create(const std::vector<std::string>& fields);

    ParticlePlacement placement = ParticlePlacement::Self;
    ParticleClass particleClass = ParticleClass::Still;
    int group = 0;
    int hitBoxColumn = kNoHitBox;
    int offsetX = 0;
    int offsetY = 0;
    WarningShape warning;
};

/// A look on an actor that hurts nobody.
struct EffectInfos {
    static EffectInfos create(const std::vector<std::string>& fields);

    TimedEffect timedEffect{}; ///< Its particles end with this effect.
    ParticleClass particleClass = ParticleClass::Still;
    int group = 0;
    int offsetX = 0;
    int offsetY = 0;
};

struct SummonItems {
    static SummonItems create(const std::vector<std::string>& fields);

    bool isPooled() const { return toInt(classId) == 0; }

    int row = 0; ///< The animation row of the level's template.
    ClassId classId{};
    SummonPlacement placement = SummonPlacement::Summoner;
    int offsetX = 0;
    int offsetY = 0;
    WarningShape warning;
};

/// How a buff looks.
struct BuffItems {
    static BuffItems create(const std::vector<std::string>& fields);

    int iconID = 0;
    int apImageID = 0; ///< The image shown as it lands.
    int tillParticle = kNoEmitterGroup;
    int offsetX = 0;
    int offsetY = 0;
    BuffAnchor anchor = BuffAnchor::Feet;
};

struct BuffParticle {
    std::string texture; ///< In "icon/buff/"; empty keeps the emitter's own.
    ParticleClass particleClass = ParticleClass::FollowHost;
    int group = 0;
    int offsetX = 0;
    int offsetY = 0;
    int durationTicks = -1;       ///< -1 keeps the system's own.
    BuffId buffId = BuffId::None; ///< With the level, the buff whose end stops it.
    int buffLevel = 0;
};

/// What a warning marker releases when it has faded.
struct ObjWarning {
    SpawnKind kind = SpawnKind::Particle;
    int id = 0;
    Direction facing = Direction::Right;
};

} // namespace game
