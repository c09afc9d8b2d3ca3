/*
 * Queues and runs the notices shown over the game: labels for gained goods, speech popups, message
 * tips, rare equipment and one common dialogue. Labels and popups wait in a pending list, and
 * their logic methods, meant to run every tick, move them to a second list and drop them when
 * done. The lists hold the references, so removing an entry can end its life. Tips and rare
 * equipment are passed on to objects with queues of their own.
 */
#include "core/world/ZGame.h"

#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponTables.h"
#include "core/notices/ConveniceDialog.h"
#include "core/notices/DropGoods.h"
#include "core/notices/RareEquipDispaly.h"
#include "core/tables/RewardManager.h"
#include "core/text/CommonDialog.h"
#include "core/text/MessageTips.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

constexpr int kTicksBetweenLabels = 10;
constexpr std::size_t kMaxMovingLabels = 5;
// Both ends count, so colours 3 to 7 are displayed as rare.
constexpr int kFirstRareColor = 3;
constexpr int kLastRareColor = 7;

DropGoods* makeLabel(DropKind kind, int amount)
{
    DropGoods* label = DropGoods::create();
    label->kind = kind;
    label->amount = amount;
    return label;
}

DropGoods* makeItemLabel(DropKind kind, const GbkText& name, int count, int icon)
{
    DropGoods* label = makeLabel(kind, count);
    // A name followed by its count: three pieces of Ore read OreX3.
    label->name = formatGbk("{}X{}", name, count);
    label->icon = icon;
    return label;
}

const ConveniceData* getConvenienceItem(int id)
{
    return rowAt(RewardManager::sharedRewardManager()->speeches, id);
}

} // namespace

void ZGame::addADropGoods(DropGoods* label)
{
    pendingLabels.emplace_back(label);
}

void ZGame::displayADropGoods(const GoodsBase& goods, int count)
{
    addADropGoods(makeItemLabel(DropKind::Goods, goods.name, count, goods.classId));
}

void ZGame::displayADropWeapon(Weapon& weapon, int count)
{
    // An icon id of -1 means that the picture is animated. Its number counts from 1 and the
    // label's from 0, so animatedIcon 5 becomes 4.
    const bool animated = weapon.iconId == -1;
    DropGoods* label =
        makeItemLabel(DropKind::Equipment, weapon.name, count, animated ? weapon.animatedIcon - 1 : weapon.iconId);
    label->color = WeaponColorList[weapon.color];
    label->animatedIcon = animated;
    addADropGoods(label);
    // A rare weapon is announced twice: by its label and by the rare display.
    checkARareEquipDisplay(weapon);
}

void ZGame::displayADropProperties(DropKind kind, int value)
{
    addADropGoods(makeLabel(kind, value));
}

void ZGame::dealDropGoods()
{
    // Called just before a new label joins the list, so it sets the older ones moving and not the
    // newcomer.
    for (DropGoods* label : movingLabels)
        label->setMove(true);
}

void ZGame::removeADropGoods(DropGoods* label)
{
    // A label has no widget if the HUD was absent when its turn came.
    if (label->widget)
        label->widget->removeFromParent();
    label->widget.reset();
    // Last, because the list may hold the final reference to the label.
    std::erase(movingLabels, label);
}

void ZGame::removeAllDropGoods()
{
    // Each removal shortens the list, which is what ends the loop.
    while (!movingLabels.empty())
        removeADropGoods(movingLabels.back());
}

void ZGame::logicDropGoods()
{
    // Runs backwards so that a removal does not make it skip a label; the signed size lets the
    // index reach -1.
    for (auto i = std::ssize(movingLabels) - 1; i >= 0; --i) {
        DropGoods* label = movingLabels[i];
        label->logic();
        if (label->done)
            removeADropGoods(label);
        else if (label->widget)
            label->widget->setPosition({label->x, label->y});
    }

    // The clock advances only while something is waiting. From 0, nine calls return and the tenth
    // shows a label. With five labels moving the clock keeps its count, so the next goes out as
    // soon as there is room.
    if (pendingLabels.empty() || ++labelClock < kTicksBetweenLabels || movingLabels.size() >= kMaxMovingLabels)
        return;
    labelClock = 0;
    dealDropGoods();
    if (frmShelter::Instance)
        frmShelter::Instance->showDropGoods(*pendingLabels.front());
    // Pushed before the erase, so that a reference to the label exists throughout.
    movingLabels.push_back(pendingLabels.front());
    pendingLabels.erase(pendingLabels.begin());
}

void ZGame::checkARareEquipDisplay(Weapon& weapon)
{
    if (isWithin(weapon.color, kFirstRareColor, kLastRareColor))
        addARareEquipDisplay(weapon);
}

void ZGame::addARareEquipDisplay(Weapon& weapon)
{
    rareDisplay->addAEquip(&weapon);
}

void ZGame::logicRareEquipDisplay()
{
    rareDisplay->update();
}

void ZGame::cleanAllRareEquip()
{
    rareDisplay->cleanAllRareEquip();
}

void ZGame::createAConvenienceDialog(int id)
{
    const ConveniceData* row = getConvenienceItem(id);
    if (!row)
        return logError("there is no speech {}", id);
    ConveniceDialog* dialog = ConveniceDialog::create(*row);
    dialog->init();
    addAConvenienceDialog(dialog);
}

void ZGame::addAConvenienceDialog(ConveniceDialog* dialog)
{
    pendingPopups.emplace_back(dialog);
}

void ZGame::logicConvenienceDialog()
{
    // The overlay form must exist whenever this runs; removeAllConvenienceDialog can do without
    // it.
    frmPromptTips& overlay = *frmPromptTips::mInstance;
    for (auto i = std::ssize(shownPopups) - 1; i >= 0; --i) {
        ConveniceDialog* dialog = shownPopups[i];
        dialog->logic();
        if (dialog->pageChanged)
            overlay.updateConvenienceDialog(*dialog);
        if (dialog->finished) {
            // The overlay is closed while the dialogue is still held; the removal after it may
            // release the dialogue.
            overlay.closeConvenienceDialog();
            removeAConvenienceDialog(dialog);
        }
    }

    // The overlay can decline, and then the popup stays at the front and is offered again on the
    // next call.
    if (!pendingPopups.empty() && overlay.showConvenienceDialog(*pendingPopups.front())) {
        shownPopups.push_back(pendingPopups.front());
        pendingPopups.erase(pendingPopups.begin());
    }
}

void ZGame::removeAConvenienceDialog(ConveniceDialog* dialog)
{
    std::erase(shownPopups, dialog);
}

void ZGame::removeAllConvenienceDialog()
{
    // The waiting popups go too, or the next tick would bring one up again.
    pendingPopups.clear();
    shownPopups.clear();
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->closeConvenienceDialog();
}

void ZGame::addAMessageTips(MessageTips* tip)
{
    messageTips->addAMessageTips(tip);
}

void ZGame::logicMessageTips()
{
    messageTips->update();
}

void ZGame::cleanAllMessageTips()
{
    messageTips->cleanAll();
}

void ZGame::setCommonDialog(CommonDialog* dialog)
{
    // There is a single place for this dialogue, so a new one replaces the old.
    commonDialog = dialog;
}

void ZGame::cleanCommonDialog()
{
    commonDialog.reset();
}

} // namespace game
