/*
 * Compiles particle systems from YAML into plists, and renders their textures from SVG. For each
 * system the presets are merged into the emitters first, then a duration is settled from the
 * merged delays and rates, and only then is each emitter checked and converted. isEndlessSystem()
 * answers from the YAML alone, without compiling, so its test must stay in step with the way
 * compileSystem() picks the duration.
 */
#include "particles/Particles.h"

#include "frame/Svg.h"
#include "frame/Value.h"

#include <algorithm>

namespace content {

namespace {

const std::string kPresetFile = "particles/_presets.yaml";
constexpr int kMaxPresetDepth = 16;
// Stands for "no end" in the plist. A duration from the YAML cannot collide with it, since those
// start at 0.01.
constexpr double kEndless = -1;
constexpr double kMaxSeconds = 600;
constexpr int kMaxBurst = 1000;
constexpr double kMaxPerSecond = 1000;
/// How long a system of bursts stays active after its last one.
constexpr double kBurstSeconds = 0.05;

std::string textureAsset(const std::string& name)
{
    return "particle/textures/" + name + ".png";
}

/// A number, or [low, high].
Value range(const Yaml& value, double low, double high, double min = -Yaml::kHuge)
{
    // The result is a pair in either case. A single number serves as both ends, so an angle of 90
    // gives [90, 90], while a missing angle gives the defaults, [0, 360].
    if (value.isList())
        return Value::List{value.items(2, 2)[0].number(min), value[1].number(min)};
    return Value::List{value.numberOr(low, min), value.numberOr(high, min)};
}

Value tint(Colour colour)
{
    // Channels go from 0..255 to 0..1, so 51 becomes 0.2.
    return Value::List{colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0};
}

/// Lays the emitter over the preset that it is `like`: one of its own file, or else a common one.
Yaml withPreset(Job& job, const Yaml& file, const Yaml& emitter, int depth = 0)
{
    const Yaml name = emitter["like"];
    if (!name)
        return emitter;
    // The file's own presets come first, so they hide common ones of the same name. The file of
    // common presets need not exist.
    Yaml preset = file["presets"][name.text()];
    if (!preset && job.exists(kPresetFile))
        preset = job.yaml(kPresetFile)[name.text()];
    if (!preset)
        name.fail("there is no such preset");
    // Presets may build on presets, and a loop among them would recurse without end. A chain of 17
    // steps still passes, the next one fails.
    if (depth > kMaxPresetDepth)
        name.fail("the presets go round in a circle");
    // The nearest value wins: a size of 8 in the emitter beats a size of 4 in its preset, while a
    // rate that only the preset has is kept. "like" must go, because compileEmitter() does not
    // accept it as a key.
    return emitter.without("like").over(withPreset(job, file, preset, depth + 1));
}

Value compileEmitter(Job& job, const Yaml& emitter)
{
    // The emitter arrives merged, so this also catches unknown keys that came from a preset.
    emitter.allowKeys({"texture", "additive", "delay", "burst",       "rate",  "life",     "x",      "y",
                       "radius",  "angle",    "speed", "gravity",     "drag",  "swirl",    "size",   "grow",
                       "stretch", "rotation", "spin",  "facesMotion", "color", "endColor", "fadeIn", "fadeOut"});
    const int burst = emitter["burst"].integerOr(0, 0, kMaxBurst);
    const double rate = emitter["rate"].numberOr(0, 0, kMaxPerSecond);
    if (burst == 0 && rate == 0)
        emitter.fail("emits nothing: give it a burst or a rate");

    const std::string name = emitter["texture"].text();
    // A bare name such as "spark" means "particle/textures/spark.png", the place where
    // planParticles() writes the rendered textures. A name that ends in ".png" is taken as a whole
    // path.
    const std::string texture = name.ends_with(".png") ? name : textureAsset(name);
    job.require(texture, emitter["texture"]);
    const Yaml gravity = emitter["gravity"];
    // Called only for its check that there are two items. Without any gravity, both parts default
    // to 0 below.
    if (gravity)
        gravity.items(2, 2);
    // Also the default for "endColor", so an emitter with one colour keeps it for its whole life.
    const Colour colour = emitter["color"].colourOr({});

    return Value::Map{{"texture", texture},
                      {"additive", emitter["additive"].flagOr(true)},
                      {"delay", emitter["delay"].numberOr(0, 0, kMaxSeconds)},
                      {"burst", burst},
                      {"rate", rate},
                      {"life", range(emitter["life"], 1, 1, 0.01)},
                      {"x", range(emitter["x"], 0, 0)},
                      {"y", range(emitter["y"], 0, 0)},
                      {"radius", range(emitter["radius"], 0, 0)},
                      {"angle", range(emitter["angle"], 0, 360)},
                      {"speed", range(emitter["speed"], 0, 0)},
                      {"gravity", Value::List{gravity[0].numberOr(0), gravity[1].numberOr(0)}},
                      {"drag", emitter["drag"].numberOr(0, 0)},
                      {"swirl", emitter["swirl"].numberOr(0)},
                      {"size", range(emitter["size"], 16, 16, 0)},
                      {"grow", emitter["grow"].numberOr(1, 0)},
                      {"stretch", emitter["stretch"].numberOr(1)},
                      {"rotation", range(emitter["rotation"], 0, 0)},
                      {"spin", range(emitter["spin"], 0, 0)},
                      {"facesMotion", emitter["facesMotion"].flagOr(false)},
                      {"color", tint(colour)},
                      {"endColor", tint(emitter["endColor"].colourOr(colour))},
                      {"fadeIn", emitter["fadeIn"].numberOr(0, 0, 1)},
                      {"fadeOut", emitter["fadeOut"].numberOr(0.5, 0, 1)}};
}

std::string compileSystem(Job& job, const Yaml& system)
{
    system.allowKeys({"duration", "grouped", "emitters"});
    std::vector<Yaml> emitters;
    // Merged before anything is read, because a delay or a rate may come from a preset.
    for (const Yaml& emitter : system["emitters"].items(1, 8))
        emitters.push_back(withPreset(job, job.yaml(job.name()), emitter));

    // Bursts alone last until just after the latest of them: delays of 0 and 0.3 give 0.35
    // seconds.
    double duration = 0;
    for (const Yaml& emitter : emitters)
        duration = std::max(duration, emitter["delay"].numberOr(0) + kBurstSeconds);
    // A single emitter with a rate is enough to make the whole system endless.
    if (std::ranges::any_of(emitters, [](const Yaml& emitter) { return emitter["rate"].numberOr(0) > 0; }))
        duration = kEndless;
    // A duration in the YAML overrides either result, so it can also put an end to a system with a
    // rate.
    duration = system["duration"].numberOr(duration, 0.01, kMaxSeconds);

    Value result = Value::Map{{"duration", duration}, {"grouped", system["grouped"].flagOr(false)}};
    for (const Yaml& emitter : emitters) {
        // Such an emitter would not get to start. Only a duration from the YAML can lead here, as
        // a derived one outlasts every delay.
        if (duration != kEndless && emitter["delay"].numberOr(0) >= duration)
            emitter["delay"].fail("comes after the system's duration");
        result["emitters"].push(compileEmitter(job, emitter));
    }
    return result.toPlist();
}

} // namespace

bool isEndlessSystem(Job& job, const std::string& name, const Yaml& where)
{
    for (const std::string& path : job.files("particles", ".yaml")) {
        // The first file that has the system decides.
        const Yaml file = job.yaml(path);
        const Yaml system = file["systems"][name];
        if (!system)
            continue;
        // The emitters are merged with the presets of the file in which the system was found,
        // because "like" looks there first.
        return !system["duration"] && std::ranges::any_of(system["emitters"].items(), [&](const Yaml& emitter) {
            return withPreset(job, file, emitter)["rate"].numberOr(0) > 0;
        });
    }
    where.fail("there is no particle system " + name);
}

void planParticles(Plan& plan)
{
    plan.jobPerFile("particles/textures", ".svg", [](Job& job) {
        job.write(textureAsset(stemOf(job.name())), Svg::load(job, job.name()).render().toPng());
    });
    plan.jobPerFile("particles", ".yaml", [](Job& job) {
        // The plist is named after the system alone and not after its file, so the names of
        // systems must be unique across all files.
        for (const auto& [name, system] : job.yaml(job.name()).allowKeys({"presets", "systems"})["systems"].entries())
            job.attempt([&] { job.write(name + ".plist", compileSystem(job, system)); });
    });
}

} // namespace content
