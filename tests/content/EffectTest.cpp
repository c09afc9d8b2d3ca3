/*
 * Gives the effect compiler one faulty definition at a time and checks that it is refused with a
 * fitting complaint. The cases cover particles, summons and buffs that parse well but would go
 * wrong during play, for example an effect that never ends.
 */
#include "effects/Effects.h"
#include "frame/Build.h"
#include "platform/backend/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace content {
namespace {

TEST(EffectCompiler, RefusesWhatWouldMisbehaveInPlay)
{
    // Each source has a single entry, and the complaint is just a part of the expected message, so
    // the wording around it may change.
    const struct {
        const char* source;
        const char* complaint;
    } cases[] = {
        {"particles: {a: {system: buff_power}}", "never ends"},
        {"particles: {a: {system: full_mana, lasting: true}}", "must emit until"},
        {"particles: {a: {system: full_mana, moves: flying, hit: {freeze: 1}}}", "needs a `hitbox`"},
        {"particles: {a: {system: full_mana, velocity: [1, 0]}}", "only a flying particle"},
        {"particles: {a: {system: nothing}}", "no particle system"},
        {"particles: {a: {id: 1, system: full_mana}}", "particles.a.id"},
        {"particles: {a: {system: full_mana}}", "number 191 among the particles"},
        {"summons: {a: {class: 51}}", "cannot be summoned"},
        {"summons: {a: {class: 65}}", "never completes a death"},
        {"buffs: {a: {id: 12, system: buff_power}}", "never ends"},
    };
    for (const auto& [source, complaint] : cases) {
        // A new folder for each case, removed at the end of the loop body, so no source or asset
        // reaches the next case.
        const platform::TemporaryFolder folder;
        const std::filesystem::path root = folder.path();
        writeFile(root / "src/effects/test.yaml", source);
        // The real particle systems are needed for names such as `full_mana` to resolve. Otherwise
        // the cases would fail for want of the system and not for their own fault.
        std::filesystem::copy(ZORAD_CONTENT_DIR "/particles", root / "src/particles");
        const auto result =
            build({.sources = root / "src", .assets = root / "assets"}, {{"effects", planEffects, "test"}});
        EXPECT_THAT(result.errors, testing::Contains(testing::HasSubstr(complaint))) << source;
    }
}

} // namespace
} // namespace content
