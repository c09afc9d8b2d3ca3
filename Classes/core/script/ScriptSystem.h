#pragma once

#include "core/Engine.h"

#include <optional>
#include <vector>

namespace game {

class BaseEffect;
class ZObject;
struct GameScript;
struct GameScriptResult;

/// What a command tells the runner.
enum class ScriptFlow {
    Next = 0,  ///< Go on in this tick.
    End = 1,   ///< End the script.
    Yield = 2, ///< Go on in the owner's next turn.
};

/// Starts and runs the scripts of a level's objects. Only one script runs at a time.
class ScriptSystem {
public:
    static ScriptSystem& sharedScriptSystem();
    static void purgeScriptSystem();
    ScriptSystem();
    ~ScriptSystem();

    /// Abandons the running script and ends the screen effects that scripts began.
    void Clean();
    void cleanAllGEffect();

    /// An object's turn: starts one of its scripts, or goes on with the one that runs.
    void doScript(ZObject& object);
    void scanScript(ZObject& object);
    static bool heroIsNear(const ZObject& object);
    /// Whether all conditions of the object's current script hold.
    static bool checkConditon(const ZObject& object);
    /// Runs the owner's commands until one yields. True when the script has ended.
    bool runScript();

    ScriptFlow simulateNormalScript(const GameScriptResult& command);
    /// While the player skips a scene: what lasts happens at once, and what only shows is dropped.
    ScriptFlow simulateSkipScript(const GameScriptResult& command);

    bool isRunning() const { return m_owner != nullptr; }
    ZObject* owner() const { return m_owner; }
    /// In the owner's turns.
    int delay() const { return m_delayTicks; }
    void clearDelay() { m_delayTicks = 0; }

private:
    void advanceEffects();
    void runScreenCommand(const GameScriptResult& command);

    std::vector<RefPtr<BaseEffect>> m_effects;
    std::optional<int> m_effectsAdvancedAt; ///< On the play clock.
    RefPtr<ZObject> m_owner;
    int m_delayTicks = 0;
    int m_effectKind = 0; ///< The preset of the next timed effect.
};

} // namespace game
