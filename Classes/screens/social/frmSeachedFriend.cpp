/*
 * Shows one player: the card, the equipment with details on a tap, and a button to apply for
 * friendship. The player comes in as the form's argument and is kept in m_player, which every
 * other step reads. At most one equipment detail is meant to be open, so it is dismissed before
 * another opens, before an application and before leaving.
 */
#include "screens/social/frmSeachedFriend.h"

#include "core/audio/MusicInfo.h"
#include "core/items/Weapon.h"
#include "screens/social/FriendTable.h"

namespace game {
namespace {

constexpr Point kDetailOrigin{620, 50};
constexpr float kDetailScale = 0.8f;

} // namespace

bool frmSeachedFriend::init()
{
    SocialForm::init();
    onClick("BTN_BACKGROUND", &frmSeachedFriend::BTN_BACKGROUND_Click);
    onClick("BTN_EXIT", &frmSeachedFriend::BTN_EXIT_Click);
    onClick("BTN_ADD_FRIEND", &frmSeachedFriend::BTN_ADDFRIEND_Click);
    // Slot 0 belongs to BTN_ITEMS0, and so on. The widgets are kept by slot, so that showEquipment
    // can draw into them later.
    for (int slot = 0; slot < NetObject::kSlotCount; ++slot)
        m_cells[slot] = onClick(fmt::format("BTN_ITEMS{}", slot), [this, slot] { BTN_ITEMS_Click(slot); });
    return true;
}

void frmSeachedFriend::initForm(const FormArgument& argument)
{
    // Without a player in the argument the form keeps the one it has. The first opening must bring
    // one, since the lines below use it unchecked.
    if (auto* player = argument.object<NetObject>())
        m_player = player;
    // Only a player marked as found by the search can be added.
    find("BTN_ADD_FRIEND")->setEnabled(m_player->fromSearch);
    showCard();
    showEquipment();
    playOpening();
}

void frmSeachedFriend::showCard()
{
    ui::Widget& card = *find("DIALOG");
    showPlayer(card, m_player->icon, m_player->nickname);
    card.find("ATL_PLAYER_USERID")->setText(m_player->UserID);
    showNumberOrNone(card, "LEVEL", m_player->level);
    showNumberOrNone(card, "FTVALUE", m_player->getFightingValue());
    showNumberOrNone(card, "CMRANK", m_player->CMRank);
    showNumberOrNone(card, "FTRANK", m_player->FTRank);
}

void frmSeachedFriend::showEquipment()
{
    // An empty cell stays, and answers a tap with a click alone.
    for (int slot = 0; slot < NetObject::kSlotCount; ++slot)
        displayEquipMent(m_player->equipped[slot], *m_cells[slot]);
    // Visible only when each slot is empty; a single piece hides it.
    find("IMG_DATA_NONE")->setVisible(std::ranges::all_of(m_player->equipped, std::logical_not()));
}

void frmSeachedFriend::BTN_EXIT_Click()
{
    DismissWeaponDisplayAttribe();
    dismiss();
}

void frmSeachedFriend::BTN_ITEMS_Click(int slot)
{
    playEffect(Sound::Click);
    // Runs before the slot is looked at, so a tap on an empty cell closes the open detail.
    DismissWeaponDisplayAttribe();
    if (Weapon* piece = m_player->equipped[slot])
        EnterEquipDisplayWithAction(piece, kDetailOrigin, kDetailScale);
}

void frmSeachedFriend::BTN_ADDFRIEND_Click()
{
    DismissWeaponDisplayAttribe();
    if (beginRequest())
        net().addAFriend({this, &frmSeachedFriend::addFriendCallBack}, m_player->UserID, m_player->uid);
}

void frmSeachedFriend::addFriendCallBack(const Reply& reply)
{
    // The follow-up waits until the player dismisses the success message. After a failure no
    // listener is attached and the form stays, so the player can apply again.
    if (const Outcome outcome = endAction(reply, kApplicationFailed); outcome.done)
        outcome.message->addListenerCallBack(this, &frmSeachedFriend::addFriendOKCallBack);
}

} // namespace game
