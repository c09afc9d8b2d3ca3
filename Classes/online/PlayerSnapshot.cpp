/*
 * Turns the live hero into the JSON text that stands for a player, and turns such a text back into
 * attributes, pieces and skills. The writing side reads the world's hero, while the parsing side
 * touches only the record's own fields. Both sides must name the members alike and nest them alike
 * under NETObject, so a change to one needs the same change in the other. Parsing runs at most
 * once per record, guarded by a flag.
 */
#include "online/PlayerSnapshot.h"

#include "actors/hero/ZHero.h"
#include "core/items/WeaponSystem.h"
#include "core/save/SavedLists.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

constexpr int kNoId = -1;

// An empty slot still writes its IV flag, so the pieces after it keep their positions in the
// array.
void writeSlot(JsonArchive& json, Weapon* piece)
{
    bool filled = piece != nullptr;
    json.field("IV", filled);
    if (!filled)
        return;
    json.field("ID", piece->id);
    json.number("SL", piece->getSmeltLevel());
    json.array("DU", kDeputyAttributeCount, [&](int index) {
        json.field("DA", piece->deputy.rolled[index]);
        json.field("DF", piece->deputy.factors[index]);
    });
}

/// Null for an empty slot, and for a piece that this version of the game does not know.
Weapon* readSlot(JsonArchive& json)
{
    bool filled = false;
    json.field("IV", filled);
    Weapon* piece =
        filled ? WeaponSystem::sharedWeaponSystem().createAWeapon(json.number("ID", kNoId, kNoId)) : nullptr;
    // An unknown id leaves here before the rest of the slot is read, and the slot then counts as
    // empty.
    if (!piece)
        return nullptr;
    // Only the DF factors are read back; the DA values are written but not taken from the text.
    // The piece gets its deputy attributes from the factors through updateDeputyAttrib.
    DeputyAttrib deputy;
    json.each("DU", deputy.factors, [&](int& factor) { json.field("DF", factor); });
    piece->updateDeputyAttrib(deputy);
    piece->setSmeltLevel(json.number("SL", 0));
    return piece;
}

} // namespace

void HeroSummary::updateMYInfos()
{
    const ZGame& game = world();
    heroID = game.heroID;
    level = game.hero->level;
    m_fightingValue = game.hero->getFightingValue();
}

void PlayerSnapshot::writeHeroAttributes(JsonArchive& json)
{
    json.array("BASEArray", kAttributeCount,
               [&](int index) { json.number("ATT", world().hero->getAllAttribute(Attribute{index})); });
}

void PlayerSnapshot::updateSkillWithList(Table<Skill>& skills, JsonArchive& json)
{
    save::skillList(json, skills);
}

void PlayerSnapshot::parseSkillWithList(Table<Skill>& skills, JsonArchive& json)
{
    save::skillList(json, skills);
}

void PlayerSnapshot::updateMYInfos()
{
    // The base method is hidden, not overridden: a call through a HeroSummary would refresh the
    // summary alone and leave Info old.
    HeroSummary::updateMYInfos();
    ZHero& hero = *world().hero;
    bHasStrengthAttribute = hero.blessing.bHasStrengthAttribute;
    Info = JsonArchive::write([&](JsonArchive& json) {
        json.object("NETObject", [&] {
            json.object("BASEValue", [&] { json.field("bHasStrengthAttribute", bHasStrengthAttribute); });
            writeHeroAttributes(json);
            json.each("WPArray", hero.worn, [&](Weapon* piece) { writeSlot(json, piece); });
            json.object("SKIArray", [&] { updateSkillWithList(hero.activeSkills, json); });
            json.object("SKPArray", [&] { updateSkillWithList(hero.passiveSkills, json); });
        });
    });
}

void PlayerSnapshot::parseData()
{
    // The order of the tests matters. An empty Info returns before the flag is set, so a later
    // call can still parse once the text has arrived. Otherwise the flag is set before reading, so
    // the same text is not tried again.
    if (Info.empty() || std::exchange(parsed, true))
        return;
    JsonArchive::read(Info, "A player's snapshot", [&](JsonArchive& json) {
        json.object("NETObject", [&] {
            json.object("BASEValue", [&] { json.field("bHasStrengthAttribute", bHasStrengthAttribute); });
            json.each("BASEArray", attributes, [&](int& value) { json.field("ATT", value); });
            json.each("WPArray", equipped, [&](RefPtr<Weapon>& slot) {
                slot = readSlot(json);
                // equipped keeps the slot positions with nulls, while weapons lists just the
                // filled ones; both refer to the same piece.
                if (slot)
                    weapons.push_back(slot);
            });
            json.object("SKIArray", [&] { parseSkillWithList(activeSkills, json); });
            json.object("SKPArray", [&] { parseSkillWithList(passiveSkills, json); });
        });
    });
}

} // namespace game
