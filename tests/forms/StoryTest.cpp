/*
 * Tests the forms that tell the story: the two script dialogs, the choice dialog, the buff card
 * and the screen caption. Most tests put data into the world, switch its state or show a form, and
 * then tap through it to see that the world returns to its former running. FormFixture supplies
 * the host, the taps and settle(), which lets animations finish. Widget trees are shared between
 * forms, so several tests open one after another to catch what an earlier one left behind.
 */
#include "FormFixture.h"
#include "actors/buffs/BuffBase.h"
#include "actors/buffs/BuffSystem.h"
#include "core/data/GlobalData.h"
#include "core/script/SelectedDialogSystem.h"
#include "core/tables/RewardManager.h"
#include "core/text/CommonDialog.h"
#include "core/text/MessageTips.h"
#include "forms/frmStencil.h"
#include "platform/scene/Label.h"
#include "platform/ui/ScrollView.h"

#include <optional>

namespace game {
namespace {

class StoryTest : public FormFixture {
protected:
    // Dialog and kind are set before the state changes, because entering ScriptDialog brings up
    // the form that they decide. The side picks the layout of a story dialog: 1 is right, 2 is
    // left.
    static void say(DialogKind kind, std::string_view text, int side = 0)
    {
        CommonDialog* dialog = CommonDialog::create();
        dialog->init(text);
        dialog->side = side;
        world().setCommonDialog(dialog);
        world().dialogKind = kind;
        world().switchToState(GameState::ScriptDialog);
    }

    // Waits after the tap until animations are over. Tests use a bare tapAt() where they need to
    // look at, or act in, the middle of one.
    void tapOn()
    {
        tapAt({400, 240});
        settle();
    }
};

TEST_F(StoryTest, BothDialogsPageTheirTextAndGiveTheWorldBack)
{
    finishIntro();
    for (const DialogKind kind : {DialogKind::Story, DialogKind::Plain}) {
        // Eleven times ten characters fill the first page, so the closing mark lands on the second
        // and shows whether a page has been turned.
        std::string text;
        for (int i = 0; i < 11; ++i)
            text += "暮色笼罩着佐拉德大陆";
        say(kind, text + "终");
        // Comes while the dialog is still opening and has to be ignored. The next tap turns the
        // page, and the one after that closes the dialog.
        tapAt({400, 240});
        settle();
        EXPECT_FALSE(shows("终")) << "a tap during the opening turns no page";
        tapOn();
        EXPECT_TRUE(shows("终"));
        EXPECT_EQ(world().curState, GameState::ScriptDialog);
        tapOn();
        EXPECT_EQ(world().curState, GameState::MainMenu);
        EXPECT_FALSE(shownForm(FormId::StoryDialog) || shownForm(FormId::PlainStoryDialog));
    }
}

TEST_F(StoryTest, TheBoxesThatShareALayoutWorkAfterAndOverEachOther)
{
    showForm(FormId::MessageBox);
    closeForm(FormId::MessageBox);
    say(DialogKind::Plain, "旁白");
    settle();
    showForm(FormId::MessageBox, "插话"_gbk);
    settle();
    // This tap has to close only the message box on top. The narration below shares its layout and
    // must come back with its own text.
    tapOn();
    EXPECT_TRUE(shows("旁白"));
    tapOn();
    EXPECT_EQ(world().curState, GameState::MainMenu);

    showForm(FormId::MessageBox, "消息"_gbk);
    settle();
    EXPECT_TRUE(shows("消息"));
    tapOn();
    EXPECT_FALSE(shownForm(FormId::MessageBox));
}

TEST_F(StoryTest, TheSpeakerPicksThePortraitAndSkippingClosesAtOnce)
{
    // Speaker 0 stands for the hero, so its portrait follows the hero's number. An expected -1
    // matches no picture, so all 13 have to be hidden.
    const struct {
        int speaker, hero, portrait;
    } cases[] = {{0, 0, 0},  {0, 1, 1},  {2, 1, 3},   {1, 1, 1},  {12, 1, 12},
                 {13, 1, 0}, {16, 0, 3}, {17, 0, -1}, {-1, 1, -1}};
    // With skipping on, a dialog closes without a tap. The two steps below are enough for that,
    // and the ASSERT makes sure that the next one starts from the main state.
    world().setScriptVar(ScriptVar::Skip, kSkipping);
    for (const auto& each : cases) {
        for (const auto& [side, layout] : {std::pair{1, Layout::StoryDialogRight}, {2, Layout::StoryDialogLeft}}) {
            world().heroID = each.hero;
            say(DialogKind::Story, fmt::format("[/p={}]你好", each.speaker), side);
            ui::Widget* root = frmStencil::sharedFrmStencil().getForm(layout);
            EXPECT_TRUE(root->isRunning());
            for (int i = 0; i < 13; ++i)
                EXPECT_EQ(root->find(fmt::format("IMG_ICON_{}", i))->isVisible(), i == each.portrait) << each.speaker;
            host().step(2);
            ASSERT_EQ(world().curState, GameState::MainMenu);
        }
    }
}

// Every choice dialog shares one tree of widgets, so each must fit it afresh to its own answers.
TEST_F(StoryTest, AChoiceFitsItsAnswersHoweverManyCameBefore)
{
    world().data->choiceDialogs = {{"走哪条路？"_gbk}};
    SelectedDialogSystem::sharedSelectedDialogSystem().loadSelectedSystem();
    SelectedDialog* choice = SelectedDialogSystem::sharedSelectedDialogSystem().getSelectedDialog(0);
    ASSERT_TRUE(choice);
    world().choiceIndex = 0;
    // Answers lie 40 apart, the first 45 below the top. The list needs 40 per answer plus 10, but
    // at least 200: 3 answers would need 130 and get 200, while 5 need 210 and so switch the
    // slider on. The long set comes first and 3 repeats, so leftovers would show.
    const struct {
        int answers, height, firstY, lastY;
        bool slides;
        float dialogHeight;
    } cases[] = {
        {12, 490, 445, 5, true, 350},   {3, 200, 155, 75, false, 280}, {3, 200, 155, 75, false, 280},
        {2, 200, 155, 115, false, 240}, {5, 210, 165, 5, true, 350},   {3, 200, 155, 75, false, 280},
    };
    // Empty in the first round, which has nothing to compare with. Later rounds check that the
    // dialog grows and shrinks about the same middle.
    std::optional<float> middle;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answers);
        choice->options.assign(each.answers, "好"_gbk);
        // The same dialog object serves every round, so the answer of the round before has to be
        // cleared.
        choice->answer = SelectedDialog::kUnanswered;
        world().switchToState(GameState::SelectDialog);
        const frmBase& form = *shownForm(FormId::Choice);
        const auto* list = form.find<ui::ScrollView>("SV_CHOICE");
        EXPECT_EQ(list->innerSize().height, each.height);
        EXPECT_EQ(list->widgets().front()->position().y, each.firstY);
        EXPECT_EQ(list->widgets().back()->position().y, each.lastY);
        EXPECT_EQ(form.find("SLD_ChoiceItems")->isEnabled(), each.slides);
        EXPECT_TRUE(shows("走哪条路？"));

        const ui::Widget& dialog = *form.find("DIALOG");
        const Rect bounds = platform::boundsOf(dialog.localBounds(), dialog.toWorldTransform());
        EXPECT_FLOAT_EQ(bounds.height, each.dialogHeight);
        if (middle) {
            EXPECT_FLOAT_EQ(bounds.y + bounds.height / 2, *middle);
        }
        middle = bounds.y + bounds.height / 2;
        for (int answer = 0; answer < std::min(each.answers, 5); ++answer)
            EXPECT_TRUE(bounds.contains(list->widgets()[answer]->worldCenter())) << answer;

        // At most five answers are in view at first, so with 12 of them the tap goes to index 4.
        const int last = std::min(each.answers, 5) - 1;
        tapAt(list->widgets()[last]->worldCenter());
        EXPECT_EQ(choice->answer, last);
        EXPECT_EQ(world().curState, GameState::MainMenu);
    }
}

TEST_F(StoryTest, TheBuffCardEndsThePauseAfterItsClosingAnimation)
{
    world().switchToState(GameState::Pause);
    BuffBase* buff = BuffSystem::produceBuff(BuffId::Distortion, 1);
    buff->icon = "40.png";
    showForm(FormId::BuffDisplay, buff);
    settle();
    EXPECT_TRUE(shows("失真"));
    EXPECT_TRUE(shows(RewardManager::sharedRewardManager()->buffDescriptions[40].utf8()));
    // The card starts closing, but the pause lasts until the animation is over. The second tap
    // falls into that closing and must not disturb it.
    tapAt({400, 240});
    EXPECT_EQ(world().curState, GameState::Pause);
    tapOn();
    EXPECT_EQ(world().curState, GameState::MainMenu);
    EXPECT_FALSE(shownForm(FormId::BuffDisplay));
}

TEST_F(StoryTest, ACaptionIsCentredWithoutItsMarkupAndHoldsForItsTime)
{
    const auto caption = makeRef<MessageTips>();
    ASSERT_TRUE(caption->init("Font:20,Color:0,Align:1,X:400,Y:20,IN:0,OUT:100,KP:1000,小心[c=1]X:1,[/c]"));
    // The visible text has two wide and four narrow characters, 80 units at size 20, so its left
    // edge lies at 400 - 40 = 360; counted markup would shift it further. Y is measured from the
    // top: 480 - 20 = 460.
    EXPECT_EQ(caption->label()->position(), Point(360, 460));
    host().step(2);
    // The holding time of 1000 lasts 40 updates of 25 each: after 39 the caption still holds, and
    // the next one starts the fade.
    for (int tick = 0; tick < 39; ++tick)
        caption->update();
    EXPECT_EQ(caption->state(), MessageTips::State::Holding);
    // The words contain X:1, which looks like a setting but comes after the header, so it has to
    // stay in the text.
    EXPECT_TRUE(shows("小心X:1,"));
    caption->update();
    EXPECT_EQ(caption->state(), MessageTips::State::FadingOut);
    settle();
    EXPECT_TRUE(caption->isDone());
    EXPECT_FALSE(shows("小心"));

    EXPECT_FALSE(makeRef<MessageTips>()->init("Font:20,Color:0,没有位置"));
    // The refusal above is expected, so what it logged is dropped before the test ends.
    host().clearLog();
}

} // namespace
} // namespace game
