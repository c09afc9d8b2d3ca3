/*
 * Plans one job for each score, written as MP3, and one for each sound effect, written as Ogg. An
 * effect is rendered from its layers, gets its echo and then its room, and is brought to its level
 * only once all of that is mixed in.
 */
#include "sound/Sounds.h"

#include "sound/Encoding.h"
#include "sound/Mixing.h"
#include "sound/Recipes.h"
#include "sound/Score.h"

namespace content {

using namespace sound;

namespace {

const std::string kEffectFile = "sound/effects.yaml";
constexpr int kFirstEffectId = 50;
constexpr double kDefaultDecibels = -11;
/// About the time over which the ear judges loudness.
constexpr double kLoudnessSeconds = 0.1;
constexpr double kRoomSeconds = 1.1;

Samples renderEffect(Job& job, const Yaml& effect, int id)
{
    effect.allowKeys({"layers", "level", "room", "echo"});
    // The effect's number is the seed, so each effect has noise of its own that stays the same
    // from run to run.
    Samples samples = renderLayers(job, effect["layers"], {.seed = uint32_t(id)});
    applyEcho(samples, effect["echo"]);
    if (const Yaml room = effect["room"])
        mixInto(samples, reverberation(samples, kRoomSeconds, 0), 0, room.number(0, 1));
    removeRumble(samples);
    // Measured over a short window, unlike a score, which is measured over its whole length.
    const double level = loudness(samples, toSamples(kLoudnessSeconds));
    if (level < fromDecibels(-100))
        effect.fail("is silent");
    amplifyAndLimit(samples, fromDecibels(effect["level"].numberOr(kDefaultDecibels, -40, -3)) / level);
    trimSilence(samples);
    return samples;
}

} // namespace

void planSounds(Plan& plan)
{
    plan.jobPerFile("sound/music", ".yaml", [](Job& job) {
        job.write("music/" + stemOf(job.name()) + ".mp3", toMp3(renderScore(job, job.yaml(job.name()))));
    });
    if (!plan.exists(kEffectFile))
        return;
    int id = kFirstEffectId;
    for (const auto& [name, effect] : plan.yaml(kEffectFile).entries()) {
        // Numbers count up from kFirstEffectId in the order of the entries, so an effect put in
        // between moves the numbers, and thereby the noise, of those after it.
        plan.names().pin("sound", name, id++, effect);
        plan.job(name, [](Job& job) {
            const Yaml recipe = job.yaml(kEffectFile)[job.name()];
            const Samples samples = renderEffect(job, recipe, job.number("sound", recipe.key()));
            job.write("effect/" + job.name() + ".ogg", toOgg(samples));
        });
    }
}

} // namespace content
