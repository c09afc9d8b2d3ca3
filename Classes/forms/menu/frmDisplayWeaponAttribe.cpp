/*
 * Shows one weapon: `initForm` starts the opening animation and fills the whole panel at once, so
 * the content is there while it opens. The attribute list is built from the top down by handing a
 * row count from the main attributes to the deputy attributes and buffs, and last to `fitList`,
 * which sizes the scroll area by it. When the opening ends, the effects for rank and stars start
 * and the listener hears Yes. `init` has to come first, since it finds the root and list widgets
 * that the rest works on.
 */
#include "forms/menu/frmDisplayWeaponAttribe.h"

#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffTables.h"
#include "actors/hero/ZHero.h"
#include "core/input/KeyCondition.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponTables.h"
#include "core/world/ZGame.h"
#include "forms/menu/AttributeLabels.h"
#include "platform/ui/ScrollView.h"

namespace game {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBuffColor{255, 0, 255};

constexpr int kAnimationCount = 8;
constexpr int kGuidedZ = 500;
constexpr int kHeroRank = 1;
constexpr int kStarCount = 14;
constexpr int kOrdinaryStars = 12; ///< The last of them takes the weapon's colour, and those beyond are adorned.

constexpr int kRowHeight = 23;
constexpr int kSeparatorHeight = 10;
constexpr int kFirstColumnX = 2;
constexpr int kColumnGap = 10;
constexpr int kColumnCount = 2;

} // namespace

frmDisplayWeaponAttribe::frmDisplayWeaponAttribe() : frmBase(FormId::WeaponDetail, LayerClass::Dialog) {}

bool frmDisplayWeaponAttribe::init()
{
    m_root = takeLayout(Layout::WeaponDetail);
    m_root->setVisible(false);
    m_list = find("PNL_EQUIP_DEPUTY");
    onClick("BTN_BACK", &frmDisplayWeaponAttribe::BTN_CLOSEDMYSELF_Click);
    return true;
}

void frmDisplayWeaponAttribe::initForm(const FormArgument& argument)
{
    if (const Weapon* weapon = argument.object<Weapon>()) {
        EnterEquipDisplayWithAction(world().handOver.weaponDetailOrigin, *weapon);
        updateEquipDisplayAttibeDialog(*weapon);
    }
}

void frmDisplayWeaponAttribe::onEnter()
{
    frmBase::onEnter();
    if (world().keyCondition->active)
        setZOrder(kGuidedZ);
}

// Restarts the panel for a weapon. Position and visibility are set before the opening plays, since
// `init` left the root hidden.
void frmDisplayWeaponAttribe::EnterEquipDisplayWithAction(Point origin, const Weapon& weapon)
{
    m_root->setVisible(true);
    m_root->setEnabled(true);
    m_root->setPosition(origin);
    // Effects started for a weapon shown earlier would otherwise run on beside one of another
    // rank.
    for (int number = 0; number < kAnimationCount; ++number)
        stopAnimation(Layout::WeaponDetail, fmt::format("Animation{}", number));
    // Rank and stars are captured as numbers, so the end of the animation needs no reference to
    // the weapon.
    playAnimation(Layout::WeaponDetail, kOpening,
                  [this, rank = weapon.rank, stars = weapon.quality] { EquipDisplayActionFinished(rank, stars); });
}

// Starts each effect whose condition holds, several at a time if need be. A weapon of rank 1 with
// 13 stars plays Animation2, Animation5 and Animation4; a 14th star adds Animation7, while 12
// stars add nothing.
void frmDisplayWeaponAttribe::EquipDisplayActionFinished(int rank, int stars)
{
    const std::pair<std::string_view, bool> animations[] = {{"Animation3", rank == 0},
                                                            {"Animation2", rank == kHeroRank},
                                                            {"Animation5", rank == kHeroRank},
                                                            {"Animation1", rank == Weapon::kAncientRank},
                                                            {"Animation6", rank == Weapon::kAncientRank},
                                                            {"Animation4", stars > kOrdinaryStars},
                                                            {"Animation7", stars > kOrdinaryStars + 1}};
    for (const auto& [name, plays] : animations) {
        if (plays)
            playAnimation(Layout::WeaponDetail, name);
    }
    report(FormResult::Yes);
}

void frmDisplayWeaponAttribe::report(FormResult result)
{
    // A copy, since the listener may replace itself.
    if (const Listener hear = listener())
        hear(result);
}

void frmDisplayWeaponAttribe::updateEquipDisplayAttibeDialog(const Weapon& weapon)
{
    ui::Widget* name = find("LBL_WEAPON_NAME");
    const int smeltLevel = weapon.getSmeltLevel();
    // Level 0 leaves the bare name, and level 3 appends "+3".
    name->setText(smeltLevel > 0 ? fmt::format("{}+{}", weapon.name.utf8(), smeltLevel) : weapon.name.utf8());
    name->setColor(WeaponColorList[weapon.color]);
    find("IMG_XIANDING")->setVisible(weapon.limited);
    find("LBL_WEAPON_ATTRIBE")->setText(strWeaponElement[weapon.element]);
    showGrade(weapon);
    showFitness(weapon);
    showStars(weapon);

    // `addEntry` only adds widgets, so the rows of an earlier weapon must go first.
    m_list->removeAllWidgets();
    // Read this from the inside out: the main attributes start at row 0, the deputy part goes on
    // from the row they return, and the final count sets the scroll height.
    fitList(updateEquipDisplayDeputyAttribe(weapon, updateEquipDisplayMainAttribe(weapon, 0)));
    updateEquipDisplayDescribe(weapon);
}

void frmDisplayWeaponAttribe::updateEquipDisplayDescribe(const Weapon& weapon)
{
    setText(find("LBL_EQUIP_DESCRIBE"), weapon.description);
}

// A pair's index in `kWidgets` is the rank it stands for, so the order of the pairs matters. Both
// widgets of the matching pair are shown and the others hidden; a rank outside 0 to 2 hides them
// all.
void frmDisplayWeaponAttribe::showGrade(const Weapon& weapon)
{
    constexpr std::pair<std::string_view, std::string_view> kWidgets[] = {
        {"LBL_WEAPON_RANK", "IMG_WEAPON_BG_N"}, {"IMG_LVHERO", "IMG_WEAPON_BG_H"}, {"IMG_LVSHERO", "IMG_WEAPON_BG_L"}};
    for (int rank = 0; rank < std::ssize(kWidgets); ++rank) {
        find(kWidgets[rank].first)->setVisible(rank == weapon.rank);
        find(kWidgets[rank].second)->setVisible(rank == weapon.rank);
    }
    // The first rank's name is enough, because this label is visible only at rank 0.
    find("LBL_WEAPON_RANK")->setText(strWeaponRank.front());
}

void frmDisplayWeaponAttribe::showFitness(const Weapon& weapon)
{
    const ZHero* hero = world().hero;
    // Only a weapon for the main slot is measured against the hero's own kind; for other slots the
    // label stays white, as it does without a hero.
    const bool foreign = hero && weapon.getWeaponType() == kMainWeaponSlot && weapon.type != hero->ownWeaponKind;
    ui::Widget* kind = find("LBL_WEAPON_TYPE");
    kind->setText(weapon.getWeaponType() >= 0 ? strWeaponType[weapon.type] : "");
    kind->setColor(foreign ? kRed : kWhite);

    ui::Widget* score = find("ATL_ITEM_VLAUE");
    score->setNumber(weapon.getTotalScore());
    score->setColor(hero ? hero->checkWeaponValueReturnColor(weapon) : kWhite);

    find("ATL_WEAPON_USEDLEVEL")->setNumber(weapon.level);
    // An equal level is enough: for a weapon of level 30, a hero of level 30 sees white and one of
    // level 29 sees red.
    for (const std::string_view name : {"LBL_WEAPON_LEVEL", "LBL_WEAPON_USED", "ATL_WEAPON_USEDLEVEL"})
        find(name)->setColor(hero && hero->level < weapon.level ? kRed : kWhite);
}

// Star `i` shows when `i` is below the quality. With quality 13, stars 0 to 12 show, and star 12
// brings its two extra pictures along. Widgets that are not earned are hidden explicitly, which
// clears what an earlier weapon left.
void frmDisplayWeaponAttribe::showStars(const Weapon& weapon)
{
    for (int i = 0; i < kStarCount; ++i) {
        const std::string name = fmt::format("IMG_WEAPON_START{}", i);
        const bool earned = i < weapon.quality;
        find(name)->setVisible(earned);
        if (i == kOrdinaryStars - 1)
            find(name)->setColor(WeaponColorList[weapon.color]);
        if (i >= kOrdinaryStars) {
            find(name + "_1")->setVisible(earned);
            find(name + "_2")->setVisible(earned);
        }
    }
}

// Places a row by its distance from the top: in a list 400 high, depth 23 gives y = 377. The
// second column starts one entry width plus the gap from the left, so a row 200 wide puts it at
// 210.
ui::Widget* frmDisplayWeaponAttribe::addEntry(std::string_view name, std::string_view value, int column, int depth)
{
    ui::Widget* entry = copyLayout(Layout::EquipDeputyRow);
    entry->find("LBL_DEPUTY_NAME")->setText(name);
    entry->find("ATL_DEPUTY_VALUE")->setText(value);
    const float x = column == 0 ? kFirstColumnX : entry->contentSize().width + kColumnGap;
    entry->setPosition({x, m_list->contentSize().height - depth});
    m_list->addWidget(entry);
    return entry;
}

// An attribute at zero is skipped and uses up no row, so the result counts only the rows filled.
// From row 0, two attributes land at depths 23 and 46, and 2 is returned.
int frmDisplayWeaponAttribe::updateEquipDisplayMainAttribe(const Weapon& weapon, int row)
{
    const bool smelted = weapon.getSmeltLevel() > 0;
    for (int i = 0; i < kMainAttributeCount; ++i) {
        const EquipAttribute attribute{i};
        if (weapon.main.current[attribute] == 0)
            continue;
        std::string value = digitsOf(attribute, weapon.main.current[attribute]);
        if (smelted)
            value += fmt::format(":<{};", digitsOf(attribute, weapon.smeltBonus[attribute]));
        ++row;
        ui::Widget* entry = addEntry(strWeaponMainAttribe[i], value, 0, kRowHeight * row);
        entry->find("ATL_DEPUTY_VALUE")->setColor(smelted ? kGreen : kWhite);
    }
    return row;
}

// Goes on below the main rows: after two of them the divider lies at depth 56 and the first
// entries at 79. Entries fill two columns, from left to right.
int frmDisplayWeaponAttribe::updateEquipDisplayDeputyAttribe(const Weapon& weapon, int row)
{
    ui::Widget* separator = copyLayout(Layout::Divider);
    separator->setPosition({0, m_list->contentSize().height - kRowHeight * row - kSeparatorHeight});
    m_list->addWidget(separator);

    int column = 0;
    // Counts a row only if something stands in it, and resets the column. Calling it again on an
    // empty row changes nothing. Three entries from row 2 on fill row 2, which moves to 3, and the
    // third entry's half row is closed to 4.
    const auto closeRow = [&] { row += std::exchange(column, 0) > 0 ? 1 : 0; };
    const auto add = [&](std::string_view name, std::string_view value, Color color) {
        ui::Widget* entry = addEntry(name, value, column, kRowHeight * (row + 1) + kSeparatorHeight);
        entry->find("LBL_DEPUTY_NAME")->setColor(color);
        if (++column == kColumnCount)
            closeRow();
    };
    // `kWeaponDARankGravity` sets the order of display, and its values are the attribute numbers
    // that index the names and colours. A rolled value of zero is left out.
    for (const int i : kWeaponDARankGravity) {
        const EquipAttribute attribute{i};
        if (const int value = weapon.deputy.rolled[attribute])
            add(strWeaponDeputyAttribe[i], "<" + digitsOf(attribute, value),
                kWeaponDARankColor[kWeaponDARankColorID[i]]);
    }
    // Buffs begin on a fresh row, even when the last attribute left its second column free.
    closeRow();
    for (const BuffBase* buff : weapon.totals.buffs) {
        if (buff)
            add(strAllBuffName[buff->buffID], std::to_string(buff->level), kBuffColor);
    }
    // Counts a last row that is half full, or the scroll area would come out one row short.
    closeRow();
    return row;
}

// Sizes the scroll area to the rows in use and lines up the list's top with its top. Four rows
// need 102; a list 400 high then sits at y = -298, which brings its top to 102. The height is read
// back from the view, so the list follows the size that the view really has.
void frmDisplayWeaponAttribe::fitList(int rows)
{
    auto* view = find<ui::ScrollView>("SV_EQUIP_DETAIL");
    view->setInnerSize(Size(view->contentSize().width, kRowHeight * rows + kSeparatorHeight));
    m_list->setPosition({0, view->innerSize().height - m_list->contentSize().height});
    initScrollView(*view);
}

} // namespace game
