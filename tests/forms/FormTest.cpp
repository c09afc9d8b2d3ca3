/*
 * Opens forms over the title screen, drives them with taps and counted ticks, and checks what they
 * answer, how they stack and what they draw. A test puts a box up with showForm, lets its opening
 * run with settle(), taps a widget by name, and asks shownForm whether the box is still there.
 * Some tests leave settle() out on purpose, to see what a box does with a tap in its first frame.
 * The tests of the list and the cell call the helpers of frmBase directly on widgets they build
 * themselves.
 */
#include "FormFixture.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/items/Weapon.h"
#include "core/text/FontManager.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace game {
namespace {

using testing::ElementsAre;
using FormTest = FormFixture;

// Counts its answers in an integer that belongs to the test, so the count can still be read once
// the form itself is gone.
struct Opener : frmBase {
    explicit Opener(int& answers) : frmBase(FormId::None, LayerClass::Dialog), answers(answers) {}
    void AnswerCallBack(FormResult) { ++answers; }
    int& answers;
};

// Hands back a plain pointer for the checks; the tests use it only while the parent is alive.
template <class Kind>
ui::Widget* addNamed(ui::Widget& parent, const char* name)
{
    auto* widget = makeParked<Kind>();
    widget->setName(name);
    if constexpr (std::same_as<Kind, ui::Label>)
        widget->setFontFile(kGameFont);
    parent.addWidget(widget);
    return widget;
}

TEST_F(FormTest, TheLastListenerHearsOnceWhileTheBoxIsStillOpen)
{
    std::vector<FormResult> heard;
    for (const char* button : {"BTN_YES", "BTN_NO"}) {
        frmBase* box = showForm(FormId::Question, "好吗？"_gbk);
        // The second registration must replace this one, so a call here fails the test.
        box->addListenerCallBack([](FormResult) { FAIL(); });
        box->addListenerCallBack([&, box](FormResult result) {
            EXPECT_EQ(shownForm(FormId::Question), box);
            heard.push_back(result);
            // Answering again from inside the answer must do nothing. If it were passed on, the
            // listener would run again and Third would land in the list.
            box->onCallBack(FormResult::Third);
        });
        settle();
        tap(button);
        EXPECT_FALSE(shownForm(FormId::Question));
    }
    EXPECT_THAT(heard, ElementsAre(FormResult::Yes, FormResult::No));
}

TEST_F(FormTest, NeitherABareCloseNorADeadOpenerGetsAnAnswer)
{
    int answers = 0;
    auto opener = makeRef<Opener>(answers);
    showForm(FormId::Question)->addListenerCallBack(opener.get(), &Opener::AnswerCallBack);
    // Closing by id gives no result, so the listener stays silent although the opener is still
    // alive.
    closeForm(FormId::Question);
    showForm(FormId::Question)->addListenerCallBack(opener.get(), &Opener::AnswerCallBack);
    // Drops the test's own reference before the answer. The box must neither call a dead form nor
    // count an answer for it.
    opener.reset();
    settle();
    tap("BTN_YES");
    EXPECT_EQ(answers, 0);
}

TEST_F(FormTest, AMessageBoxWaitsForItsOpeningAndMayOpenAnother)
{
    showForm(FormId::MessageBox, "第一条"_gbk)->addListenerCallBack([](FormResult) {
        showForm(FormId::MessageBox, "第二条"_gbk);
    });
    // This tap falls into the opening animation and must be ignored, which is why the first text
    // is still there after settle().
    tapAt({400, 240});
    settle();
    EXPECT_TRUE(shows("第一条"));
    // The answer opens a second box with the same id while the first is being dealt with. Closing
    // the first must not take the new one with it.
    tapAt({400, 240});
    settle();
    EXPECT_TRUE(shows("第二条"));
    tapAt({400, 240});
    EXPECT_FALSE(shownForm(FormId::MessageBox));
}

TEST_F(FormTest, BoxesAreModalFromTheirFirstFrame)
{
    finishIntro();
    for (const FormId id : {FormId::Question, FormId::MessageBox, FormId::Waiting}) {
        showForm(id);
        // There is no settle() before this tap: the box must already stop it. The main menu's
        // button lies underneath, and finishIntro() was needed to have it drawn at all.
        tap("BTN_MIAN_CONTINUE");
        EXPECT_TRUE(shownForm(FormId::MainMenu)) << toInt(id);
        closeForm(id);
    }
}

TEST_F(FormTest, FormsLieByTheirClassAndCloseOneAtATime)
{
    // Two forms with one id are open together here, and each must keep its own widgets and state.
    frmBase* lower = showForm(FormId::Dimmer);
    frmBase* upper = showForm(FormId::Dimmer);
    EXPECT_TRUE(lower->isDrawnAfter(*showForm(FormId::Loading)));
    EXPECT_TRUE(shownForm(FormId::Overlay)->isDrawnAfter(*upper));
    // The opacity reaches the shade inside the same form, while the other dimmer's shade keeps its
    // own value.
    lower->setOpacity(10);
    EXPECT_EQ(lower->find("BTN_SHADE_ONLY")->opacity(), 10);
    EXPECT_NE(upper->find("BTN_SHADE_ONLY")->opacity(), 10);
    // With two of the same id open, closing by id takes the older one and leaves the one above it.
    closeForm(FormId::Dimmer);
    EXPECT_EQ(shownForm(FormId::Dimmer), upper);

    // An id without a form, and a form whose layout is not loaded at the title, both give null
    // instead of a form.
    EXPECT_FALSE(showForm(FormId{30}));
    EXPECT_FALSE(showForm(FormId::Hud)) << "not loaded";
}

TEST_F(FormTest, DuringAGuideTheDimmerRisesAboveTheDialogs)
{
    EXPECT_EQ(showForm(FormId::Dimmer)->zOrder(), 300);
    world().keyCondition->initKeyConditions(20);
    world().keyCondition->show();
    // The first dimmer is still open at 300; the check is on the new one, opened after the guide
    // began.
    EXPECT_EQ(showForm(FormId::Dimmer)->zOrder(), 500);
}

TEST_F(FormTest, ASliderAndItsListFollowEachOther)
{
    frmBase& form = *shownForm(FormId::MainMenu);
    const auto slider = makeRef<ui::Slider>();
    const auto view = makeRef<ui::ScrollView>();
    view->setContentSize({100, 200});
    slider->setPercent(40);
    // The inner size has not been enlarged yet, so there is no scroll range to turn into a
    // percentage and the slider must stay at 40.
    form.updateSliderByScrollView(*view, *slider);
    EXPECT_EQ(slider->percent(), 40) << "nothing to scroll";

    view->setInnerSize({100, 500});
    // With 200 of 500 visible, y runs from 200 - 500 = -300 to 0. Sliders at 0 and 8 both give
    // -300, and 95 already gives 0. The way back is not an exact inverse: 50 gives -146, which
    // comes back as 46.
    const struct {
        int percent, y, percentBack;
    } cases[] = {{0, -300, 8}, {8, -300, 8}, {50, -146, 46}, {95, 0, 90}};
    for (const auto& each : cases) {
        slider->setPercent(each.percent);
        form.updateScrollViewBySlider(*slider, *view);
        EXPECT_EQ(view->innerPosition().y, each.y);
        form.updateSliderByScrollView(*view, *slider);
        EXPECT_EQ(slider->percent(), each.percentBack);
    }
}

TEST_F(FormTest, ACellShowsOnlyWhatItWasLastFilledWith)
{
    const RefPtr<ui::Widget> cell = makeRef<ui::Button>();
    for (const char* name : {"BTN_ICON", "IMG_SWORD", "IMG_NECKLACE", "IMG_STONE", "IMG_RING", "IMG_CLOTH"})
        addNamed<ui::Button>(*cell, name);
    const ui::Widget* name = addNamed<ui::Label>(*cell, "LBL_ITEMS_NAME");
    const ui::Widget* count = addNamed<ui::Label>(*cell, "ATL_ITEMS_COUNT");
    const ui::Widget* icon = cell->find("BTN_ICON");
    // Taken before the first filling, so that a child added for an animated icon can be told from
    // the named parts.
    const std::size_t widgetCount = cell->children().size();

    Weapon* sword = Weapon::create();
    sword->name = "长剑"_gbk;
    sword->color = 4;
    sword->animatedIcon = 1;
    frmBase::displayEquipMent(sword, *cell);
    // Filling twice must replace the animated icon of the first time: one extra child is expected,
    // not two.
    frmBase::displayEquipMent(sword, *cell);
    EXPECT_EQ(cell->children().size(), widgetCount + 1);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(cell->find("IMG_SWORD")->isVisible());
    EXPECT_EQ(name->color(), (Color{255, 0, 0}));
    EXPECT_EQ(cell->picture(), "icon/rank/4.png");

    GoodsBase* potion = GoodsBase::create();
    potion->name = "药水"_gbk;
    potion->classId = 2;
    potion->setCount(7);
    // The same cell now takes a plain item: the extra child, the sword picture and the red name
    // must all go.
    frmBase::displayGoodsBase(*potion, *cell);
    EXPECT_EQ(cell->children().size(), widgetCount);
    EXPECT_TRUE(icon->isVisible() && count->isVisible() && !cell->find("IMG_SWORD")->isVisible());
    EXPECT_EQ(icon->picture(), "icon/goods/2.png");
    EXPECT_EQ(count->text(), "7");
    EXPECT_EQ(name->color(), (Color{255, 255, 255}));

    // Null empties the cell: icon and count are hidden and the frame becomes number 100. The label
    // keeps its old text.
    frmBase::displayEquipMent(nullptr, *cell);
    EXPECT_FALSE(icon->isVisible() || count->isVisible());
    EXPECT_EQ(cell->picture(), "icon/rank/100.png");
    EXPECT_EQ(name->text(), "药水");
}

TEST_F(FormTest, TheTitleShowsItsButtonsAfterTheIntroAndAsksBeforeQuitting)
{
    EXPECT_FALSE(drawn("BTN_MIAN_CONTINUE"));
    EXPECT_FALSE(drawn("BTN_EXIT_GAME"));
    finishIntro();
    tap("BTN_EXIT_GAME");
    settle();
    EXPECT_TRUE(shows("是否退出游戏？"));
    tap("BTN_NO");
    EXPECT_TRUE(host().isRunning());

    tap("BTN_EXIT_GAME");
    settle();
    tap("BTN_YES");
    EXPECT_EQ(host().bridge().exitCode(), 1001);
    EXPECT_TRUE(platform::Director::shared().hasEnded());
}

TEST_F(FormTest, TheLoadingScreenStartsFromZeroAndLeavesNoParticles)
{
    // The second run begins with loadCounter still at 42 from the first, so a zero there shows
    // that opening the form resets it.
    for (int run = 0; run < 2; ++run) {
        frmBase* loading = showForm(FormId::Loading);
        const ui::Widget* holder = loading->find("IMG_Particle");
        EXPECT_EQ(loading->find("ATL_LOADING_PROGRESS")->text(), "0");
        world().loadCounter = 42;
        host().step(2);
        EXPECT_EQ(loading->find("ATL_LOADING_PROGRESS")->text(), "42");
        EXPECT_EQ(holder->children().size(), 1u);
        closeForm(loading);
        // The holder is read after its form has closed, so the layout's widgets have to outlive
        // the closing.
        EXPECT_TRUE(holder->children().empty());
    }
}

} // namespace
} // namespace game
