/*
 * Checks the widgets: which one a touch reaches, how a press ends, how lists scroll, what gets
 * drawn, and how layout animations run. The fixture places widgets in a touch group on the scene,
 * sends fingers through the director's dispatcher and collects the handlers' calls in `events`.
 * What is drawn is measured from the vertices of a rendered frame. Time passes only through run(),
 * so animations and flings are counted in frames.
 */
#include "platform/base/Files.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Ui.h"
#include "tests/platform/SceneFixture.h"

namespace platform::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WidgetTest : public SceneFixture {
protected:
    WidgetTest() { files::setAssetFolder(ZORAD_ASSET_DIR); }
    // Animations are shared by the whole process, so they are purged lest one test's animations
    // reach the next.
    ~WidgetTest() override { Animations::purge(); }

    /// A widget that notes its touches in `events`.
    template <class T = Button>
    T* add(Widget* parent, const std::string& name, const Rect& place)
    {
        T* widget = makeParked<T>();
        widget->setName(name);
        widget->setContentSize(place.size());
        // A position places the anchor, not the corner, so the anchor's share of the size is
        // added: a 100 x 100 widget at 100, 100 with a centred anchor is put at 150, 150.
        widget->setPosition(place.origin() +
                            Point(place.width * widget->anchor().x, place.height * widget->anchor().y));
        widget->onTouch([this](Widget& touched, TouchPhase phase) {
            // Indexed by the phase, so the names must stay in the order of the TouchPhase values.
            constexpr const char* kPhases[] = {" began", " moved", " ended", " cancelled"};
            events.push_back(touched.name() + kPhases[static_cast<int>(phase)]);
        });
        parent->addWidget(widget);
        return widget;
    }

    /// A list of ten rows, 50 high, of which the top four show.
    ScrollView* addList()
    {
        auto* view = add<ScrollView>(group, "list", {0, 100, 200, 200});
        // The view spans 100 to 300 on screen and the inner container starts at -300, so row i has
        // its lower edge at 250 - 50 * i: row3 covers 100 to 150, and row4 lies just below the
        // view.
        view->setInnerSize({200, 500});
        for (int i = 0; i < 10; ++i)
            add(view, "row" + std::to_string(i), {0, 450 - 50 * i, 200, 50})->setFill({});
        return view;
    }

    /// The name of the widget that a tap reaches.
    std::string tap(Point at)
    {
        touches.touchDown(0, at);
        touches.touchUp(0, at);
        const auto seen = takeEvents();
        // Only the last event counts. If that is not an end, the whole text comes back, such as "a
        // cancelled", so a failed comparison shows what happened instead.
        return seen.empty() ? "" : seen.back().substr(0, seen.back().find(" ended"));
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    Rect drawnBounds()
    {
        director.render(list);
        Point low(1e9, 1e9);
        Point high(-1e9, -1e9);
        for (const Vertex& vertex : list.vertices()) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        // Without vertices the bounds would still be the huge starting values, hence the empty
        // rectangle.
        return list.vertices().empty() ? Rect() : Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }

    TouchGroup* group = attach<TouchGroup>();
    TouchDispatcher& touches = director.touches();
    std::vector<std::string> events;
};

// Disabled or hidden, the parent takes its child out of drawing and touch alike. Untouchable, it
// lets touches through itself but not through the child. Not bright, it still takes touches. The
// child counts from the parent's centre at 150, 150, so it covers 140 to 160.
TEST_F(WidgetTest, TheFourStatesDecideWhatIsDrawnAndTouched)
{
    add(group, "under", {0, 0, 800, 480});
    const struct {
        void (Widget::*turnOff)(bool);
        std::string parentSpot, childSpot;
        bool isDrawn;
    } cases[] = {{&Widget::setEnabled, "under", "under", false},
                 {&Widget::setVisible, "under", "under", false},
                 {&Widget::setTouchable, "under", "child", true},
                 {&Widget::setBright, "parent", "child", true}};
    Widget* parent = add(group, "parent", {100, 100, 100, 100});
    add(parent, "child", {-10, -10, 20, 20})->setFill({});
    for (const auto& each : cases) {
        (parent->*each.turnOff)(false);
        EXPECT_EQ(tap({110, 110}), each.parentSpot);
        EXPECT_EQ(tap({150, 150}), each.childSpot);
        EXPECT_EQ(drawnBounds(), each.isDrawn ? Rect(140, 140, 20, 20) : Rect());
        EXPECT_EQ(topmostDrawnWidget(*director.scene(), "child") != nullptr, each.isDrawn);
        (parent->*each.turnOff)(true);
    }
    // Half the size around the same centre leaves the parent 125 to 175, so 110 now misses it
    // while 130 hits it.
    parent->setScale(0.5f);
    EXPECT_EQ(tap({110, 110}), "under");
    parent->onTouch({});
    EXPECT_EQ(tap({130, 130}), "") << "swallowed without a handler";
}

// Finger 3 lands on a widget that finger 1 already holds: it brings no event, and its release does
// not end the press. Finger 1 is let go outside, which cancels. Finger 2 is let go over its
// widget, but the group has stopped taking touches by then, so that cancels too.
TEST_F(WidgetTest, OnlyAReleaseOnALiveWidgetEndsATouch)
{
    Widget* a = add(group, "a", {0, 0, 100, 100});
    add(group, "b", {200, 0, 100, 100});
    touches.touchDown(1, {50, 50});
    touches.touchDown(2, {250, 50});
    touches.touchDown(3, {60, 60});
    touches.touchUp(3, {60, 60});
    EXPECT_TRUE(a->isPressed());
    touches.touchMove(1, {150, 50});
    EXPECT_FALSE(a->isPressed());
    touches.touchUp(1, {150, 50});
    group->setTouchEnabled(false);
    touches.touchUp(2, {250, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("a began", "b began", "a moved", "a cancelled", "b cancelled"));
    EXPECT_EQ(tap({50, 50}), "");

    group->setTouchEnabled(true);
    touches.touchDown(1, {50, 50});
    a->setEnabled(false);
    touches.touchUp(1, {50, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("a began", "a cancelled"));
}

/// Swallows every touch while it is shut, as an input gate above the widgets does.
struct Gate : Layer {
    Gate()
    {
        // One below the widgets' priority, so the gate is asked before any touch group.
        setTouchMode(TouchMode::Swallowing, kWidgetTouchPriority - 1);
        setTouchEnabled(true);
    }
    bool touchBegan(const Touch&) override { return shut; }
    // Must agree with touchBegan: this one answers a question about a point without a touch being
    // sent.
    bool wouldClaim(Point) override { return shut; }
    bool shut = false;
};

TEST_F(WidgetTest, AReleaseTapsOnlyWhereNothingThatCameUpSinceThePressCoversTheWidget)
{
    add(group, "a", {0, 0, 100, 100});
    // Attached after the group that holds "a", so the form lies above it and its widgets can cover
    // "a".
    auto* gate = attach<Gate>();
    // A form opened after the press, drawn above this one.
    auto* form = attach<TouchGroup>();
    // Keeps the cover reachable after a case has removed it from its form.
    RefPtr<Widget> cover;
    // Each case presses at 50, 50, changes something, then releases. A cover 50 wide hides a
    // release at 25 but not one at 75, and counts only if it is touchable, shown and still there
    // at the release.
    const auto open = [&](TouchGroup* holder, const Rect& place) { cover = add(holder, "cover", place); };
    const struct {
        std::string what;
        std::function<void()> meanwhile;
        Point release;
        std::string end;
    } cases[] = {
        {"a form's widget over it",
         [&] {
             open(form, {0, 0, 50, 100});
         },
         {25, 50},
         "a cancelled"},
        {"beside that widget",
         [&] {
             open(form, {0, 0, 50, 100});
         },
         {75, 50},
         "a ended"},
        {"a new widget of its own form",
         [&] {
             open(group, {0, 0, 100, 100});
         },
         {50, 50},
         "a cancelled"},
        {"an untouchable picture",
         [&] {
             open(form, {0, 0, 100, 100});
             cover->setTouchable(false);
         },
         {50, 50},
         "a ended"},
        {"a form that closed again",
         [&] {
             open(form, {0, 0, 100, 100});
             cover->removeFromParent();
         },
         {50, 50},
         "a ended"},
        {"a hidden form",
         [&] {
             open(form, {0, 0, 100, 100});
             form->setVisible(false);
         },
         {50, 50},
         "a ended"},
        {"its form no longer taking touches", [&] { group->setTouchEnabled(false); }, {50, 50}, "a cancelled"},
        {"the gate shut", [&] { gate->shut = true; }, {50, 50}, "a cancelled"},
    };
    for (const auto& each : cases) {
        touches.touchDown(1, {50, 50});
        each.meanwhile();
        touches.touchUp(1, each.release);
        EXPECT_THAT(takeEvents(), ElementsAre("a began", each.end)) << each.what;
        // Undoes whatever the case changed, so that the next one starts with only "a" in place.
        // Cases that opened no cover leave the pointer null.
        if (cover)
            std::exchange(cover, nullptr)->removeFromParent();
        form->setVisible(true);
        group->setTouchEnabled(true);
        gate->shut = false;
    }

    // What the widget's own press brings up over it does not count, what comes up after that does.
    Widget* b = add(group, "b", {200, 0, 100, 100});
    // This handler replaces the one from add(), so a began and a cancelled press are both noted as
    // "b other".
    b->onTouch([&](Widget&, TouchPhase phase) {
        events.emplace_back(phase == TouchPhase::Ended ? "b ended" : "b other");
        if (phase == TouchPhase::Began)
            open(form, {200, 0, 100, 100});
    });
    for (const bool gateShuts : {false, true}) {
        touches.touchDown(1, {250, 50});
        // The form would swallow a new press here, yet the release still ends the touch, because
        // b's own press opened that cover. The gate shuts only after the press, so it does cancel.
        EXPECT_EQ(touches.swallowerAt({250, 50}), static_cast<TouchHandler*>(form));
        gate->shut = gateShuts;
        touches.touchUp(1, {250, 50});
        EXPECT_THAT(takeEvents(), ElementsAre("b other", gateShuts ? "b other" : "b ended"));
        std::exchange(cover, nullptr)->removeFromParent();
        gate->shut = false;
    }
    // A group claims only where it has a widget to touch, so empty space has no swallower.
    EXPECT_EQ(touches.swallowerAt({600, 50}), nullptr);
}

// The release on "yes" tears down the form while another finger still holds "no". That finger's
// later release must bring no event, and "no" must not stay pressed.
TEST_F(WidgetTest, AHandlerMayCloseItsFormUnderAnotherFinger)
{
    // A reference of its own lets the test look at the widget after its form has gone.
    const RefPtr<Widget> no = add(group, "no", {200, 0, 100, 100});
    add(group, "yes", {0, 0, 100, 100})->onTouch([this](Widget& yes, TouchPhase phase) {
        if (phase != TouchPhase::Ended)
            return;
        group->clear();
        group->removeFromParent();
        // Drains the pool while the handler is still running, and the widget is read right after,
        // so the dispatch itself has to keep it alive.
        drainFramePool();
        events.push_back(yes.name());
    });
    run(1);
    touches.touchDown(1, {250, 50});
    touches.touchDown(2, {50, 50});
    touches.touchUp(2, {50, 50});
    touches.touchUp(1, {250, 50});
    EXPECT_THAT(events, ElementsAre("no began", "yes"));
    EXPECT_FALSE(no->isPressed());
}

TEST_F(WidgetTest, ASharedLayoutFollowsItsLatestHolder)
{
    const RefPtr<Widget> layout = add(group, "layout", {0, 0, 100, 100});
    auto* second = attach<TouchGroup>();
    // Adding the layout to a second group moves it, so the death of the first group must not take
    // its touch handler away.
    second->addWidget(layout);
    group->removeFromParent();
    run(1);
    EXPECT_EQ(tap({50, 50}), "layout");

    second->removeFromParent();
    run(1);
    EXPECT_EQ(layout->parent(), nullptr);
    // The layout outlives its form through the reference above, but its touch handler was dropped
    // with that form. Whoever shows it again has to set a new one.
    attach<TouchGroup>()->addWidget(layout);
    EXPECT_EQ(tap({50, 50}), "") << "the handler led to the dead form";
}

// A clone copies widgets, their tags, their numbers and the scroll position. Plain nodes hung on
// with addNode stay with the original, even when they share a widget's tag.
TEST_F(WidgetTest, ClonesAreDeepAndLeaveAddedNodesBehind)
{
    ScrollView* view = addList();
    Widget* row = view->find("row3");
    row->setTag(7);
    add<AtlasLabel>(row, "count", {})->setNumber(12);
    row->addNode(Node::create(), 0, 7);
    // An added node has its origin at the centre of the widget.
    EXPECT_EQ(row->nodeByTag(7)->toWorld({}), row->worldCenter());

    auto* copy = dynamic_cast<ScrollView*>(view->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->innerPosition(), Point(0, -300));
    // Kept in a variable, so that the iterator found below and the end it is compared with belong
    // to the same vector.
    const std::vector<Widget*> copiedWidgets = copy->widgets();
    const auto copiedRow = std::ranges::find(copiedWidgets, 7, &Widget::tag);
    ASSERT_NE(copiedRow, copiedWidgets.end());
    EXPECT_EQ((*copiedRow)->worldCenter(), row->worldCenter());
    EXPECT_EQ((*copiedRow)->nodeByTag(7), nullptr);
    // Changing the original afterwards shows that the label was copied and not shared.
    row->find("count")->setNumber(5);
    EXPECT_EQ(copy->find<AtlasLabel>("count")->text(), "12");

    row->removeAllNodes();
    // Removing the nodes spares the widgets: the label is the one child left.
    EXPECT_EQ(row->children().size(), 1u);
    EXPECT_THAT(errors, IsEmpty());
}

// A lookup that finds nothing logs the name and still returns a slider, which stays usable after a
// frame has passed. A widget of the wrong type is logged as well, with another message.
TEST_F(WidgetTest, AMissingWidgetIsNamedAndHarmless)
{
    add(group, "BTN_A", {});
    auto* missing = group->find<Slider>("SLD_GONE");
    group->find<Slider>("BTN_A");
    run(1);
    missing->setPercent(5);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("SLD_GONE"), HasSubstr("another kind")));
}

TEST_F(WidgetTest, TheInnerContainerFillsTheViewAndKeepsItsTop)
{
    ScrollView* view = addList();
    view->onScroll([] { ADD_FAILURE() << "code sends no event"; });
    // The list starts at its top: 200 of view less 500 of content gives -300.
    EXPECT_EQ(view->innerPosition(), Point(0, -300));
    view->setInnerPosition({0, -200});
    view->setInnerSize({200, 600});
    // Resizing holds the top edge still: it was at -200 + 500 = 300, so a height of 600 has to
    // start at -300.
    EXPECT_EQ(view->innerPosition(), Point(0, -300));
    view->setInnerSize({10, 10});
    // The content is never smaller than the view, so 10 x 10 grows to 200 x 200 and nothing is
    // left to scroll.
    EXPECT_EQ(view->innerSize(), Size(200, 200));
    EXPECT_EQ(view->innerPosition(), Point(0, 0));
}

TEST_F(WidgetTest, DraggingAListCancelsTheTapAndFlingsToItsEnd)
{
    ScrollView* view = addList();
    float reported = 0;
    view->onScroll([&] { reported = view->innerPosition().y; });
    EXPECT_EQ(tap({50, 125}), "row3");
    // Row4 would cover this point, but it lies below the view's edge at 100 and cannot be touched
    // there.
    EXPECT_EQ(tap({50, 75}), "") << "clipped";
    EXPECT_EQ(topmostDrawnWidget(*group, "row5"), nullptr);
    EXPECT_EQ(drawnBounds(), Rect(0, 50, 200, 250)) << "the rows in view, and the one that touches it";

    touches.touchDown(0, {50, 110});
    // The first step of 3 is small enough for the row to keep its press; the step to 150 turns the
    // touch into a scroll and cancels the tap.
    for (const int y : {113, 150, 190, 230}) {
        touches.touchMove(0, {50, y});
        run(1);
    }
    touches.touchUp(0, {50, 230});
    EXPECT_THAT(takeEvents(), ElementsAre("row3 began", "row3 moved", "row3 cancelled"));
    // The content has followed the finger all the way, the small first step included: -300 + (230
    // - 110) = -180.
    EXPECT_EQ(reported, -180);
    run(80);
    // The fling stops at 0, where the last row rests on the lower edge of the view.
    EXPECT_EQ(reported, 0);

    touches.touchDown(0, {50, 250});
    touches.touchMove(0, {50, 200});
    // The finger lies still for these frames, which uses up its speed before the release, so the
    // list stays at -50.
    run(20);
    touches.touchUp(0, {50, 200});
    run(20);
    EXPECT_EQ(reported, -50) << "a finger that rested does not fling";
}

// The slider spans 100 to 300, so a finger at 250 gives (300 - 250) / 200 = 25 percent. Moving
// sideways changes nothing and is not reported, and the 150 percent at y = 0 is held to 100.
// Setting the value from code sends no event.
TEST_F(WidgetTest, AnUprightSliderCountsFromTheTop)
{
    auto* slider = add<Slider>(group, "slider", {100, 100, 10, 200});
    std::vector<int> reported;
    slider->onChange([&] { reported.push_back(slider->percent()); });
    slider->setPercent(8);
    touches.touchDown(0, {105, 250});
    touches.touchMove(0, {300, 250});
    touches.touchMove(0, {300, 0});
    EXPECT_THAT(reported, ElementsAre(25, 100));
}

TEST_F(WidgetTest, BarsCropTheirPictureAndNumbersPickTheirCells)
{
    auto* bar = add<LoadingBar>(group, "bar", {100, 100, 400, 10});
    bar->setPicture("ui/bar_health.png");
    bar->setSlice({6, 0, 6, 0});
    bar->setPercent(25);
    EXPECT_EQ(drawnBounds(), Rect(100, 100, 100, 10));
    EXPECT_EQ(list.vertices()[1].position.x, 106) << "the end cap does not stretch";
    // Towards the left, the part that stays is at the right end: a quarter of 400 runs from 400 to
    // 500.
    bar->setDirection(LoadingBar::Direction::Left);
    EXPECT_EQ(drawnBounds(), Rect(400, 100, 100, 10));
    // A share below zero draws nothing, which also leaves the vertex list to the number tested
    // next.
    bar->setPercent(-3);
    EXPECT_EQ(drawnBounds(), Rect());

    auto* number = add<AtlasLabel>(group, "number", {100, 100, 0, 0});
    number->setDigits("ui/digits_white.png");
    // Cells follow the character codes from '0', so '?' is cell 15 of 17. Its second vertex,
    // number 9, is at the right edge, 16 / 17, which is also where the minus cell begins.
    number->setText("-8?");
    director.render(list);
    ASSERT_EQ(list.vertices().size(), 12u);
    EXPECT_EQ(list.vertices()[0].uv.x, 16 / 17.f) << "the minus sign follows the sixteen digits";
    EXPECT_EQ(list.vertices()[4].uv.x, 8 / 17.f);
    EXPECT_EQ(list.vertices()[9].uv.x, 16 / 17.f);
    EXPECT_EQ(list.texts().at(0).text, "-8?");
    EXPECT_THAT(errors, IsEmpty());
    // The plus sign has no cell, so the text is reported as an error.
    number->setText("8+");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot show \"8+\"")));
}

TEST_F(WidgetTest, AButtonSinksDimsAndFadesWithItsLayout)
{
    auto* button = add(group, "button", {100, 100, 120, 40});
    button->setPicture("ui/button_gold.png");
    touches.touchDown(0, {110, 110});
    // A pressed button is drawn 2 lower at the same size, and the release puts it back.
    EXPECT_EQ(drawnBounds(), Rect(100, 98, 120, 40));
    touches.touchUp(0, {110, 110});
    EXPECT_EQ(drawnBounds(), Rect(100, 100, 120, 40));
    const Texture* normal = list.commands().at(0).texture;

    button->setBright(false);
    director.render(list);
    // With no picture for the dull state, the normal one is drawn in a darker colour.
    EXPECT_LT(list.vertices().at(0).color[0], 200);
    button->setPictures("ui/button_gold.png", {}, "ui/button_grey.png");
    group->setOpacity(100);
    director.render(list);
    EXPECT_NE(list.commands().at(0).texture.get(), normal);
    // A grey picture of its own replaces the darkening, so only the group's opacity of 100 is
    // left. It scales all four channels, as the colours are premultiplied by alpha.
    EXPECT_THAT(list.vertices().at(0).color, ElementsAre(100, 100, 100, 100));
}

class UiAnimationTest : public WidgetTest {
protected:
    // The tracks of Wait name a widget that does not exist and keys that are no list. They are
    // passed over without an error, and the animation still lasts its 0.1 seconds.
    static constexpr const char* kLayout = R"({"root": {}, "animations": {
        "Move": {"duration": 0.1, "tracks": [{"widget": 0, "property": "x", "keys": [[0, 20], [0.1, 60]]}]},
        "Wait": {"duration": 0.1, "tracks": [{"widget": 9, "keys": [[0, 1]]}, {"widget": 0, "keys": 3}]},
        "Spin": {"duration": 0.1, "loop": true,
                 "tracks": [{"widget": 0, "property": "rotation", "keys": [[0, 0], [0.1, 360]]}]}}})";

    void play(const std::string& name)
    {
        // The end handler is tied to `owner`, so it is not called once that has been reset.
        animations.play("Form", name, *owner, [this, name] { events.push_back(name); });
    }

    Widget* root = parseLayout(kLayout, "Form");
    Animations& animations = Animations::shared();
    // Optional, so that a test can end the lifetime before the fixture goes.
    std::optional<Lifetime> owner{std::in_place};
};

TEST_F(UiAnimationTest, RunSideBySideUnattachedAndEndOnce)
{
    play("Move");
    animations.play("Form", "Spin");
    // The first key is applied by play() itself, before a frame has run.
    EXPECT_EQ(root->position().x, 20);
    run(3);
    // Playing again starts over and replaces the earlier end handler, which is why "Move" is noted
    // once.
    play("Move");
    run(3);
    // Four frames make 0.1 seconds, so three bring x to 20 + 40 * 0.75 = 50. Spin was not
    // restarted: six frames are one and a half turns, or 180 degrees.
    EXPECT_NEAR(root->position().x, 50, 0.01);
    EXPECT_NEAR(root->rotation(), 180, 0.1);
    EXPECT_THAT(events, IsEmpty());
    run(1);
    EXPECT_THAT(events, ElementsAre("Move"));
    run(20);
    EXPECT_EQ(root->position().x, 60);
    EXPECT_THAT(events, ElementsAre("Move"));
}

TEST_F(UiAnimationTest, NoEndAfterAStopOrForADeadOwner)
{
    // Both last equally long, so Move's end handler stops Wait in the very frame in which it would
    // end as well.
    animations.play("Form", "Move", *owner, [this] { animations.stop("Form", "Wait"); });
    play("Wait");
    run(10);
    play("Move");
    owner.reset();
    run(10);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(animations.isPlaying("Form", "Move"));
}

TEST_F(UiAnimationTest, MissingThingsAndWaitsForALoopAreErrors)
{
    play("Gone");
    // Even for an unknown animation the end comes in the next frame and not inside play(), so a
    // caller waiting for it is neither surprised nor left hanging.
    EXPECT_THAT(events, IsEmpty());
    run(1);
    EXPECT_THAT(events, ElementsAre("Gone"));
    EXPECT_EQ(readLayout("cui/Nothing.ExportJson"), nullptr);
    play("Spin");
    // Five turns go by without an end: a loop never reaches one, so waiting for it is logged,
    // though it keeps playing.
    run(20);
    EXPECT_THAT(events, ElementsAre("Gone"));
    EXPECT_TRUE(animations.isPlaying("Form", "Spin"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Gone"), HasSubstr("Nothing.ExportJson"), HasSubstr("Spin")));
}

} // namespace
} // namespace platform::ui
