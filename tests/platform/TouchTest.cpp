/*
 * Checks in which order the touch dispatcher asks its handlers, who keeps a finger after claiming
 * it, and what happens when handlers come, go or die during a dispatch. Touchers append short
 * marks to one shared trace, such as "tv1 " for t being asked about finger 1, and the tests
 * compare that trace as a whole.
 */
#include "tests/platform/SceneFixture.h"

namespace platform {
namespace {

/// Claims the touches left of `reach`, and writes its name and each event.
struct Toucher : Layer {
    Toucher(std::string& trace, char name) : trace(trace), name(name) {}
    bool touchBegan(const Touch& touch) override
    {
        note('v', touch);
        return touch.location.x < reach;
    }
    void touchMoved(const Touch& touch) override { note('>', touch); }
    void touchEnded(const Touch& touch) override { note('^', touch); }
    void onBackKey() override { trace += name; }
    void note(char event, const Touch& touch)
    {
        // The hook runs before the mark is written, so a toucher that removes itself there must
        // live until this call returns.
        hook();
        trace += fmt::format("{}{}{} ", name, event, touch.id);
    }

    std::string& trace;
    char name;
    float reach = 100;
    std::function<void()> hook = [] {};
};

struct TouchTest : SceneFixture {
    Toucher* add(char name, TouchMode mode, int priority = 0)
    {
        auto* toucher = attach<Toucher>(trace, name);
        toucher->setTouchMode(mode, priority);
        toucher->setTouchEnabled(true);
        return toucher;
    }
    std::string taken() { return std::exchange(trace, {}); }

    std::string trace;
    TouchDispatcher& touches = director.touches();
};

// At x = 500 nobody claims, so everyone is asked. Lower priorities come first, but s waits despite
// its -2000. Child t precedes its parent e, yet its order of 99 counts only inside e and does not
// lift it above l.
TEST_F(TouchTest, AsksByPriorityThenFromTheTopOfThePictureAndStandardHandlersLast)
{
    add('s', TouchMode::Standard, -2000);
    add('j', TouchMode::Targeted);
    add('g', TouchMode::Swallowing, -1000);
    add('h', TouchMode::Swallowing, kWidgetTouchPriority)->setZOrder(1);
    Toucher* earlier = add('e', TouchMode::Swallowing, kWidgetTouchPriority);
    add('l', TouchMode::Swallowing, kWidgetTouchPriority);
    earlier->addChild(add('t', TouchMode::Swallowing, kWidgetTouchPriority), 99);
    add('f', TouchMode::Targeted, kTextFieldTouchPriority);
    touches.touchDown(0, {500, 0});
    EXPECT_EQ(taken(), "gv0 fv0 hv0 lv0 tv0 ev0 jv0 sv0 ");
}

// Finger 1 is claimed by t, which lets it pass, and by w, which hides it from s. Finger 2 is
// refused by both and goes to s, which keeps it although its reach of 0 makes it answer false.
TEST_F(TouchTest, EachFingerStaysWithThoseWhoClaimedIt)
{
    add('s', TouchMode::Standard)->reach = 0;
    add('w', TouchMode::Swallowing);
    add('t', TouchMode::Targeted, -1);
    touches.touchDown(1, {50, 0});
    touches.touchDown(2, {500, 0});
    EXPECT_EQ(taken(), "tv1 wv1 tv2 wv2 sv2 ");
    touches.touchMove(1, {500, 0});
    touches.touchMove(2, {50, 0});
    touches.touchUp(1, {500, 0});
    EXPECT_EQ(taken(), "t>1 w>1 s>2 t^1 w^1 ");
    touches.cancelAll();
    touches.touchUp(2, {});
    // Cancelling arrives as an end, and the later release of the same finger finds nobody.
    EXPECT_EQ(taken(), "s^2 ");
}

// The victim is no longer asked once removed, and n, added in mid-dispatch, is not asked yet. The
// closer swallows the touch, so s sees nothing, and being gone it gets no release.
TEST_F(TouchTest, HandlersComeAndGoDuringADispatch)
{
    add('s', TouchMode::Standard);
    Toucher* victim = add('v', TouchMode::Swallowing, 2);
    Toucher* closer = add('c', TouchMode::Swallowing, 3);
    Toucher* opener = add('o', TouchMode::Targeted, 1);
    opener->reach = 0;
    opener->hook = [&] {
        victim->removeFromParent();
        add('n', TouchMode::Swallowing, 2);
    };
    closer->hook = [&] { closer->removeFromParent(); };
    run(1);
    touches.touchDown(0, {});
    run(1);
    touches.touchUp(0, {});
    EXPECT_EQ(taken(), "ov0 cv0 ");
}

TEST_F(TouchTest, AHandlerThatNeverUnregistersIsNotReachedAfterItsDeath)
{
    RefPtr<Toucher> loose = makeRef<Toucher>(trace, 'x');
    touches.add(*loose, TouchMode::Swallowing);
    touches.touchDown(0, {});
    touches.touchDown(1, {});
    // Registering again changes the mode but keeps both claims. The first cancel destroys the
    // toucher, so finger 1 brings no second mark.
    touches.add(*loose, TouchMode::Targeted);
    loose->hook = [&] { loose.reset(); };
    touches.cancelAll();
    touches.touchDown(0, {});
    EXPECT_EQ(taken(), "xv0 xv1 x^0 ");
}

TEST_F(TouchTest, TheBackKeyReachesTheLayersInTheScene)
{
    attach()->addChild(makeRef<Toucher>(trace, 'a'));
    attach<Toucher>(trace, 'b')->removeFromParent();
    director.pressBackKey();
    EXPECT_EQ(taken(), "a");
}

} // namespace
} // namespace platform
