#include "core/effects/EffectPreset.h"
#include "core/ids/ActorRow.h"
#include "core/ids/GameState.h"
#include "levels/Orders.h"
#include "levels/Scripts.h"
#include "levels/Stage.h"

#include <algorithm>
#include <fmt/core.h>

namespace content::levels {
namespace {

using game::ScreenCommand, game::ScriptOperation;
using enum CommandKind;

const std::string kMacroFile = "levels/_macros.yaml";
constexpr int kDeepestMacro = 16;
constexpr int kRightSide = 1;
constexpr int kDefaultPanSpeed = 12;
constexpr int kDefaultFadeMilliseconds = 500;
constexpr int kCurtainHeight = 60;
// The speakers that stand for whichever hero is played.
constexpr int kHeroSpeaker = 0;
constexpr int kSecondHeroSpeaker = 2;

/// Turns steps into commands. A step is a verb alone, or a map whose first key is the verb and whose others are
/// options.
class StepCompiler {
public:
    StepCompiler(Level& level, std::vector<Command>& commands) : m_level(level), m_commands(commands) {}

    void compile(const Yaml& steps)
    {
        for (const Yaml& step : steps.items())
            compileStep(step);
    }

private:
    struct Verb {
        void (StepCompiler::*compile)(const Yaml& value);
        std::vector<std::string_view> options{};
    };
    static const std::map<std::string, Verb> kVerbs;

    void compileStep(const Yaml& step)
    {
        if (!step.isScalar() && step.entries().empty())
            step.fail("has no verb");
        const Yaml value = step.isScalar() ? Yaml() : step.entries().front().second;
        const Yaml verb = step.isScalar() ? step : value.key();
        m_step = step;
        if (const auto found = kVerbs.find(verb.text()); found != kVerbs.end()) {
            if (step.isScalar())
                verb.fail("needs a value");
            std::vector<std::string_view> keys = found->second.options;
            keys.push_back(found->first);
            step.allowKeys(keys);
            (this->*found->second.compile)(value);
        } else if (const Order* order = findOrder(verb.text())) {
            if (step.isScalar() != !order->read)
                verb.fail(order->read ? "needs a value" : "takes no value");
            if (order->read)
                step.allowKeys({order->verb});
            emit(setVariable(toInt(order->variable), order->read ? order->read(m_level, value) : 1, step));
        } else {
            verb.fail("is not a verb of the scripts");
        }
    }

    void emit(Command command)
    {
        command.source = m_step;
        m_commands.push_back(std::move(command));
    }

    /// One command for a single object, and its group form for several.
    void emitFor(std::vector<Command> commands, CommandKind groupKind)
    {
        if (commands.size() == 1)
            emit(commands.front());
        else
            emit({.kind = groupKind, .children = std::move(commands)});
    }

    void emitScreen(ScreenCommand command, int value)
    {
        emit({.kind = Screen, .subject = toInt(command), .value = value});
    }

    int slotOf(const Yaml& name) { return m_level.object(name).slot; }

    static Command at(CommandKind kind, int slot, const Spot& spot)
    {
        return {.kind = kind, .object = slot, .x = spot.x, .y = spot.y, .facing = toInt(spot.facing)};
    }

    // ---- Texts

    void say(const Yaml& lines)
    {
        const Yaml speakers = readCast(m_level.job)["speakers"];
        for (const Yaml& line : lines.oneOrMany()) {
            for (const auto& [name, text] : line.entries()) {
                if (!speakers.has(name))
                    text.key().fail("the cast has no such speaker");
                const int speaker = speakers[name].integer(0);
                emit({.kind = Say,
                      .side = game::isOneOf(speaker, kHeroSpeaker, kSecondHeroSpeaker) ? 0 : kRightSide,
                      .text = fmt::format("[/p={}]{}", speaker, text.text())});
            }
        }
    }

    void narrate(const Yaml& texts)
    {
        for (const Yaml& text : texts.oneOrMany())
            emit({.kind = Tell, .side = kRightSide, .text = text.text()});
    }

    void tip(const Yaml& text) { emit({.kind = Tell, .text = text.text()}); }

    void caption(const Yaml& text)
    {
        const auto time = [&](std::string_view key, int fallback) {
            return m_step.has(key) ? readMilliseconds(m_step[key]) : fallback;
        };
        emit({.kind = Caption,
              .text = fmt::format("Font:{},Color:{},Align:{},X:{},Y:{},IN:{},OUT:{},KP:{},{}",
                                  m_step["size"].integerOr(24, 1, 48), m_step["colour"].integerOr(0, 0),
                                  m_step["align"].choiceOr(1, {"left", "centre"}), m_step["x"].integerOr(400),
                                  m_step["y"].integerOr(200), time("in", kDefaultFadeMilliseconds),
                                  time("out", kDefaultFadeMilliseconds), time("seconds", 2000), text.text())});
    }

    /// Its `then` is the business of whoever compiles the whole script.
    void ask(const Yaml& choice) { emit({.kind = Ask, .subject = m_level.number("choice", choice)}); }

    // ---- Actors

    void walk(const Yaml& walkers)
    {
        std::vector<Command> walks;
        for (const auto& [name, target] : walkers.entries())
            walks.push_back(at(Walk, slotOf(target.key()), m_level.footing(target)));
        emitFor(walks, WalkGroup);
    }

    void lead(const Yaml& target)
    {
        Command command = at(Walk, Level::kHeroSlot, m_level.footing(target));
        command.facing = game::kGuidedWalk;
        emit(command);
    }

    void place(const Yaml& places)
    {
        std::vector<Command> commands;
        for (const auto& [name, target] : places.entries()) {
            // A facing alone leaves the object where it is.
            const Spot spot =
                target.isScalar() ? Spot{game::kKeepPlace, game::kKeepPlace, readFacing(target)} : m_level.spot(target);
            commands.push_back(at(Place, slotOf(target.key()), spot));
        }
        if (!m_step["revive"].flagOr(true))
            return emit({.kind = PlaceGroup, .children = commands});
        for (const Command& command : commands)
            emit(command);
    }

    void remove(const Yaml& names)
    {
        std::vector<Command> commands;
        for (const Yaml& name : names.oneOrMany()) {
            if (slotOf(name) == Level::kHeroSlot)
                name.fail("the hero would take no more turns");
            commands.push_back({.kind = Remove, .object = slotOf(name)});
        }
        emitFor(commands, RemoveGroup);
    }

    void state(const Yaml& states)
    {
        std::vector<Command> commands;
        for (const auto& [name, state] : states.entries()) {
            // Alone, the command takes its object from another operand than in a group.
            const int slot = slotOf(state.key());
            commands.push_back({.kind = SetState, .object = slot, .subject = slot, .value = state.integer(0, 99)});
        }
        emitFor(commands, SetGroupState);
    }

    void play(const Yaml& animations)
    {
        for (const auto& [name, animation] : animations.entries()) {
            const Object& actor = m_level.object(animation.key());
            const int column = m_level.column(actor.row, animation);
            if (actor.classId == ClassId::Hero && m_level.column(game::kHero1Row, animation) != column)
                animation.fail("must have the same column in both heroes' rigs");
            const int facing = toInt(readFacing(m_step["face"], actor.spot.facing));
            emit({.kind = Animate,
                  .object = actor.slot,
                  .facing = facing + (m_step["hold"].flagOr(false) ? game::kHoldPose : 0),
                  .column = column});
        }
    }

    // ---- Belongings, missions and variables

    void give(const Yaml& gifts)
    {
        using enum game::Gift;
        const int slot = m_step.has("to") ? slotOf(m_step["to"]) : Level::kHeroSlot;
        for (const auto& [name, amount] : gifts.entries()) {
            const auto gift = amount.key().pick<game::Gift>({{"money", Money},
                                                             {"diamonds", Diamond},
                                                             {"hp", HP},
                                                             {"mp", MP},
                                                             {"experience", Experience},
                                                             {"skill_points", SkillPoint}});
            emit({.kind = Give, .object = slot, .subject = toInt(gift), .value = amount.integer()});
        }
    }

    void giveGoods(const Yaml& goods)
    {
        emit({.kind = GiveGoods, .subject = m_level.number("goods", goods), .value = m_step["count"].integerOr(1, 1)});
    }

    void takeGoods(const Yaml& goods) { emit({.kind = TakeGoods, .subject = m_level.number("goods", goods)}); }

    template <CommandKind kind>
    void equipment(const Yaml& piece)
    {
        emit({.kind = kind, .subject = m_level.number("equipment", piece)});
    }

    template <ScriptOperation operation>
    void mission(const Yaml& missions)
    {
        const auto change = [&](const Yaml& name, int value) {
            emit({.kind = Mission,
                  .subject = m_level.number("mission", name),
                  .operation = toInt(operation),
                  .value = value});
        };
        if (operation == ScriptOperation::Random)
            return change(missions, 0);
        for (const auto& [name, value] : missions.entries())
            change(value.key(), operation == ScriptOperation::Set ? readMissionState(value) : value.integer());
    }

    template <ScriptOperation operation>
    void variable(const Yaml& variables)
    {
        const auto change = [&](const Yaml& name, int value) {
            Command command = setVariable(m_level.variable(name), value, m_step);
            if (operation != ScriptOperation::Set && isOrder(command.subject))
                name.fail("writing this variable is an order to the game, so it can only be set");
            command.operation = toInt(operation);
            emit(command);
        };
        if (operation == ScriptOperation::Random)
            return change(variables, 0);
        for (const auto& [name, value] : variables.entries())
            change(value.key(), value.integer());
    }

    // ---- The screen and the sound

    void wait(const Yaml& seconds) { emit({.kind = Wait, .value = readMilliseconds(seconds)}); }

    void pan(const Yaml& target)
    {
        Command command = target.isScalar() ? Command{.kind = PanToObject, .object = slotOf(target)}
                                            : at(PanToPoint, 0, m_level.spot(target));
        command.value = m_step["speed"].integerOr(kDefaultPanSpeed, 1);
        emit(command);
    }

    void follow(const Yaml& name) { emit({.kind = Follow, .object = slotOf(name)}); }

    void fade(const Yaml& way)
    {
        const int choice = way.choice({"from_black", "to_black", "from_white", "to_white"});
        const bool covers = choice % 2 == 1;
        const int time = m_step.has("seconds") ? readMilliseconds(m_step["seconds"]) : kDefaultFadeMilliseconds;
        emitScreen(choice < 2 ? ScreenCommand::ToggleBlack : ScreenCommand::ToggleWhite, time);
        m_commands.back().covers = covers;
        if (covers)
            emit({.kind = Wait, .value = time});
    }

    void curtain(const Yaml& way)
    {
        const bool closes = way.choice({"open", "close"}) == 1;
        emitScreen(closes ? ScreenCommand::CloseCurtain : ScreenCommand::OpenCurtain, kCurtainHeight);
        m_commands.back().covers = closes;
    }

    void effect(const Yaml& name)
    {
        using enum game::EffectPreset;
        const auto preset = name.pick<game::EffectPreset>({{"flash", Flash},
                                                           {"triple_flash", TripleFlash},
                                                           {"light_shake", LightShake},
                                                           {"shake", MediumShake},
                                                           {"strong_shake", StrongShake},
                                                           {"zoom_in", ZoomIn},
                                                           {"zoom_out", ZoomOut},
                                                           {"slow_motion", SlowMotion},
                                                           {"end_slow_motion", EndSlowMotion},
                                                           {"end_light_shake", EndLightShake},
                                                           {"end_shake", EndMediumShake},
                                                           {"end_strong_shake", EndStrongShake},
                                                           {"end_zoom_in", EndZoomIn},
                                                           {"end_zoom_out", EndZoomOut},
                                                           {"end_all", EndActorEffects}});
        if (game::isOneOf(preset, LightShake, MediumShake, StrongShake, ZoomIn, ZoomOut)) {
            emitScreen(ScreenCommand::ChooseEffect, toInt(preset));
            return emitScreen(ScreenCommand::TimedEffect, readMilliseconds(m_step["seconds"]));
        }
        m_step.allowKeys({"effect"});
        emitScreen(ScreenCommand::Effect, toInt(preset));
    }

    void music(const Yaml& track)
    {
        if (track.text() == "stop")
            return emit({.kind = StopMusic});
        m_level.job.require(fmt::format("music/{}.mp3", track.integer(1)), track);
        emit({.kind = PlayMusic, .value = track.integer()});
    }

    // ---- The course of the game

    void send(const Yaml& level)
    {
        const int id = m_level.job.number("level", level);
        Spot spot{game::kKeepPlace, game::kKeepPlace, readFacing(m_step["face"])};
        if (id == m_level.id) {
            spot = m_level.footing(m_step["at"], spot.facing);
        } else if (m_step.has("at")) {
            const std::string path = fmt::format("levels/{}.yaml", level.text());
            spot = Level(m_level.job, readLevelSource(m_level.job, path), id).footing(m_step["at"], spot.facing);
        }
        Command command = at(Send, 0, spot);
        command.subject = id;
        emit(command);
    }

    void shop(const Yaml& merchant) { emit({.kind = Shop, .value = m_level.number("merchant", merchant)}); }

    void cutScene(const Yaml& name)
    {
        const auto scenes = m_level.source["cutscenes"].entries();
        const auto found = std::ranges::find(scenes, name.text(), [](const auto& scene) { return scene.first; });
        if (found == scenes.end())
            name.fail("the level has no such cut-scene");
        emit({.kind = CutScene, .subject = static_cast<int>(found - scenes.begin())});
    }

    void gameState(const Yaml& state)
    {
        emit({.kind = SwitchState,
              .value = state.integer(toInt(game::GameState::MainMenu), toInt(game::GameState::Pause))});
    }

    void skippable(const Yaml& steps)
    {
        emit(setVariable(toInt(ScriptVar::Skip), 1, steps));
        compile(steps);
        m_commands.push_back(setVariable(toInt(ScriptVar::Skip), 0, steps));
    }

    /// A scene that has the screen to itself.
    void scene(const Yaml& steps)
    {
        emit(setVariable(toInt(ScriptVar::HudVisibility), kHudHide, steps));
        skippable(steps);
        m_commands.push_back(setVariable(toInt(ScriptVar::HudVisibility), kHudShow, steps));
    }

    void use(const Yaml& name)
    {
        const Yaml macro = m_level.job.yaml(kMacroFile)[name.text()];
        if (!macro)
            name.fail(fmt::format("{} has no such macro", kMacroFile));
        if (++m_macroDepth > kDeepestMacro)
            name.fail("uses itself");
        compile(macro.substituted(m_step["with"].parameters()));
        --m_macroDepth;
    }

    Level& m_level;
    std::vector<Command>& m_commands;
    Yaml m_step;
    int m_macroDepth = 0;
};

const std::map<std::string, StepCompiler::Verb> StepCompiler::kVerbs = {
    {"say", {&StepCompiler::say}},
    {"narrate", {&StepCompiler::narrate}},
    {"tip", {&StepCompiler::tip}},
    {"caption", {&StepCompiler::caption, {"size", "colour", "align", "x", "y", "in", "out", "seconds"}}},
    {"ask", {&StepCompiler::ask, {"then"}}},
    {"walk", {&StepCompiler::walk}},
    {"lead", {&StepCompiler::lead}},
    {"place", {&StepCompiler::place, {"revive"}}},
    {"remove", {&StepCompiler::remove}},
    {"state", {&StepCompiler::state}},
    {"play", {&StepCompiler::play, {"face", "hold"}}},
    {"give", {&StepCompiler::give, {"to"}}},
    {"give_goods", {&StepCompiler::giveGoods, {"count"}}},
    {"take_goods", {&StepCompiler::takeGoods}},
    {"give_equipment", {&StepCompiler::equipment<GiveEquipment>}},
    {"take_equipment", {&StepCompiler::equipment<TakeEquipment>}},
    {"mission", {&StepCompiler::mission<ScriptOperation::Set>}},
    {"mission_add", {&StepCompiler::mission<ScriptOperation::Add>}},
    {"mission_roll", {&StepCompiler::mission<ScriptOperation::Random>}},
    {"set", {&StepCompiler::variable<ScriptOperation::Set>}},
    {"add", {&StepCompiler::variable<ScriptOperation::Add>}},
    {"roll", {&StepCompiler::variable<ScriptOperation::Random>}},
    {"wait", {&StepCompiler::wait}},
    {"pan", {&StepCompiler::pan, {"speed"}}},
    {"follow", {&StepCompiler::follow}},
    {"fade", {&StepCompiler::fade, {"seconds"}}},
    {"curtain", {&StepCompiler::curtain}},
    {"effect", {&StepCompiler::effect, {"seconds"}}},
    {"music", {&StepCompiler::music}},
    {"send", {&StepCompiler::send, {"at", "face"}}},
    {"shop", {&StepCompiler::shop}},
    {"cutscene", {&StepCompiler::cutScene}},
    {"game_state", {&StepCompiler::gameState}},
    {"skippable", {&StepCompiler::skippable}},
    {"scene", {&StepCompiler::scene}},
    {"use", {&StepCompiler::use, {"with"}}},
};

} // namespace

void compileSteps(Level& level, const Yaml& steps, std::vector<Command>& commands)
{
    StepCompiler(level, commands).compile(steps);
}

Command setVariable(int variable, int value, const Yaml& source)
{
    return {.kind = Variable, .subject = variable, .value = value, .source = source};
}

int readMissionState(const Yaml& state)
{
    if (state.isNumber())
        return state.integer();
    return state.pick<int>({{"new", 0}, {"offered", 1}, {"accepted", 2}, {"objectives_met", 99}, {"completed", 100}});
}

} // namespace content::levels
