// The story's chapters and their boxes.
#include "screens/dungeons/frmSelectLevel.h"

#include "core/audio/MusicInfo.h"
#include "core/tables/RewardRecords.h"
#include "core/world/RewardState.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "screens/dungeons/ChapterBoxes.h"

#include <algorithm>

namespace game {
namespace {

// Indexed by box number, in the same order as the boxes of a chapter.
constexpr std::array<std::string_view, kBoxesPerChapter> kBoxButtons{"BTN_EASYBOX", "BTN_NORMALBOX", "BTN_HARDBOX",
                                                                     "BTN_SSBOX"};
/// By `ClaimState`.
constexpr std::array<std::string_view, 3> kStateSuffixes{"", "_1", "_2"};

// Box 1 with the suffix "_2" gives "BTN_NORMALBOX_2".
std::string boxButton(int box, std::string_view suffix)
{
    return fmt::format("{}{}", kBoxButtons[box], suffix);
}

} // namespace

void frmSelectLevel::initChapterPanel()
{
    find("PNL_CHAPTER_BG")->setEnabled(isStory());
    onTap(find("BTN_TURNLEFT"), [this] { turnChapter(-1); });
    onTap(find("BTN_TURNRIGHT"), [this] { turnChapter(1); });
    onTap(find("BTN_NEWBOX_TIPS"), [this] { BTN_NEWBOX_TIPS_Click(); });
    for (int box = 0; box < kBoxesPerChapter; ++box) {
        for (const std::string_view suffix : {"", "_1", "_2", "_CM_LOCK", "_CM_UNLOCK", "_SP_LOCK", "_SP_UNLOCK"}) {
            ui::Widget* button = find(boxButton(box, suffix));
            // box is captured by value, so all the variants of one button open the same box.
            onTap(button, [this, box] { BTN_REWARD_BOX_Click(box); });
            if (!suffix.starts_with("_SP_"))
                button->setEnabled(isStory());
        }
    }
}

void frmSelectLevel::turnChapter(int steps)
{
    playEffect(Sound::Click);
    // Adding kChapterCount first keeps the sum from going negative, as % would then give a
    // negative index. Turning left from chapter 0 lands on the last one, and turning right from
    // the last lands on 0.
    m_chapter = (m_chapter + kChapterCount + steps) % kChapterCount;
    checkLevelList();
    initLevelTables();
    initDefaultSelectedLevel();
}

void frmSelectLevel::updataChapter()
{
    // The images are numbered from 1, hence the added 1.
    showOnlyNumber("IMG_LEVEL_", kChapterCount, m_chapter + 1);
}

void frmSelectLevel::updateRewardBox()
{
    for (int index = 0; isStory() && index < kBoxesPerChapter; ++index) {
        // A box that is not offered gets a null pointer here, and then none of its state buttons
        // is present. For an offered box, the one button whose suffix index equals its State is.
        const DuplicateReward* box = std::ranges::count(kOfferedBoxes, index) ? chapterBox(m_chapter, index) : nullptr;
        for (int state = 0; state < std::ssize(kStateSuffixes); ++state)
            setPresent(*find(boxButton(index, kStateSuffixes[state])), box && toInt(box->State) == state);
    }
}

void frmSelectLevel::checkChapterNewBoxTips()
{
    int lastReady = 0; // The chapter's number; 0 is none.
    for (int chapter = 0; isStory() && chapter < kChapterCount; ++chapter) {
        for (int box = 0; box < kBoxesPerChapter; ++box) {
            // Later chapters overwrite earlier ones, so the highest ready chapter wins. If the
            // chapters at index 0 and 2 have ready boxes, the result is 3.
            if (isChapterBoxReady(chapter, box))
                lastReady = chapter + 1;
        }
    }
    find("BTN_NEWBOX_TIPS")->setEnabled(lastReady != 0);
    showOnlyNumber("IMG_LEVEL", kChapterCount, lastReady);
}

void frmSelectLevel::BTN_REWARD_BOX_Click(int box)
{
    if (!m_selected)
        return;
    playEffect(Sound::Click);
    openRewardBox(box);
}

void frmSelectLevel::openRewardBox(int box)
{
    // Null outside the story, so callers such as EnterActionFinished need not check the mode.
    DuplicateReward* reward = isStory() ? chapterBox(m_chapter, box) : nullptr;
    if (!reward)
        return;
    // Set before the form is shown, so the number is already in place when it opens.
    world().rewards->openedChapterBox = box;
    showForm(FormId::LevelReward, reward)->addListenerCallBack(this, &frmSelectLevel::BTN_REWARD_BOX_CallBack);
}

void frmSelectLevel::BTN_NEWBOX_TIPS_Click()
{
    playEffect(Sound::Click);
    showForm(FormId::ReceiveAll)->addListenerCallBack(this, &frmSelectLevel::BTN_REWARD_BOX_CallBack);
}

void frmSelectLevel::BTN_REWARD_BOX_CallBack(FormResult)
{
    // Refreshes the box buttons and the new-box hint. The rows are not rebuilt, so the player's
    // selection survives.
    checkLevelList();
}

} // namespace game
