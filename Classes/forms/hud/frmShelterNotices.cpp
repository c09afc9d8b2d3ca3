/*
 * Shows the HUD's passing notices: dropped loot, short texts, boss moves, kill counts, the place's
 * name and the double-experience panel. Most follow one pattern, in which a widget is revealed,
 * filled and hidden again by the callback of its animation. The boss banner and the place's name
 * can't show together, so `m_placeUnderBanner` remembers whether the name has to return. Loot
 * differs in that each drop gets its own copy of a layout.
 */
#include "forms/hud/frmShelter.h"

#include "core/notices/DropGoods.h"
#include "core/text/FontManager.h"
#include "core/world/ZGame.h"
#include "platform/armature/Armature.h"
#include "platform/ui/Label.h"

namespace game {
namespace {

constexpr float kDropIconScale = 0.4f;
constexpr int kDropIconZ = 1000;

// Returns the widget so that it can be filled in the same statement. The pointer is used
// unchecked, so the widget must exist.
ui::Widget& reveal(ui::Widget* widget)
{
    widget->setVisible(true);
    return *widget;
}

// `sign` names the picture of the currency. Only that picture and the count are revealed; the
// other parts of the copied layout stay as they are.
void fillCurrencyNotice(ui::Widget& notice, const DropGoods& drop, std::string_view sign)
{
    reveal(notice.find(sign));
    reveal(notice.find("ATL_REWARD_COUNT")).setNumber(drop.amount);
}

void fillItemNotice(ui::Widget& notice, const DropGoods& drop, IconKind iconKind)
{
    ui::Widget& name = reveal(notice.find("LBL_DROP_NAME"));
    name.setColor(drop.color);
    name.setText(drop.name.utf8());
    ui::Widget& icon = reveal(notice.find("IMG_SMALLICON"));
    icon.setPicture(world().getIcon(iconKind, drop.icon));
    // The moving icon is added on top of the still picture, for equipment only; goods ignore the
    // flag.
    if (iconKind == IconKind::Equipment && drop.animatedIcon)
        frmShelter::addDynamicEquipICON(drop.icon, icon);
}

} // namespace

void frmShelter::showDropGoods(DropGoods& drop)
{
    // A fresh copy for each drop lets several notices stand at once without overwriting each
    // other.
    ui::Widget& notice = *copyLayout(Layout::DropGoods);
    switch (drop.kind) {
    case DropKind::Money:
        fillCurrencyNotice(notice, drop, "IMG_DROP_MONEY");
        break;
    case DropKind::Diamond:
        fillCurrencyNotice(notice, drop, "IMG_DROP_STONE");
        break;
    case DropKind::Goods:
        fillItemNotice(notice, drop, IconKind::Goods);
        break;
    case DropKind::Equipment:
        fillItemNotice(notice, drop, IconKind::Equipment);
        break;
    }
    // Gives the drop a pointer to its notice, so the drop can reach the widget later.
    drop.setWTNode(&notice);
    notice.setPosition({drop.x, drop.y});
    find("PNL_DROP_TIPS")->addWidget(&notice);
}

// The armature's name is built from the icon number: 12 gives "DynamicICON12". It loops forever
// and goes with its holder.
void frmShelter::addDynamicEquipICON(int icon, ui::Widget& holder)
{
    Armature* armature = Armature::create(fmt::format("DynamicICON{}", icon));
    armature->setScale(kDropIconScale);
    armature->playWithIndex(0, Armature::Looping::Forever);
    holder.addNode(armature, kDropIconZ);
}

// The text stays until "Animation13" ends and calls hideText().
void frmShelter::showText(const GbkText& text)
{
    reveal(find("IMG_SKILL_TIPSBG"));
    reveal(find("LBL_SKILL_TIPS")).setText(text.utf8());
    playAnimation(Layout::Hud, "Animation13", &frmShelter::hideText);
}

void frmShelter::hideText()
{
    find("IMG_SKILL_TIPSBG")->setVisible(false);
    find("LBL_SKILL_TIPS")->setVisible(false);
}

void frmShelter::showBossSkill(const GbkText& name, Color color)
{
    ui::Widget* banner = &reveal(find("IMG_BOSS_DBM"));
    ui::Widget* label = find("LBL_BOSS_DBM");
    label->setText(name.utf8());
    label->setColor(color);
    // The banner lies over the place's name, whose words would show through it.
    ui::Widget* place = find("LBL_MAPNAME");
    // A second move may come while the first banner is up, when the name is already hidden. Taking
    // `isVisible()` alone would then give false and lose the name; the "or" keeps the earlier
    // true.
    m_placeUnderBanner = m_placeUnderBanner || place->isVisible();
    place->setVisible(false);
    // When the banner goes, the name returns only if it was there before or was set meanwhile. The
    // flag is then cleared for the next banner.
    playAnimation(Layout::Hud, "Animation14", [this, banner] {
        banner->setVisible(false);
        find("LBL_MAPNAME")->setVisible(m_placeUnderBanner);
        m_placeUnderBanner = false;
    });
}

void frmShelter::showKillAmyCount(const GbkText& text)
{
    reveal(find("LBL_KILLAMY_COUNT")).setText(text.utf8());
    playAnimation(Layout::Hud, "Animation0", &frmShelter::hideKillAmyCount);
}

void frmShelter::hideKillAmyCount()
{
    find("LBL_KILLAMY_COUNT")->setVisible(false);
}

void frmShelter::showCommonMapName(const GbkText& name)
{
    // The name gets its background outside the town only.
    find("IMG_MAPNAME_BG")->setVisible(!isInMainCastle());
    ui::Widget& place = *find("LBL_MAPNAME");
    place.setText(name.utf8());
    // Under a boss's move, it comes back when the banner has gone.
    if (find("IMG_BOSS_DBM")->isVisible())
        m_placeUnderBanner = true;
    else
        place.setVisible(true);
}

void frmShelter::hideCommonMapName()
{
    find("LBL_MAPNAME")->setVisible(false);
    // Without this, a banner still on show would bring the name back when it ends.
    m_placeUnderBanner = false;
}

// No animation takes this panel away; it stays until hideDoubleEXP() is called.
void frmShelter::showDoubleEXP(int time, const GbkText& unit)
{
    ui::Widget& panel = reveal(find("PNL_DOUBLEEXP"));
    panel.find("ALT_DOUBLEEXP_VALVE")->setNumber(time);
    FontManager::sharedFontManager().drawTextWithFontlibUTF8(*find<ui::Label>("LBL_DOUBLEEXP_UNIT"), kGameFont, unit);
}

void frmShelter::hideDoubleEXP()
{
    find("PNL_DOUBLEEXP")->setVisible(false);
}

} // namespace game
