/*
 * Gives the reward screens shared helpers for finding widgets, showing their frame and handing out
 * rewards. A grant changes the hero if the world has one and is written to the GameRecord journal
 * in either case. The grants do not call saveRMS themselves, so commitWithJournal has to follow
 * them.
 */
#include "screens/rewards/RewardForm.h"

#include "actors/hero/ZHero.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"

namespace game {
namespace {

MessageInfo& journal()
{
    return GameRecord::sharedGameRecord().journal;
}

} // namespace

ui::Widget* RewardForm::numbered(std::string_view prefix, int number) const
{
    // The prefix "BTN_ITEMS" with number 2 finds "BTN_ITEMS2".
    return find(fmt::format("{}{}", prefix, number));
}

bool RewardForm::isEmbedded()
{
    return world().curState == GameState::MainMenu;
}

void RewardForm::showOwnFrame() const
{
    find("BTN_EXIT")->setEnabled(!isEmbedded());
    find("DIMMER")->setEnabled(!isEmbedded());
}

void RewardForm::grantMoney(int amount)
{
    if (ZHero* hero = world().hero)
        hero->addMoney(amount, false);
    journal().addMoney(amount);
}

void RewardForm::grantDiamonds(int amount)
{
    if (ZHero* hero = world().hero)
        hero->addDiamond(amount, false);
    journal().addDiamond(amount);
}

void RewardForm::grantGoods(int classId, int count)
{
    if (ZHero* hero = world().hero)
        hero->addAGoods(classId, count);
    journal().addAGoods(classId, count);
}

Weapon* RewardForm::grantEquipment(int id)
{
    Weapon* piece = WeaponSystem::sharedWeaponSystem().createAWeapon(id);
    // An unknown id stops here, before anything is announced or written to the journal.
    if (!piece)
        return nullptr;
    world().displayADropWeapon(*piece, 1);
    if (ZHero* hero = world().hero)
        hero->acquireAEquipMent(piece, true);
    journal().addAEquipMent(piece);
    return piece;
}

void RewardForm::commitWithJournal(std::string_view recordName)
{
    GameRecord::sharedGameRecord().saveRMS({record::kJournal, recordName});
}

} // namespace game
