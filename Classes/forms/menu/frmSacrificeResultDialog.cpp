/*
 * Presents a prize and reports how the player leaves. `initForm` draws the weapon or the goods,
 * adds an animation and a sound that depend on the weapon's colour, and keeps the buttons locked
 * until the opening ends. For a weapon, the details can open as a separate form, which this one
 * closes whenever it leaves the stage. A press on back or repeat tells the listener first and
 * dismisses the form afterwards.
 */
#include "forms/menu/frmSacrificeResultDialog.h"

#include "core/audio/MusicInfo.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponTables.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "platform/armature/Armature.h"

namespace game {
namespace {

constexpr Point kDetailOrigin{520, 40};
constexpr float kDetailScale = 1;
constexpr Color kGoodsNameColor{255, 255, 255};

struct Glory {
    int movement;
    Sound sound;
};
constexpr Glory kPlain{2, Sound::LowEquip};
constexpr Glory kFine{1, Sound::MidEquip};
// Indexed by the weapon's colour: 0 to 2 and 7 are plain, 3 and 4 fine, while 5 and 6 share the
// high sound but differ in movement. The order must follow the colour numbers.
constexpr std::array<Glory, kWeaponColorCount> kGloryByColor{
    {kPlain, kPlain, kPlain, kFine, kFine, {0, Sound::HighEquip}, {3, Sound::HighEquip}, kPlain}};

} // namespace

frmSacrificeResultDialog::frmSacrificeResultDialog() : frmBase(FormId::SacrificeResult, LayerClass::Dialog) {}

frmSacrificeResultDialog::~frmSacrificeResultDialog() = default;

bool frmSacrificeResultDialog::init()
{
    takeLayout(Layout::SacrificeResult);
    onClick("BTN_BACK", &frmSacrificeResultDialog::BTN_BACK_Click);
    onClick("BTN_REPEAT", &frmSacrificeResultDialog::BTN_REPEAT_Click);
    onClick("BTN_DISPLAY_GOODS", &frmSacrificeResultDialog::BTN_GOODSDISPLAY_Click);
    onClick("BTN_BACK_CONTINUE", [this] { DismissWeaponDisplayAttribe(); });
    return true;
}

// `m_weapon` is set anew for each prize and is null for goods. It must be set before
// `addGloriousParticle`, which picks the effect by it.
void frmSacrificeResultDialog::initForm(const FormArgument& prize)
{
    m_weapon = prize.object<Weapon>();
    find("IMG_RANK")->setVisible(m_weapon != nullptr);
    if (m_weapon)
        showWeapon(*m_weapon);
    else if (const GoodsBase* goods = prize.object<GoodsBase>())
        showGoods(*goods);
    addGloriousParticle();
    // Locked before the opening starts, because the end of that animation is what unlocks the
    // buttons.
    setUsable(false);
    playAnimation(Layout::SacrificeResult, kOpening, &frmSacrificeResultDialog::EnterFormActionFinished);
}

void frmSacrificeResultDialog::onEnter()
{
    frmBase::onEnter();
    // This uses the enabled flag and not the touchable one, since `setUsable` turns the latter on
    // for this button too when the opening ends.
    find("BTN_REPEAT")->setEnabled(!world().keyCondition->active);
}

void frmSacrificeResultDialog::onExit()
{
    // The details are a form of their own and would otherwise stay open after this one has gone.
    DismissWeaponDisplayAttribe();
    find("IMG_ICON")->removeAllNodes();
    frmBase::onExit();
}

void frmSacrificeResultDialog::showWeapon(const Weapon& weapon)
{
    setText(find("LBL_NAME"), weapon.name);
    find("LBL_NAME")->setColor(WeaponColorList[weapon.color]);
    find("IMG_RANK")->setPicture(world().getIcon(IconKind::Rank, weapon.color));
    ui::Widget* icon = find("IMG_ICON");
    // Zero means a still icon, so animated ones are numbered from 1 and shifted down by one below:
    // 1 asks for index 0. The still picture is emptied in that case, so that it does not show
    // behind the animation.
    const bool animated = weapon.animatedIcon != 0;
    icon->setPicture(animated ? "" : world().getIcon(IconKind::Equipment, weapon.iconId));
    if (animated)
        addDynamicEquipICON(weapon.animatedIcon - 1, *icon);
}

void frmSacrificeResultDialog::showGoods(const GoodsBase& goods)
{
    setText(find("LBL_NAME"), goods.name);
    find("LBL_NAME")->setColor(kGoodsNameColor);
    find("IMG_ICON")->setPicture(world().getIcon(IconKind::Goods, goods.classId));
}

void frmSacrificeResultDialog::addGloriousParticle()
{
    const Glory glory = m_weapon ? kGloryByColor[m_weapon->color] : kPlain;
    decorate(*find("IMG_PARTICLE"), playArmature("Sacrifice", glory.movement));
    playEffect(glory.sound);
}

void frmSacrificeResultDialog::setUsable(bool usable)
{
    for (const std::string_view name : {"BTN_BACK", "BTN_REPEAT", "BTN_DISPLAY_GOODS", "BTN_BACK_CONTINUE"})
        find(name)->setTouchable(usable);
}

void frmSacrificeResultDialog::BTN_GOODSDISPLAY_Click()
{
    // Goods have no details to open, and a second press while the details are open must not open
    // them again.
    if (m_weapon && !shownForm(FormId::WeaponDetail)) {
        EnterEquipDisplayWithAction(m_weapon, kDetailOrigin, kDetailScale);
        playEffect(Sound::Click);
    }
    world().addATalkingData("查看献祭获得物品");
}

// The details close before the listener is called, so it can open other forms without them in the
// way. The form itself is dismissed last.
void frmSacrificeResultDialog::leave(FormResult result)
{
    playEffect(Sound::Click);
    DismissWeaponDisplayAttribe();
    onCallBack(result);
    dismiss();
}

} // namespace game
