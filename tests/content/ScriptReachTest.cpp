#include "actors/particles/EmitterFile.h"
#include "actors/particles/MParticles.h"
#include "core/effects/EffectPreset.h"
#include "core/graphics/XAction.h"
#include "core/graphics/YQBatchNode.h"
#include "core/graphics/ZAnimation.h"
#include "core/ids/LevelId.h"
#include "core/io/DataInputStream.h"
#include "core/script/GameScript.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/base/Failure.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

// What the interpreter and the screen effects can do, a player must meet: each command kind and each effect preset is
// asked for by some level, animation or particle that the game ships.
namespace game {
namespace {

using testing::IsEmpty;

// The levels that no player enters.
constexpr int kFirstTestLevel = 247;

/// The scripts of every level that a player can enter, as the game reads them.
std::vector<GameScript> shippedScripts()
{
    std::vector<GameScript> scripts;
    for (const auto& file : std::filesystem::directory_iterator(ZORAD_ASSET_DIR "/sceneInfo")) {
        const int level = std::stoi(file.path().stem().string());
        if (level >= kFirstTestLevel && level <= kTestFieldLevel)
            continue;
        const bool read = readAsset("sceneInfo/" + file.path().filename().string(), [&](DataInputStream& stream) {
            stream.readInt();
            for (int slot = stream.readCount(1); slot > 0 && !stream.failed(); --slot) {
                if (stream.readByte() == 0)
                    continue;
                stream.readIntList();
                stream.readIntList();
                stream.readIntList();
                std::ranges::move(readScripts(stream), std::back_inserter(scripts));
            }
        });
        EXPECT_TRUE(read) << file.path();
    }
    return scripts;
}

class ScriptReachTest : public testing::Test {
protected:
    platform::HeadlessHost m_host{{.assetFolder = ZORAD_ASSET_DIR}};
};

TEST_F(ScriptReachTest, EveryCommandKindIsPlayedBySomeLevel)
{
    // Kinds 14, 24, 31, 32 and those past 34 do nothing. These few are left to levels yet to come:
    // - a bare change of game state (12): each state that a script opens comes with its own step, which also opens
    //   the form or track that the state shows, so a level that switched alone would hold the player in an empty state;
    // - setting actors' state numbers (1, 9): an actor's own behaviour picks its states, and the scenes bring actors in
    //   and out with `place` and `remove`, and have them gesture with `play`;
    // - two actors that walk at once (6): no scene has two people on the move together;
    // - taking goods or equipment back (26, 28): no mission of the story is a delivery, and what the hero earns stays.
    using enum CommandKind;
    const CommandKind kinds[] = {Give,      Walk,      Place, Remove,  Animate,    PlaceGroup,  RemoveGroup,
                                 Mission,   Variable,  Wait,  Send,    PanToPoint, PanToObject, Follow,
                                 Screen,    Say,       Tell,  Caption, Ask,        GiveGoods,   GiveEquipment,
                                 PlayMusic, StopMusic, Shop,  CutScene};
    const auto scripts = shippedScripts();
    ASSERT_THAT(scripts, testing::Not(IsEmpty()));
    std::set<CommandKind> used;
    for (const GameScript& script : scripts) {
        for (const GameScriptResult& command : script.commands)
            used.insert(command.kind);
    }
    for (const CommandKind kind : kinds)
        EXPECT_TRUE(used.contains(kind)) << "no level uses command kind " << toInt(kind);
}

TEST_F(ScriptReachTest, EveryScreenEffectIsAskedForByAScriptAnAnimationOrAParticle)
{
    std::set<int> asked;
    for (const GameScript& script : shippedScripts()) {
        for (const GameScriptResult& command : script.commands) {
            const auto screen = ScreenCommand{command.p4};
            if (command.kind == CommandKind::Screen &&
                isOneOf(screen, ScreenCommand::ChooseEffect, ScreenCommand::Effect))
                asked.insert(command.p6);
        }
    }

    XAction index;
    ASSERT_TRUE(index.loadDefaultLib());
    std::set<int> animations;
    for (const std::vector<int>& row : index.rows)
        animations.insert(row.begin(), row.end());
    animations.erase(XAction::kNoAnimation);
    for (const int id : animations) {
        const auto node = platform::makeRef<YQBatchNode>();
        const auto animation = ZAnimation::loadAnimation(*node, id);
        ASSERT_TRUE(animation) << platform::failure().value_or("");
        for (const AnimationAction& action : animation->actions)
            asked.insert(action.screenEffect);
    }
    ZAnimation::clearVarry();

    MParticles particles;
    ASSERT_TRUE(particles.loadParticles("bullets/Particle_Test.bin"));
    for (const GeneratorDate& group : particles.groups) {
        for (const ParticleDate& emitter : group) {
            using emitterfile::kPresetUnit;
            for (const int unit : {kPresetUnit * kPresetUnit, kPresetUnit, 1})
                asked.insert(emitter.screenEffectCode / unit % kPresetUnit);
        }
    }

    using enum EffectPreset;
    for (const EffectPreset preset :
         {Flash, TripleFlash, LightShake, MediumShake, StrongShake, SlowMotion, ZoomIn, EndZoomIn, ZoomOut, EndZoomOut,
          EndActorEffects, EndLightShake, EndMediumShake, EndStrongShake, EndSlowMotion})
        EXPECT_TRUE(asked.contains(toInt(preset))) << "nothing asks for screen effect " << toInt(preset);
}

} // namespace
} // namespace game
