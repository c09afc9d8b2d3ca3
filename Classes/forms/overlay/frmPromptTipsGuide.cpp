/*
 * Leads the player through tutorial steps by darkening the screen around one grid, then adding a
 * hand and a hint. One step is awaited at a time. It is presented while its control can be reached
 * and withdrawn while it cannot, which is checked again in each frame. Presenting has two stages:
 * the mask closes in while touches are blocked, and a delayed callback then opens the step's grid.
 * The end of the tutorial saves its record, restores the heroes and leads to the hero selection.
 */
#include "forms/overlay/frmPromptTips.h"

#include "core/ZTools.h"
#include "core/ids/RecordName.h"
#include "core/input/GameControl.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/frmStencil.h"
#include "forms/overlay/GuideLook.h"
#include "platform/armature/Armature.h"
#include "platform/scene/Actions.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr std::uint8_t kShadeOpacity = 150;
// The picture's size at scale 1, by which a grid is divided to get the final scale. A grid of 100
// by 60 gives 0.25 both ways.
constexpr Size kStencilSize{400, 240};
constexpr float kWideOpenScale = 3;
constexpr float kClosingInSeconds = 0.5f;
// Longer than the closing in of the mask, so the hand and hint appear around a hole that has come
// to rest.
constexpr float kHintDelaySeconds = 0.9f;
constexpr int kHandZ = 102;
constexpr int kTextZ = 1000;

// A step outside the table gives an empty text instead of reading past the end.
GbkText hintOf(GuideStep step)
{
    const auto& hints = RewardManager::sharedRewardManager()->hints;
    return toInt(step) >= 0 && toInt(step) < std::ssize(hints) ? hints[toInt(step)] : GbkText();
}

} // namespace

void frmPromptTips::initTeachingGuide()
{
    // Shade and stencil are made once and held here, because each new mask is built from the same
    // two.
    m_guide.shade = LayerColor::create({0, 0, 0}, kShadeOpacity);
    m_guide.stencil = Sprite::create("pic/stencil/common.png");
    // Outside the touch groups, so that it can lie above the mask.
    m_guide.textBox = frmStencil::sharedFrmStencil().getForm(Layout::TeachingGuide);
    addChild(m_guide.textBox);
    m_guide.fullTextBox = m_guide.textBox->contentSize();
    hideATeachingText();
}

void frmPromptTips::addATeachingGuide(GuideStep step)
{
    // Clears the previous step's grid, hand and pending callback before the new one takes its
    // place. The follow-up call below can present the new step at once, without waiting for the
    // next frame.
    withdrawTeachingGuide();
    m_guide.awaited = step;
    m_guide.presented = false;
    followTeachingGuide();
}

void frmPromptTips::followTeachingGuide()
{
    if (!m_guide.awaited)
        return;
    const bool reachable = isInReach(*m_guide.awaited);
    // Acts only on a change. Otherwise the mask would be rebuilt in each frame and its closing in
    // would never get past the start.
    if (reachable == m_guide.presented)
        return;
    m_guide.presented = reachable;
    if (reachable)
        addAMaskArea(*m_guide.awaited);
    else
        withdrawTeachingGuide();
}

// Asks which widget a touch at the centre of the step's grid would hit, and climbs from it to its
// parents. The step is in reach if that path meets the holder's form or this overlay, or if no
// widget is hit. Counting the overlay matters, since one of its own widgets over the spot would
// otherwise withdraw the guide.
bool frmPromptTips::isInReach(GuideStep step) const
{
    const std::optional<FormId> holder = guideHolderOf(step);
    if (!holder)
        return true;
    const frmBase* form = shownForm(*holder);
    if (!form)
        return false;
    const Node* touched =
        ui::widgetTouchedAt(*platform::Director::shared().scene(), GameControl::getSpecialGridArray(step).center());
    for (const Node* node = touched; node; node = node->parent()) {
        if (node == form || node == this)
            return true;
    }
    return !touched;
}

void frmPromptTips::addAMaskArea(GuideStep step)
{
    using namespace platform::actions;
    // Stands until addAMaskAreaDoneCallback lifts it. If that callback is cancelled,
    // withdrawTeachingGuide has to clear the grids instead.
    world().gameControl->EnableSpecialGrid(GuideStep::BlockAll);
    cleanAMaskArea();
    // The callback of an earlier step would otherwise still fire and open that step's grid under
    // the new mask.
    cancelPendingHint();
    m_guide.pendingHint = sequence({delay(kHintDelaySeconds), call([this, step] { addAMaskAreaDoneCallback(step); })});
    runAction(m_guide.pendingHint);

    const Rect grid = GameControl::getSpecialGridArray(step);
    const Point centre = grid.center();
    m_guide.mask =
        ZTools::ColorMask(m_guide.stencil, m_guide.shade, static_cast<int>(centre.x), static_cast<int>(centre.y), true);
    addChild(m_guide.mask);
    // The stencil is reused and still has the scale of the last step, so it is opened wide again
    // before it shrinks.
    m_guide.stencil->setScale(kWideOpenScale);
    m_guide.stencil->runAction(
        scaleTo(kClosingInSeconds, grid.width / kStencilSize.width, grid.height / kStencilSize.height));
}

void frmPromptTips::cancelPendingHint()
{
    if (m_guide.pendingHint)
        stopAction(m_guide.pendingHint);
    m_guide.pendingHint.reset();
}

void frmPromptTips::addAMaskAreaDoneCallback(GuideStep step)
{
    GameControl& control = *world().gameControl;
    control.DisableSpecialGrid(GuideStep::BlockAll);
    control.EnableSpecialGrid(step);

    // A scenario that starts in the middle of another finds that one's hand and hint still there.
    cleanAHandShapGuide();
    hideATeachingText();

    const GbkText hint = hintOf(step);
    // Has to come before the look is worked out, which depends on the final size of the box.
    fitTeachingText(hint);
    const GuideLook look = guideLookOf(step, GameControl::getSpecialGridArray(step), m_guide.textBox->contentSize());
    if (look.text)
        showATeachingText(hint, *look.text, kTextZ);
    if (look.hand) {
        Armature* hand = Armature::create("Jiaoxue");
        addAHandler(*hand, *look.hand, look.handMovement);
        addChild(hand, kHandZ, kHand);
    }
}

void frmPromptTips::addAHandler(Armature& hand, Point position, int movement)
{
    hand.setPosition(position);
    hand.playWithIndex(movement, Armature::Looping::Forever);
}

void frmPromptTips::cleanATeachingGuide(GuideStep)
{
    // Whatever step is awaited ends, since the argument is not looked at. Were it still awaited,
    // the next frame's check could present it again.
    m_guide.awaited.reset();
    withdrawTeachingGuide();
}

void frmPromptTips::beginATeachingGuide()
{
    m_guide.awaited.reset();
    cleanAHandShapGuide();
    cleanAMaskArea();
    hideATeachingText();
}

// Leaves the awaited step in place. followTeachingGuide relies on this to present it again when
// its control comes back into reach.
void frmPromptTips::withdrawTeachingGuide()
{
    cancelPendingHint();
    world().gameControl->DisableAllSpecialGrid();
    cleanAHandShapGuide();
    cleanAMaskArea();
    hideATeachingText();
}

void frmPromptTips::cleanAHandShapGuide()
{
    removeChildByTag(kHand);
}

void frmPromptTips::cleanAMaskArea()
{
    removeChild(m_guide.mask);
    m_guide.mask.reset();
}

void frmPromptTips::showATeachingText(const GbkText& text, Point position, int zOrder)
{
    setText(m_guide.textBox->find("LBL_TEACHING_CONTENT"), text);
    m_guide.textBox->setPosition(position);
    m_guide.textBox->setZOrder(zOrder);
    m_guide.textBox->setVisible(true);
}

// Measures against the box as laid out, not its present size, so a short hint does not narrow the
// one after it. With a box of 300 and a label of 260 the margin is 40; a text 120.2 wide is
// rounded up to 121 and gets a box of 161. The width never exceeds the original and the height
// stays.
void frmPromptTips::fitTeachingText(const GbkText& text)
{
    auto* label = static_cast<ui::Label*>(m_guide.textBox->find("LBL_TEACHING_CONTENT"));
    // The text must be in the label before its width can be measured below.
    setText(label, text);
    const float margin = m_guide.fullTextBox.width - label->contentSize().width;
    const float textWidth = std::ceil(label->renderer().textSize().width);
    const Size box{std::min(m_guide.fullTextBox.width, textWidth + margin), m_guide.fullTextBox.height};
    m_guide.textBox->setContentSize(box);
    m_guide.textBox->find("IMG_BUBBLE")->setContentSize(box);
    m_guide.textBox->find("IMG_BUBBLE")->setPosition({box.width / 2, box.height / 2});
    label->setPosition({box.width / 2, box.height / 2});
}

void frmPromptTips::hideATeachingText()
{
    m_guide.textBox->setVisible(false);
}

void frmPromptTips::TeachingRewardFinished_CallBack(FormResult)
{
    if (frmBase* box = tell("教学奖励已领取"_gbk))
        box->addListenerCallBack(this, &frmPromptTips::TeachingEnd_CallBack);
}

void frmPromptTips::TeachingEnd_CallBack(FormResult)
{
    ZGame& game = world();
    GameRecord& records = GameRecord::sharedGameRecord();
    // The finished tutorial is saved before the game changes state, and the same record is read
    // back in at the very end.
    records.saveRMS(record::kTeaching);
    game.setNeedTeaching(false);
    closeForm(FormId::Hud);
    game.switchToState(GameState::MainMenu);
    game.back2Main();
    // The tutorial's level cleared the saved heroes. Without them a new game would start, and save over the old one.
    records.readRMS(record::kGameData);
    showForm(FormId::SelectHero);
    game.outBlackScreen();
    game.outWhiteScreen();
    records.readRMS(record::kTeaching);
}

} // namespace game
