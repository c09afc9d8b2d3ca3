/*
 * Tests the overlay by itself on a headless host, with the real layouts and armatures, so pictures
 * and movements missing from the data are found as well. The fixture loads the shared managers,
 * builds a scene around one overlay and purges the managers afterwards. Tests call the overlay
 * directly, step the host to move the animations on, and read back drawn texts, widgets and tagged
 * armatures. Some leave the overlay aside and check layouts, tables and armatures that it depends
 * on.
 */
#include "core/audio/MusicInfo.h"
#include "core/graphics/ArmatureManager.h"
#include "core/input/GameControl.h"
#include "core/notices/ConveniceDialog.h"
#include "core/tables/RewardManager.h"
#include "core/text/FontManager.h"
#include "forms/frmStencil.h"
#include "forms/overlay/GuideLook.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/armature/Armature.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/scene/Director.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Used to prove that something has ended by itself, so it has to exceed the longest animation of
// the overlay. A longer animation added later needs a larger value here.
constexpr int kLongerThanAnyAnimationTicks = 130;

/// The overlay alone on the screen, with its real layouts and armatures but no world.
class OverlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The layouts come first because the overlay is built from them further down; without them
        // the ASSERT ends the set-up.
        ASSERT_TRUE(frmStencil::sharedFrmStencil().loadStencil());
        ArmatureManager& armatures = ArmatureManager::sharedArmatureManager();
        armatures.loadMapName();
        armatures.loadJLReward();
        armatures.loadNewEquipMent();
        armatures.loadEXPAnimation();

        platform::Scene* scene = platform::Scene::create();
        scene->addChild(frmBase::create<frmPromptTips>());
        platform::Director::shared().runScene(scene);
        // Creating the form has set the shared instance. This is a plain pointer, and the scene
        // holds the overlay.
        overlay = frmPromptTips::mInstance;
        overlay->unscheduleAll(); // Its tick only runs the world's queues.
    }

    void TearDown() override
    {
        // Any error logged during a test fails it here, even when its own checks passed. The
        // purges that follow make the next test load its managers anew.
        EXPECT_THAT(host.errors(), IsEmpty());
        frmStencil::purgeFrmStencil();
        ArmatureManager::purgeArmatureManager();
        RewardManager::purgeRewardManager();
        FontManager::purgeFontManager();
        MusicInfo::pureMusicInfo();
    }

    // Gives null when no child has the tag or when the child is no armature. Tests use the null to
    // prove that an armature has removed itself.
    Armature* armature(int tag) { return dynamic_cast<Armature*>(overlay->childByTag(tag)); }

    platform::HeadlessHost host;
    frmPromptTips* overlay = nullptr;
};

// Builds a dialog with a fixed speaker; a portrait of -1 means a speaker without a face. Callers
// pass the result as a temporary, which holds its reference until the end of the full expression.
RefPtr<ConveniceDialog> speech(const GbkText& text, int portrait = 0)
{
    ConveniceData row;
    row.speaker = "豪尔赫"_gbk;
    row.speech = text;
    row.portrait = portrait;
    auto dialog = makeRef<ConveniceDialog>(row);
    dialog->init();
    return dialog;
}

TEST_F(OverlayTest, SignsComeAndGo)
{
    const std::pair<std::function<void()>, std::string> signs[] = {
        {[&] { overlay->showText("金币不足"_gbk); }, "金币不足"},
        {[&] { overlay->showWarning(18); }, "冲刺魔电"},
        {[&] { overlay->showChapterOpenTips(8); }, "<<最终章开启>>"},
        {[&] { overlay->showPromptAchieveMent(); }, "达成了新的成就"},
    };
    EXPECT_THAT(host.drawnTexts(), IsEmpty());
    for (const auto& [show, text] : signs) {
        show();
        host.step(30);
        // ElementsAre asks for exactly this one text, so a leftover of the sign before it would
        // fail the check too.
        EXPECT_THAT(host.drawnTexts(), ElementsAre(text));
        host.step(kLongerThanAnyAnimationTicks);
        EXPECT_THAT(host.drawnTexts(), IsEmpty()) << text;
    }

    // Zero has no warning text: the panel comes up, but no words are drawn.
    overlay->showWarning(0);
    host.step(30);
    EXPECT_TRUE(overlay->find("PNL_WARNING")->isVisible());
    EXPECT_THAT(host.drawnTexts(), IsEmpty());
}

TEST_F(OverlayTest, ResumingBringsBackOnlyWhatStillRuns)
{
    overlay->showTimerCount(9);
    overlay->startArrow(2);
    // The second call replaces the first arrow, and the position checked next is the one for 1.
    overlay->startArrow(1);
    EXPECT_EQ(armature(frmPromptTips::kArrow)->position(), Point(70, 240));
    overlay->onPause();
    EXPECT_FALSE(overlay->find("IMG_TIMES_BG")->isVisible());
    // A pause hides the arrow but keeps it as a child, so the pointer is still valid here. After
    // endArrow() the child is gone, and a resume must not make a new one.
    EXPECT_FALSE(armature(frmPromptTips::kArrow)->isVisible());
    overlay->onResume();
    EXPECT_TRUE(overlay->find("IMG_TIMES_BG")->isVisible());
    EXPECT_TRUE(armature(frmPromptTips::kArrow)->isVisible());

    overlay->endTimerCount();
    overlay->endArrow();
    overlay->onResume();
    EXPECT_FALSE(overlay->find("IMG_TIMES_BG")->isVisible());
    EXPECT_EQ(armature(frmPromptTips::kArrow), nullptr);
}

TEST_F(OverlayTest, ASpeechWaitsUntilThePreviousHasClosed)
{
    ASSERT_TRUE(overlay->showConvenienceDialog(*speech("站住！"_gbk, 4)));
    host.step(20);
    // Closing only starts here. Until the animation is over the overlay refuses a new speech by
    // returning false and keeps drawing the old one, so a caller has to offer its speech again
    // later.
    overlay->closeConvenienceDialog();
    EXPECT_FALSE(overlay->showConvenienceDialog(*speech("回来！"_gbk)));
    EXPECT_THAT(host.drawnTexts(), ElementsAre("豪尔赫", "站住！"));
    host.step(20);

    overlay->closeConvenienceDialog(); // As a level load does, with none open.
    ASSERT_TRUE(overlay->showConvenienceDialog(*speech("回来！"_gbk, 8)));
    host.step(20);
    EXPECT_THAT(host.drawnTexts(), Contains("回来！"));
    // The portraits are separate widgets that stay in the layout, so the one of the earlier
    // speaker must be switched off.
    EXPECT_FALSE(overlay->find("IMG_CONVENIENCE_PORTRAIT_4")->isVisible());
    EXPECT_TRUE(overlay->find("IMG_CONVENIENCE_PORTRAIT_8")->isVisible());
}

TEST_F(OverlayTest, MapNamesPickTheirMovementAndRemoveThemselves)
{
    // Each row holds the number, the movement and the floor picture. 0 and 12 play the movement of
    // their own number without a floor; 105 and 142 share movement 13 and take the picture from
    // their last two digits, 05 and 42.
    const std::tuple<int, int, std::string_view> cases[] = {
        {0, 0, ""}, {12, 12, ""}, {105, 13, "shuzi_05.png"}, {142, 13, "shuzi_42.png"}};
    for (const auto& [number, movement, floor] : cases) {
        overlay->showMapName(number);
        EXPECT_EQ(armature(frmPromptTips::kMapName)->movementIndex(), movement);
        EXPECT_EQ(armature(frmPromptTips::kMapName)->boneImage("Layer217"), floor);
        host.step(kLongerThanAnyAnimationTicks);
        // An ASSERT, because the next round looks for its armature under the same tag and could
        // find this one instead.
        ASSERT_EQ(armature(frmPromptTips::kMapName), nullptr);
    }
}

TEST_F(OverlayTest, EveryUnlockHasItsPictures)
{
    RewardManager& tables = *RewardManager::sharedRewardManager();
    ASSERT_TRUE(tables.loadUnlockImgList());
    // An empty list must add no armature at all.
    overlay->showUnlockGameSystem({});
    ASSERT_EQ(armature(frmPromptTips::kUnlock), nullptr);

    for (const auto& row : tables.unlockImages) {
        overlay->showUnlockGameSystem({row->key});
        EXPECT_EQ(armature(frmPromptTips::kUnlock)->movementIndex(), 9);
        EXPECT_EQ(armature(frmPromptTips::kUnlock)->boneImage("UnlockName0"), row->nameImage + ".png") << row->key;
        // Removed by hand instead of waiting for the animation, so that the next lookup by tag
        // finds the new armature.
        overlay->removeChildByTag(frmPromptTips::kUnlock);
    }

    overlay->showUnlockGameSystem({124, 170, 179, 208}); // One more than there is room for.
    // One unlock plays movement 9, while this full set plays 8. The icons count from 0, so
    // UnlockICON2 belongs to the third key, 179, and the fourth key is left out.
    EXPECT_EQ(armature(frmPromptTips::kUnlock)->movementIndex(), 8);
    EXPECT_EQ(armature(frmPromptTips::kUnlock)->boneImage("UnlockICON2"), "system179.png");
}

// These are played by number, and a missing movement would leave a guide or a prize without its picture.
TEST_F(OverlayTest, TheGuideAndTheRewardArmaturesHaveEveryMovementPlayedByNumber)
{
    ArmatureManager& armatures = ArmatureManager::sharedArmatureManager();
    armatures.loadTeaching();
    armatures.loadNewReward();
    armatures.loadDynamicCMButton();
    armatures.loadChangeNetWorkMode();
    const std::pair<const char*, int> wanted[] = {
        {"Jiaoxue", 14}, {"NewReward", 9}, {"DynamicButton", 2}, {"ChangeNetWorkMode", 4}};
    for (const auto& [name, movements] : wanted) {
        const RefPtr<Armature> armature = Armature::create(name);
        // Movements count from 0, so 14 of them allow numbers up to 13. More than the wanted count
        // is fine.
        EXPECT_GE(armature->movementCount(), movements) << name;
    }
}

TEST_F(OverlayTest, LevelUpRatesShowAsPercentages)
{
    ui::Widget& label = *overlay->find("ATL_PRE");
    frmPromptTips::displayLevelUPAttribe(Attribute::CritRate, 705, label);
    // A rate is kept in hundredths of a percent: 705 is 7.05 percent, written with > for the point
    // and = for the percent sign. Other attributes are printed as they are.
    EXPECT_EQ(label.text(), "7>05=");
    frmPromptTips::displayLevelUPAttribe(Attribute::ZoradAttack, 705, label);
    EXPECT_EQ(label.text(), "705");
}

TEST_F(OverlayTest, ASpeakerWithoutAFaceLeavesItsRoomToTheWords)
{
    const ui::Widget& glow = *overlay->find("IMG_CONVENIENCE_GLOW");
    const ui::Widget& name = *overlay->find("LBL_CONVENIENCE_NAME");
    const ui::Widget& words = *overlay->find("LBL_CONVENIENCE_CONTENT");
    ASSERT_TRUE(overlay->showConvenienceDialog(*speech("站住！"_gbk, 4)));
    EXPECT_TRUE(glow.isVisible());
    // Both distances are measured while a face is shown, because the next speech moves the same
    // widgets.
    const float besideAFace = name.position().x;
    const float nameColumn = words.position().x - name.position().x;
    host.step(20);
    overlay->closeConvenienceDialog();
    // Without this wait the second speech would be refused, as the first would still be closing.
    host.step(20);

    ASSERT_TRUE(overlay->showConvenienceDialog(*speech("回去吧。"_gbk, -1)));
    EXPECT_FALSE(glow.isVisible());
    EXPECT_LT(name.position().x, besideAFace);
    EXPECT_GT(nameColumn, 0);
    // Name and words have to move left by the same amount, or the gap between them would change.
    EXPECT_EQ(words.position().x - name.position().x, nameColumn);
}

// The overlay is drawn above the HUD, so a boss's speech would hide the name of the skill that it casts; and both stay
// off the boss's bar and the hero's corner, on the screen.
TEST_F(OverlayTest, ABossSkillBannerAndASpeechLieClearOfEachOtherAndOfTheBars)
{
    frmStencil& layouts = frmStencil::sharedFrmStencil();
    // Turns a widget's own bounds into screen coordinates by way of two opposite corners. That is
    // exact for moved and scaled widgets, but not for rotated ones.
    const auto onScreen = [](const ui::Widget& widget) {
        const Rect local = widget.localBounds();
        const Point corner = widget.toWorld(local.origin());
        const Point opposite = widget.toWorld({local.maxX(), local.maxY()});
        return Rect{corner, Size(opposite.x - corner.x, opposite.y - corner.y)};
    };
    ui::Widget& hud = *layouts.getForm(Layout::Hud);
    const Rect banner = onScreen(*hud.find("IMG_BOSS_DBM"));
    const Rect speech = onScreen(*layouts.getForm(Layout::SpeechBubble)->find("IMG_CONVENIENCE_BG"));
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    for (const Rect& notice : {banner, speech}) {
        EXPECT_TRUE(screen.contains(notice.origin()) && screen.contains({notice.maxX(), notice.maxY()}));
        for (const char* name : {"PNL_BOSS1", "ATL_BOSS1_LV", "IMG_JiXian", "PB_HERO_HP", "BTN_ENTER_UI", "BTN_PAUSE"})
            EXPECT_FALSE(notice.intersects(onScreen(*hud.find(name)))) << name;
    }
    EXPECT_FALSE(banner.intersects(speech));
}

TEST_F(OverlayTest, EveryHintBoxHasATextAndStaysOnTheScreen)
{
    RewardManager& tables = *RewardManager::sharedRewardManager();
    ASSERT_TRUE(tables.loadHintList());
    const Size box = frmStencil::sharedFrmStencil().getForm(Layout::TeachingGuide)->contentSize();
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    for (int step = 0; step < std::ssize(tables.hints); ++step) {
        // Steps for which guideLookOf gives no corner show no hint box, so their table entry may
        // be empty. For the others the whole box has to fit, which is tested by its two opposite
        // corners.
        const auto corner = guideLookOf(GuideStep{step}, GameControl::getSpecialGridArray(GuideStep{step}), box).text;
        if (!corner)
            continue;
        EXPECT_TRUE(isWithin<std::size_t>(tables.hints[step].size(), 1, 52)) << "step " << step;
        EXPECT_TRUE(screen.contains(*corner) && screen.contains({corner->x + box.width, corner->y + box.height}))
            << "step " << step;
    }
}

} // namespace
} // namespace game
