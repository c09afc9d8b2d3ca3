// The list of dungeons, and the details of the chosen one.
#include "screens/dungeons/frmSelectLevel.h"

#include "core/audio/MusicInfo.h"
#include "core/data/DuplicateInfos.h"
#include "core/text/FontManager.h"
#include "core/world/ZGame.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<std::string_view, kDifficultyCount> kDifficultyButtons{"BTN_EASY", "BTN_NORMAL", "BTN_HARD"};
constexpr std::array<std::string_view, 5> kGradeImages{"IMG_C", "IMG_B", "IMG_A", "IMG_S", "IMG_SS"};
constexpr int kBossPortraitCount = 8;
constexpr float kListMargins = 15;
constexpr float kListTopMargin = 10;

// With difficultyProgress at 1, difficulties 0 and 1 are open and 2 is closed, unless
// allDifficultiesOpen lifts the limit.
bool isDifficultyOpen(const DuplicateInfos& dungeon, int difficulty)
{
    return dungeon.allDifficultiesOpen || dungeon.difficultyProgress >= difficulty;
}

} // namespace

void frmSelectLevel::initDifficultyButtons()
{
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
        onTap(find(kDifficultyButtons[difficulty]), [this, difficulty] { BTN_LEVELMODE_Click(difficulty); });
}

// Chooses the dungeons to show and refreshes the chapter panel, but leaves the rows alone. After a
// change of chapter, initLevelTables has to follow.
void frmSelectLevel::checkLevelList()
{
    m_shownDungeons.clear();
    for (DuplicateInfos* dungeon : world().dungeonLists[m_mode]) {
        // Dungeons number their chapter from 1, so m_chapter 2 selects those of chapter 3. The
        // other modes show their whole list.
        if (!isStory() || dungeon->chapter == m_chapter + 1)
            m_shownDungeons.emplace_back(dungeon);
    }
    checkChapterNewBoxTips();
    updataChapter();
    updateRewardBox();
}

void frmSelectLevel::initLevelTables()
{
    // Cleared first, because it points into m_rows and would dangle after the next line.
    m_selected = nullptr;
    m_rows.clear();
    m_list->removeAllWidgets();

    float height = kListMargins;
    for (DuplicateInfos* dungeon : m_shownDungeons) {
        // Rows with a preview use another layout, so heights may differ and are summed from the
        // actual widgets.
        const bool preview = LevelRow::checkNeedDisplayUnlockItem(*dungeon);
        ui::Widget* root = copyLayout(preview ? Layout::LevelRowEx : Layout::LevelRow);
        const int index = static_cast<int>(m_rows.size());
        m_rows.emplace_back(*dungeon, *root).button().setTag(index);
        ui::Widget* choose = root->find("BTN_CHOOSE");
        choose->setTag(index);
        // Captures the index and not a pointer to the row, since m_rows may move its elements
        // while it grows.
        onTap(choose, [this, index] { BtnSelectLevel_Click(index); });
        m_list->addWidget(root);
        height += root->contentSize().height;
    }

    const Size view = m_list->contentSize();
    m_slider->setEnabled(view.height < height);
    // The inner area is never shorter than the view, so a short list still starts at the top.
    // Three rows of 100 give 15 + 300 = 315; in a view of 400 the inner height is 400 and the
    // slider is disabled.
    m_list->setInnerSize({view.width, std::max(height, view.height)});
    // Positions are measured from the bottom, so rows are placed from the top downwards. With an
    // inner height of 400 and rows of 100, the first lies at 400 - 10 - 100 = 290 and the second
    // at 190.
    float y = m_list->innerSize().height - kListTopMargin;
    for (ui::Widget* root : m_list->widgets()) {
        y -= root->contentSize().height;
        root->setPosition({0, y});
    }
    updateLevelTables();
    initScrollView(*m_list);
    initSlider(*m_slider);
}

void frmSelectLevel::updateLevelTables()
{
    for (const LevelRow& row : m_rows)
        row.paint();
}

void frmSelectLevel::initDefaultSelectedLevel()
{
    if (m_rows.empty())
        return showNoSelection();
    // The story starts on its first unfinished dungeon. When all are finished, and in the other
    // modes, row 0 is chosen.
    const auto next = std::ranges::find(m_shownDungeons, false, &DuplicateInfos::finished);
    selectRow(isStory() && next != m_shownDungeons.end() ? static_cast<int>(next - m_shownDungeons.begin()) : 0);
}

void frmSelectLevel::BtnSelectLevel_Click(int index)
{
    if (m_selected == &m_rows[index])
        return;
    // The old row gets back its look for difficulty 0 and its bright button before the selection
    // moves on.
    if (m_selected) {
        m_selected->paintDifficulty(0);
        m_selected->button().setBright(true);
    }
    playEffect(Sound::Click);
    selectRow(index);
}

// The index must be valid for m_rows. The difficulty is reset before updateSelectedMode, which
// paints the row and its rating from m_difficulty.
void frmSelectLevel::selectRow(int index)
{
    m_selected = &m_rows[index];
    m_selected->button().setBright(false);
    setDuplicateMode(0);
    updateSelectedMode();
    checkDuplicateMode(m_selected->dungeon());
}

void frmSelectLevel::showNoSelection()
{
    for (const char* name :
         {"IMG_SCENE_DETAIL", "LBL_LEVEL_DESCRIBE", "IMG_HARD_STAR", "IMG_DUP_COUNT", "PNL_PINGJI", "IMG_LOCK"})
        find(name)->setVisible(false);
    // Number 0 matches no portrait, so all of them are hidden.
    showOnlyNumber("IMG_BOSS_", kBossPortraitCount, 0);
    for (const std::string_view name : kDifficultyButtons)
        find(name)->setEnabled(false);
    m_startButton->setEnabled(false);
}

void frmSelectLevel::BTN_LEVELMODE_Click(int difficulty)
{
    if (!m_selected)
        return;
    playEffect(Sound::Click);
    world().addATalkingData("副本模式选择", difficulty);
    // A closed difficulty leaves the current choice as it is and just tells the player why.
    if (!isDifficultyOpen(m_selected->dungeon(), difficulty))
        return prompt("需要要完成前一种难度，才能开启。"_gbk, frmPromptTips::kRed);
    setDuplicateMode(difficulty);
    updateSelectedMode();
}

void frmSelectLevel::setDuplicateMode(int difficulty)
{
    m_difficulty = difficulty;
    for (int i = 0; i < kDifficultyCount; ++i) {
        ui::Widget* button = find(kDifficultyButtons[i]);
        // The button of the current difficulty is dimmed and takes no touches, so it cannot be
        // chosen twice in a row.
        button->setBright(i != difficulty);
        button->setTouchable(i != difficulty);
    }
}

void frmSelectLevel::updateSelectedMode()
{
    // Callbacks from other forms and from a sweep can arrive while the list is empty, so a missing
    // selection is normal here.
    if (!m_selected)
        return;
    paintLevelFrame(m_selected->dungeon());
    m_selected->paintDifficulty(m_difficulty);
    checkDupPingJI(m_selected->dungeon());
}

void frmSelectLevel::paintLevelFrame(const DuplicateInfos& dungeon)
{
    auto* description = find<ui::Label>("LBL_LEVEL_DESCRIBE");
    // Shown again explicitly, because showNoSelection may have hidden it for an empty chapter.
    description->setVisible(true);
    FontManager::sharedFontManager().drawTextWithFontlibUTF8(*description, kGameFont, dungeon.description);

    ui::Widget* scene = find("IMG_SCENE_DETAIL");
    scene->setVisible(true);
    scene->setPicture(fmt::format("icon/scene/{}.png", dungeon.scenePicture));

    displayHardStars(dungeon, *find("IMG_HARD_STAR"), *find("ATL_HARD_STAR"));

    updateLevelExcuteCount(dungeon);
    showOnlyNumber("IMG_BOSS_", kBossPortraitCount, dungeon.bossPortrait);
}

void frmSelectLevel::updateLevelExcuteCount(const DuplicateInfos& dungeon)
{
    find("ATL_DUP_COUNT")->setNumber(dungeon.getCurExcuteCount());
    // The number is always set, but it is visible only where runs are limited: in Compete, online,
    // on an unlocked dungeon.
    find("IMG_DUP_COUNT")->setVisible(m_mode == DungeonMode::Compete && world().onlineRun && dungeon.unlocked);
}

void frmSelectLevel::checkDupPingJI(const DuplicateInfos& dungeon)
{
    // Ratings are kept per difficulty, so m_difficulty must be up to date before this call.
    const int grade = dungeon.bestRatings[m_difficulty];
    find("PNL_PINGJI")->setVisible(grade != 0);
    showOnly(kGradeImages, grade);
}

void frmSelectLevel::checkDuplicateMode(const DuplicateInfos& dungeon)
{
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        ui::Widget* button = find(kDifficultyButtons[difficulty]);
        button->setEnabled(dungeon.hasDifficulties && dungeon.unlocked);
        button->find("IMG_LINK")->setVisible(!isDifficultyOpen(dungeon, difficulty));
    }
    // In these three modes a dungeon without difficulties can be started even if it is not
    // unlocked. An Epic one with both flags false has its start button enabled and no lock image,
    // while a Story one with the same flags stays locked.
    const bool needsNoUnlocking = !dungeon.hasDifficulties &&
                                  isOneOf(m_mode, DungeonMode::TrialTower, DungeonMode::Epic, DungeonMode::TimeLimited);
    const bool open = dungeon.unlocked || needsNoUnlocking;
    m_startButton->setEnabled(open);
    find("IMG_LOCK")->setVisible(!open);
}

} // namespace game
