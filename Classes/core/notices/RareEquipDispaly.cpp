/*
 * Shows queued rare pieces one at a time on the overlay, with `update` as the clock. `m_shown`
 * tells whether a piece is up, and `m_shownTicks` counts only while it is.
 */
#include "core/notices/RareEquipDispaly.h"

#include "core/items/Weapon.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

constexpr int kShowTicks = 120;

} // namespace

RareEquipDispaly::RareEquipDispaly() = default;
RareEquipDispaly::~RareEquipDispaly() = default;

void RareEquipDispaly::addAEquip(Weapon* weapon)
{
    m_waiting.emplace_back(weapon);
}

void RareEquipDispaly::update()
{
    if (m_shown) {
        if (m_shownTicks >= kShowTicks)
            stopARareEquip();
        else
            ++m_shownTicks;
        // The next piece waits for a later update, even when this one ended the display.
        return;
    }

    frmPromptTips* overlay = frmPromptTips::mInstance;
    // Without a free overlay the piece stays queued and is tried again.
    if (m_waiting.empty() || !overlay || !overlay->isRareEquipFree())
        return;
    m_shown = m_waiting.front();
    m_waiting.pop_front();
    overlay->showRareEquip(*m_shown);
}

void RareEquipDispaly::stopARareEquip()
{
    m_shownTicks = 0;
    m_shown.reset();
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->stopRareEquip();
}

void RareEquipDispaly::cleanAllRareEquip()
{
    m_shownTicks = 0;
    m_shown.reset();
    // Unlike `stopARareEquip`, this drops the waiting pieces too.
    m_waiting.clear();
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->cleanAllRareEquip();
}

} // namespace game
