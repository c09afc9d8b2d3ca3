#include "screens/dungeons/frmReceiveAllCR.h"

#include "core/audio/MusicInfo.h"
#include "core/ids/RecordName.h"
#include "core/items/Weapon.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardRecords.h"
#include "core/world/ZGame.h"
#include "platform/scene/Actions.h"
#include "platform/ui/ScrollView.h"
#include "screens/dungeons/ChapterBoxes.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kRowHeight = 130;
constexpr float kFirstCellX = 10;
constexpr float kCellStep = 45;
constexpr float kCellScale = 0.6f;
constexpr int kTagsPerRow = 100;
constexpr float kRollSeconds = 2;

std::vector<DuplicateReward*> readyBoxes()
{
    std::vector<DuplicateReward*> boxes;
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        for (const int box : kOfferedBoxes) {
            if (isChapterBoxReady(chapter, box))
                boxes.emplace_back(chapterBox(chapter, box))->updateRewardList();
        }
    }
    return boxes;
}

} // namespace

bool frmReceiveAllCR::init()
{
    takeLayout(Layout::ReceiveAll);
    m_list = find<ui::ScrollView>("SV_RECEIVE");
    m_list->onScroll(lifetime().guard([this] { DismissWeaponDisplayAttribe(); }));
    onClick("BTN_BACKGROUND", [this] { DismissWeaponDisplayAttribe(); });
    onClick("BTN_YES", &frmReceiveAllCR::BTN_YES_Click);
    blockInput(true);
    return true;
}

void frmReceiveAllCR::initForm(const FormArgument&)
{
    const std::vector<DuplicateReward*> boxes = readyBoxes();
    listBoxes(boxes);
    for (DuplicateReward* box : boxes) {
        claimChapterBox(*box);
        for (const RewardItem& item : box->rewardList) {
            if (item.weapon)
                world().displayADropWeapon(*item.weapon, 1);
        }
    }
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
    playAnimation(Layout::ReceiveAll, kOpening, &frmReceiveAllCR::rollThroughList);
    playAnimation(Layout::ReceiveAll, "Animation1");
}

void frmReceiveAllCR::listBoxes(std::span<DuplicateReward* const> boxes)
{
    m_list->removeAllWidgets();
    const Size view = m_list->contentSize();
    float y = std::max(view.height, static_cast<float>(boxes.size()) * kRowHeight);
    m_list->setInnerSize({view.width, y});
    for (int i = 0; i < std::ssize(boxes); ++i) {
        ui::Widget* row = makeRow(*boxes[i], i);
        y -= kRowHeight;
        row->setPosition({0, y});
        m_list->addWidget(row);
    }
    initScrollView(*m_list);
}

ui::Widget* frmReceiveAllCR::makeRow(const DuplicateReward& box, int index)
{
    ui::Widget* row = find("PNL_REWARD_STENCIL")->clone();
    row->setName("PNL_REWARD_ROW");
    row->setTag(index);
    setText(row->find("LBL_DUP_NAME"), box.text);
    displayAmounts(box, *row);
    for (int i = 0; i < std::ssize(box.rewardList); ++i) {
        ui::Widget* holder = copyLayout(Layout::ItemCell);
        holder->setPosition({kFirstCellX + static_cast<float>(i) * kCellStep, 0});
        holder->setScale(kCellScale);
        row->find("PNL_REWARD_GOODS")->addWidget(holder);

        const RewardItem& item = box.rewardList[i];
        ui::Widget* cell = onClick(holder->find("BTN_ITEMS"), [this, weapon = item.weapon] { inspect(weapon); });
        cell->setTag(index * kTagsPerRow + i);
        displayItem(item, *cell);
        // Names would run into each other at this size.
        cell->find("LBL_ITEMS_NAME")->setVisible(false);
    }
    return row;
}

void frmReceiveAllCR::rollThroughList()
{
    using namespace platform::actions;
    const float overflow = m_list->innerSize().height - m_list->contentSize().height;
    m_list->innerContainer()->runAction(
        sequence({moveBy(kRollSeconds, {0, overflow}), call(lifetime().guard([this] { blockInput(false); }))}));
}

void frmReceiveAllCR::BTN_YES_Click()
{
    playEffect(Sound::Click);
    onCallBack(FormResult::Yes);
    DismissWeaponDisplayAttribe();
    m_list->removeAllWidgets();
    dismiss();
}

} // namespace game
