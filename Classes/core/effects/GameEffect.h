#pragma once

#include "core/Engine.h"
#include "core/effects/EffectPreset.h"

#include <vector>

namespace game {

class ShakeAction;
class ZoomAction;

enum class EffectCategory { Shake, Flash, Zoom, SlowMotion };

/// One request for a screen effect. Whoever asked for it keeps it, and ends it.
class BaseEffect : public Ref {
public:
    static constexpr int kUntimed = -1;

    EffectCategory category = EffectCategory::Shake;
    EffectPreset kind{};
    int remainingTicks = kUntimed;
    int strengthX = 0; ///< In points.
    int strengthY = 0;
    int flashesDone = 0;
    int flashesWanted = 0;
    int ticks = 0;
    float scaleDelta = 0;
};

using EffectRequests = std::vector<RefPtr<BaseEffect>>;

/// The requests of one category, which share one shake, zoom, flash or slow motion.
class GEffect : public Ref {
public:
    explicit GEffect(EffectCategory ofCategory) : category(ofCategory) {}

    const EffectCategory category;
    bool done = false;
    EffectRequests requests;
};

/// Shakes, flashes, zooms and slows the world for all who ask.
class GameEffect {
public:
    static GameEffect& sharedGameEffect();
    static void purgeGameEffect();
    GameEffect();
    ~GameEffect();

    /// Starts an `EffectPreset` and adds its request to `owner`, or ends those of the owner's that the preset names.
    /// Only shakes and zooms heed `ticks`.
    void createAEffect(int preset, EffectRequests& owner, int ticks);
    /// False for a flash or a slow motion while another runs.
    bool addAEffect(BaseEffect& request);
    /// Leaves the request in its owner's list.
    void removeAEffect(BaseEffect& request);
    /// Each owner calls this once a tick: it counts the timed requests down and ends them.
    void logicGEffect(EffectRequests& owner);

    void update();
    void paint() const;
    void cleanEffect();
    GEffect* checkGEffect(const BaseEffect& request) const;
    void stopAllEffect();

private:
    void startGroup(BaseEffect& request);
    void endKind(EffectPreset kind, EffectRequests& owner);

    std::vector<RefPtr<GEffect>> m_groups;
    RefPtr<ShakeAction> m_shake;
    RefPtr<ZoomAction> m_zoom;
};

} // namespace game
