#pragma once

#include "actors/ZObject.h"
#include "actors/buffs/BuffBase.h"

#include <map>
#include <optional>

// The five ways in which a buff lives. The buffs themselves are in BuffCatalogue.cpp.
namespace game {

/// Acts at once and takes no slot.
class BuffAffectOnce : public BuffBase {
public:
    bool affectObject(ZObject& holder) override;

protected:
    explicit BuffAffectOnce(Chance chance) : BuffBase({{}, chance}) {}
    virtual void act(ZObject&) {}

private:
    void addNewBuff(ZObject& holder);
};

/// What the four families that take a slot share. A buff replaces a weaker one of its id.
class HeldBuff : public BuffBase {
public:
    bool affectObject(ZObject& holder) override;

protected:
    using StatusFlag = bool ZObject::Status::*;

    explicit HeldBuff(const Rules& rules, StatusFlag flag = nullptr) : BuffBase(rules), m_flag(flag) {}
    /// False when the holder resists.
    bool addNewBuff(ZObject& holder, BuffInfo* previous = nullptr);
    virtual void prepareSlot(BuffInfo& slot) const;
    /// Does nothing for a buff without a flag.
    void setStatus(ZObject& holder, bool on) const;

private:
    StatusFlag m_flag;
};

/// Hurts its holder again and again.
class BuffAffectInterval : public HeldBuff {
public:
    void logic(ZObject& holder, BuffInfo& slot) override;
    void OnceAffect(ZObject& holder) const;

    int period; ///< Ticks between hits.

protected:
    BuffAffectInterval(const Rules& rules, int periodTicks) : HeldBuff(rules), period(periodTicks) {}
    void prepareSlot(BuffInfo& slot) const override;
    /// One hit, before the holder's debuff scale.
    virtual int damage(const ZObject& holder) const = 0;
};

/// Sets a status flag.
class BuffAffectSpecial : public HeldBuff {
public:
    void addAffect(ZObject& holder, BuffInfo& slot) override;
    void removeAffect(ZObject& holder, BuffInfo& slot) override;

protected:
    BuffAffectSpecial(const Rules& rules, StatusFlag flag, std::optional<BuffCleaning> cure = {})
        : HeldBuff(rules, flag), m_cure(cure)
    {
    }

private:
    std::optional<BuffCleaning> m_cure;
};

/// Changes attributes, and may set a status flag too.
class BuffAffectAttribe : public HeldBuff {
public:
    /// An amount for each level: in points, or in percent of one of the holder's base values.
    struct Change {
        Attribute attribute{};
        int perLevel = 0;
        std::optional<Attribute> percentOf;
    };

    void addAffect(ZObject& holder, BuffInfo& slot) override;
    void removeAffect(ZObject& holder, BuffInfo& slot) override;

    /// The amounts for the latest holder, without the sign of the mode.
    std::map<Attribute, int> attribeMap;

protected:
    BuffAffectAttribe(const Rules& rules, std::vector<Change> changes, StatusFlag flag = nullptr)
        : HeldBuff(rules, flag), m_changes(std::move(changes))
    {
    }
    virtual void affectAttribeMap(const ZObject& holder);
    virtual int strength() const { return level; }
    virtual bool obeysDebuffScale() const { return true; }

private:
    void affectAttribe(ZObject& holder, BuffInfo& slot) const;

    std::vector<Change> m_changes;
};

/// An aura: it always lands, never runs out, grows with `count` and replaces any buff of its id.
class BuffAffectForever : public BuffAffectAttribe {
public:
    bool affectObject(ZObject& holder) override;

protected:
    explicit BuffAffectForever(std::vector<Change> changes = {});
    void prepareSlot(BuffInfo& slot) const override;
    int strength() const override { return level * count; }
};

} // namespace game
