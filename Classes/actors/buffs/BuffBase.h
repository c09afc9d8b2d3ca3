#pragma once

#include "actors/buffs/BuffTables.h"
#include "core/Engine.h"

#include <string>

namespace game {

class BuffInfo;
class ZObject;
struct BuffItems;

/// A status effect, made by `BuffSystem::produceBuff`. Several actors may hold one object at once, so what differs by
/// holder lives in the holder's `BuffInfo`.
class BuffBase : public Ref {
public:
    static constexpr int kPermanent = -1;
    enum class Mode { Add, Subtract };

    struct Duration {
        int ticks = 0;
        bool byLevel = false;
    };
    struct Chance {
        int percent = 0;
        bool fixed = false; ///< Otherwise the percentage counts once for each level.
    };
    struct Rules {
        Duration duration;
        Chance chance;
        Mode mode = Mode::Add;
    };

    /// Offers the buff to an actor. False when the roll fails or one as strong is already held; a resisted buff may
    /// answer true.
    virtual bool affectObject(ZObject& holder);
    /// Each tick while it is held.
    virtual void logic(ZObject&, BuffInfo&) {}
    /// These go through `BuffInfo::applyTo` and `undoFrom`, which keep them in pairs.
    virtual void addAffect(ZObject&, BuffInfo&) {}
    virtual void removeAffect(ZObject&, BuffInfo&) {}

    void setLevel(int newLevel);
    BuffBase* addExtraProbability(int percent);
    BuffBase* addExtraAffectTime(int ticks);
    bool isHappend() const;
    bool checkImmuneHappend() const;
    /// True when the holder resists this buff.
    bool checkImmune(ZObject& holder) const;
    static int getOffsetPositionY(const ZObject& holder, const BuffItems& items);

    std::string icon;   ///< In "icon/buff/"; set once the buff has taken a slot.
    int affectTime = 0; ///< In ticks, or `kPermanent`.
    BuffId buffID = BuffId::None;
    Mode mode = Mode::Add;
    int level = 0;
    bool fixedProbability = false;
    int probability = 0; ///< In percent; it may exceed 100.
    int probabilityPerLevel = 0;
    bool timeByLevel = false;
    bool ignoresImmunity = false;
    int count = 0; ///< The stacks of an aura.

protected:
    explicit BuffBase(const Rules& rules);

    /// Floats the name over the holder and starts the particles.
    void show(ZObject& holder) const;

private:
    void addAPParticle(ZObject& holder, const BuffItems& items) const;
    void addTillParticle(ZObject& holder, const BuffItems& items) const;
};

} // namespace game
