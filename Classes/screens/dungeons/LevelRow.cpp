/*
 * Paints one dungeon's row: its name, tags, level, clear mark and a preview of what it unlocks.
 * paint draws everything for difficulty 0, and paintDifficulty redraws only what depends on the
 * difficulty. For the preview, previewOf gathers the items, paintUnlockPreview veils them if the
 * chapter before is unfinished, and paintSlot writes each into its widgets. The row keeps only
 * pointers, so the dungeon and the widgets must outlive it.
 */
#include "screens/dungeons/LevelRow.h"

#include "actors/hero/ZHero.h"
#include "core/data/DuplicateInfos.h"
#include "core/items/Skill.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponSystem.h"
#include "core/items/WeaponTables.h"
#include "core/world/ZGame.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<Color, 7> DuplicateColorList{
    {{255, 255, 0}, {71, 255, 0}, {0, 255, 255}, {255, 208, 0}, {255, 0, 0}, {218, 98, 255}, {255, 0, 255}}};
constexpr Color kLockedColor{166, 166, 166};
constexpr Color kSkillColor{0, 255, 0};
constexpr Color kSystemColor{0, 0, 255};
constexpr Color kUnknownColor{255, 255, 255};
// The layout numbers its slots from 0, and further items are dropped.
constexpr int kPreviewSlots = 2;
/// A secret is written large and bold, so that it reads as a veil and not as a missing name.
constexpr float kSecretFontSize = 20;
constexpr float kSecretOutline = 1.6f;

/// By how far the hero's level is above the dungeon's. A gap of exactly 10 keeps the colour that the row has.
struct GapColor {
    int least;
    int most;
    Color color;
};
// Both ends of a band belong to it. A level 20 hero before a level 26 dungeon has a gap of -6 and
// gets the second colour.
constexpr GapColor kGapColors[] = {
    {std::numeric_limits<int>::min(), -10, {255, 0, 0}},
    {-9, -5, {255, 128, 0}},
    {-4, 5, {255, 255, 0}},
    {6, 9, {71, 255, 0}},
    {11, std::numeric_limits<int>::max(), {255, 255, 255}},
};

// A dungeon names a system by the number of `id`, while `state` is the variable that tells whether
// the system is open. For some systems the two are the same.
struct GameSystem {
    ScriptVar id;
    std::string_view name;
    /// 1 when it is open; or, for a progress, anything above 0.
    ScriptVar state;
    bool stateIsProgress;

    bool isOpen() const { return stateIsProgress ? world().scriptVar(state) > 0 : world().scriptVar(state) == 1; }
};
constexpr GameSystem kGameSystems[] = {
    {ScriptVar::ArenaOpen, "竞技场战斗", ScriptVar::ArenaOpen, false},
    {ScriptVar::OpenGodTowerList, "断罪塔副本", ScriptVar::GodTowerProgress, true},
    {ScriptVar::OpenEpicList, "地下城副本", ScriptVar::EpicProgress, true},
    {ScriptVar::FriendsOpen, "好友系统", ScriptVar::FriendsOpen, false},
};

struct PreviewItem {
    std::string icon;
    std::string text;
    Color color;
    bool unlocked = false;
    /// Only equipment has one.
    std::string frame{};
    bool secret = false;
    /// The name of a game system is pure blue, which reads only on a light ground.
    bool onPaper = false;
};

/// Skills, then the game system, then equipment.
std::vector<PreviewItem> previewOf(const DuplicateInfos& dungeon)
{
    const ZGame& game = world();
    std::vector<PreviewItem> items;
    // The lists are kept per hero. An id of 0 marks an empty place, and an id without a skill is
    // passed over as well.
    for (const int id : dungeon.unlockSkills[game.heroID]) {
        if (const Skill* skill = id != 0 ? game.hero->getSkillWithOutType(id) : nullptr) {
            items.push_back({game.getIcon(IconKind::SkillFrame, skill->iconId),
                             skill->type == SkillType::Passive ? "解锁:被动技能" : "解锁:主动技能", kSkillColor,
                             game.hero->checkSkillOpenState(id)});
        }
    }
    // A system number that is not in the table adds no item.
    for (const GameSystem& system : kGameSystems) {
        if (toInt(system.id) == dungeon.unlockSystem) {
            items.push_back({.icon = game.getIcon(IconKind::Mode, dungeon.unlockSystem),
                             .text = std::string(system.name),
                             .color = kSystemColor,
                             .unlocked = system.isOpen(),
                             .onPaper = true});
        }
    }
    for (const int id : dungeon.unlockEquipment[game.heroID]) {
        if (const Weapon* weapon = id != 0 ? WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id) : nullptr) {
            // Equipment is never marked as unlocked. Its colour index chooses both the colour of
            // the name and the picture of the frame.
            items.push_back({game.getIcon(IconKind::Equipment, weapon->iconId), weapon->name.utf8(),
                             WeaponColorList[weapon->color], false, game.getIcon(IconKind::Rank, weapon->color)});
        }
    }
    return items;
}

/// What a dungeon unlocks stays a secret until the chapter before it is done.
bool checkPreDuplicateUnlock(const DuplicateInfos& dungeon)
{
    // The first chapter has none before it, so it hides nothing.
    return dungeon.chapter == 1 ||
           std::ranges::all_of(world().dungeonLists[DungeonMode::Story], [&](const DuplicateInfos* other) {
               // Dungeons of other chapters pass unseen. For a dungeon of chapter 3, a single
               // unfinished one in chapter 2 is enough to keep the secret.
               return other->chapter != dungeon.chapter - 1 || other->finished;
           });
}

void paintSlot(ui::Widget& row, int slot, const PreviewItem* item)
{
    const auto part = [&](std::string_view prefix) { return row.find(fmt::format("{}{}", prefix, slot)); };
    ui::Widget* icon = part("IMG_ITEM_");
    ui::Widget* label = part("LBL_ITEM_");
    ui::Widget* frame = part("BTN_ITEM_");
    // Only equipment has a frame, and the frame is the slot's button, so other items cannot be
    // tapped.
    const bool framed = item && !item->frame.empty();
    // Visibility is settled before the early return, so that an empty slot hides all its parts.
    icon->setVisible(item);
    label->setVisible(item);
    part("IMG_UNLOCK_")->setVisible(item && item->unlocked);
    part("IMG_ITEM_PAPER_")->setVisible(item && item->onPaper);
    frame->setVisible(framed);
    frame->setEnabled(framed);
    if (!item)
        return;
    icon->setPicture(item->icon);
    label->setText(item->text);
    label->setColor(item->color);
    // Font and outline are changed on the label's renderer, not on the widget.
    platform::Label& text = row.find<ui::Label>(fmt::format("LBL_ITEM_{}", slot))->renderer();
    if (item->secret)
        text.setFont({text.font().file, kSecretFontSize, kSecretOutline});
    // Dark ink needs no edge on paper.
    if (item->onPaper)
        text.setOutline(0);
    // The button looks the same in each of its states.
    if (framed)
        frame->setPictures(item->frame, item->frame, item->frame);
}

} // namespace

bool LevelRow::checkNeedDisplayUnlockItem(const DuplicateInfos& dungeon)
{
    const ZGame& game = world();
    const auto isClosedSkill = [&](int id) { return id != 0 && !game.hero->checkSkillOpenState(id); };
    // A finished dungeon has nothing left to announce. Otherwise one closed skill, one closed
    // system or any equipment is enough; equipment has no open state to ask for, so it counts
    // until the dungeon is finished.
    return !dungeon.finished &&
           (std::ranges::any_of(dungeon.unlockSkills[game.heroID], isClosedSkill) ||
            (dungeon.unlockSystem != 0 && game.scriptVar(ScriptVar{dungeon.unlockSystem}) != 1) ||
            std::ranges::any_of(dungeon.unlockEquipment[game.heroID], [](int id) { return id != 0; }));
}

LevelRow::LevelRow(DuplicateInfos& dungeon, ui::Widget& root)
    : m_dungeon(&dungeon), m_root(&root), m_button(root.find("BTN_SELECT_LEVEL"))
{
}

void LevelRow::paint() const
{
    const DuplicateInfos& info = *m_dungeon;
    // Without a preview the slots are left as the layout has them.
    if (checkNeedDisplayUnlockItem(info))
        paintUnlockPreview();
    m_root->find("IMG_BOSSTAG")->setVisible(info.tag == DuplicateInfos::Tag::Boss);
    m_root->find("IMG_EPICTAG")->setVisible(info.tag == DuplicateInfos::Tag::Epic);
    m_root->find("IMG_NEW_TIPS")->setVisible(info.newTips);
    ui::Widget* name = m_root->find("LBL_LEVEL_NAME");
    name->setText(info.name.utf8());
    // The clamp keeps the index inside the table of seven colours, so that 9 becomes 6. A locked
    // dungeon is grey whatever its colour.
    const int color = std::clamp<int>(info.nameColor, 0, DuplicateColorList.size() - 1);
    name->setColor(info.unlocked ? DuplicateColorList[color] : kLockedColor);
    paintDifficulty(0);
}

void LevelRow::paintDifficulty(int difficulty) const
{
    paintLevelLimit(difficulty);
    paintLevelGap(difficulty);
}

void LevelRow::paintLevelLimit(int difficulty) const
{
    // Only the number on display is capped; paintLevelGap compares with the full level.
    m_root->find("ATL_LEVEL_RANK")->setNumber(std::min(kMaxLevel, m_dungeon->getLevel(difficulty)));
}

void LevelRow::paintLevelGap(int difficulty) const
{
    // A rating of 0 means no grade yet, so the mark appears from a B upwards.
    m_root->find("IMG_CLEAR")->setVisible(m_dungeon->bestRatings[difficulty] > 0);
    // A level 30 hero before a level 24 dungeon has a gap of 6, which falls into the band from 6
    // to 9.
    const int gap = world().hero->level - m_dungeon->getLevel(difficulty);
    for (const GapColor& band : kGapColors) {
        if (isWithin(gap, band.least, band.most)) {
            m_root->find("ATL_LEVEL_RANK")->setColor(band.color);
            m_root->find("IMG_LEVEL")->setColor(band.color);
        }
    }
}

void LevelRow::paintUnlockPreview() const
{
    std::vector<PreviewItem> items = previewOf(*m_dungeon);
    // Whole items are replaced and not just their texts, so no icon, frame or unlock mark gives
    // the secret away. Their number stays, and with it the number of slots in use.
    if (!checkPreDuplicateUnlock(*m_dungeon))
        std::ranges::fill(
            items,
            PreviewItem{.icon = "icon/mode/ICON_00.png", .text = "??????", .color = kUnknownColor, .secret = true});
    // Every slot is painted, and one without an item gets null and is hidden. When there are more
    // than two items, skills come before the system and equipment is the first to be left out.
    for (int slot = 0; slot < kPreviewSlots; ++slot)
        paintSlot(*m_root, slot, slot < std::ssize(items) ? &items[slot] : nullptr);
}

} // namespace game
