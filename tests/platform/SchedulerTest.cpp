/*
 * Checks timers and actions by stepping the director through frames of known length and comparing
 * counts, positions or a trace of letters. Time passes only in run, so each expected number
 * follows from frames times seconds, 40 default frames making a second. Several tests change the
 * scene from inside a callback, where the order of events within the frame matters.
 */
#include "platform/base/Lifetime.h"
#include "platform/scene/Actions.h"
#include "tests/platform/SceneFixture.h"

namespace platform {
namespace {

using namespace actions;
using SchedulerTest = SceneFixture;
using ActionTest = SceneFixture;

TEST_F(SchedulerTest, TicksAtTheSameRateWhateverTheFrameRate)
{
    const struct {
        float frameSeconds, timeScale;
        // At 60 frames a second, 600 frames are 10 seconds, or 400 ticks of 0.025. The long first
        // case shows that rounding errors do not add up to a lost tick. In the last, a frame spans
        // four intervals but gives one tick, so a timer fires at most once a frame.
        int frames, ticks;
    } cases[] = {{0.025f, 1, 100'000, 100'000}, {1 / 60.f, 1, 600, 400}, {0.025f, 0.5f, 80, 40}, {0.1f, 1, 10, 10}};
    for (const auto& c : cases) {
        int ticks = 0;
        Timer timer;
        timer.start(0.025f, [&](float) { ++ticks; });
        director.scheduler().setTimeScale(c.timeScale);
        run(c.frames, c.frameSeconds);
        EXPECT_EQ(ticks, c.ticks) << c.frameSeconds << " at scale " << c.timeScale;
    }
}

TEST_F(SchedulerTest, WaitsForItsFirstDelayAndDoesNotRaceAfterAStallOrAPause)
{
    int calls = 0;
    attach()->schedule(
        "repeat", 0.05f, [&](float) { ++calls; }, 2);
    // 79 frames are 1.975 seconds, just short of the delay of 2. The next three reach 2.05, with
    // calls at 2.0 and 2.05.
    run(79);
    EXPECT_EQ(calls, 0);
    run(3);
    EXPECT_EQ(calls, 2);
    // A stall of ten seconds gives one call and leaves no debt: the four frames after it give the
    // usual two, which makes 5.
    run(1, 10);
    run(4);
    EXPECT_EQ(calls, 5);
    director.pause();
    run(10);
    director.resume();
    // One frame is half an interval, so a call here would mean that the paused frames had been
    // counted.
    run(1);
    EXPECT_EQ(calls, 5);
}

TEST_F(SchedulerTest, CallbacksComeAndGoDuringAFrame)
{
    std::string trace;
    Node* form = attach();
    Node* button = Node::create();
    form->addChild(button);
    Node* victim = attach();
    Node* late = attach();
    // The callback removes its own node's parent and then still reads its captured text, so the
    // closure must outlive the removal. The text is long enough to lie on the heap in the usual
    // libraries, where a use after its release would be noticed.
    button->schedule("close", kEveryFrame, [&, text = std::string(40, 'c')](float) {
        form->removeFromParent();
        victim->removeFromParent();
        late->schedule("tick", kEveryFrame, [&](float) { trace += 'x'; });
        // The same key replaces the first timer, so no x appears. The new one starts with the next
        // frame, hence "cll" after three frames, and the victim is silenced within the same frame.
        late->schedule("tick", kEveryFrame, [&](float) { trace += 'l'; });
        trace += form->children().size() == 1 ? text.back() : '?';
    });
    victim->schedule("tick", kEveryFrame, [&](float) { trace += 'v'; });
    run(3);
    EXPECT_EQ(trace, "cll");
}

TEST_F(SchedulerTest, AResetEndsTimersAndRestoresTheClock)
{
    Timer timer;
    timer.start(kEveryFrame, [](float) { ADD_FAILURE(); });
    director.scheduler().setTimeScale(0.5f);
    Director::reset();
    run(1);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(director.scheduler().timeScale(), 1);
}

TEST_F(ActionTest, SurviveDetachingWithoutCleanupAndCountFromTheirStart)
{
    const auto aura = makeRef<Node>();
    aura->runAction(fadeOut(1));
    run(5);
    // A node outside the running scene keeps its action, but no time passes for it.
    EXPECT_EQ(aura->runningActionCount(), 1);
    EXPECT_EQ(aura->opacity(), 255);

    Node* root = attach();
    root->addChild(aura);
    root->schedule("paint", kFrameSeconds, [&](float) {
        // Passing false keeps the actions, so the fade goes on although its node leaves and
        // returns in each frame. After 20 frames it is half done: 127 of 255.
        root->removeAllChildren(false);
        root->addChild(aura);
    });
    run(20);
    EXPECT_EQ(aura->opacity(), 127);
    run(20);
    EXPECT_EQ(aura->opacity(), 0);
    EXPECT_EQ(aura->runningActionCount(), 0);

    aura->runAction(fadeIn(1));
    root->removeFromParent();
    EXPECT_EQ(aura->runningActionCount(), 0);
}

TEST_F(ActionTest, GroupsPassOnTheTimeLeftOver)
{
    Node* node = attach();
    int laps = 0;
    // A lap lasts 2 seconds: the group takes as long as its longest part, and the call takes none.
    // The moves run together and add up, so at 0.5 seconds the node is at (5, 4).
    node->runAction(repeatForever(sequence({spawn({moveBy(1, {10, 0}), moveBy(0.5f, {0, 4}), fadeTo(0.5f, 55)}),
                                            moveTo(1, {0, 0}), call([&] { ++laps; })})));
    run(1, 0.5f);
    EXPECT_EQ(node->position(), Point(5, 4));
    EXPECT_EQ(node->opacity(), 55);
    run(1, 1);
    EXPECT_EQ(node->position(), Point(5, 2));
    // The time is now 6.25 seconds, so three laps have ended and the fourth is 0.25 seconds old.
    // The remainder is carried through the steps, not dropped at the end of each action.
    run(1, 4.75f);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(node->position(), Point(2.5f, 2));

    int calls = 0;
    // An action without duration is repeated once a frame; repeating it while time is left would
    // never end.
    node->runAction(repeatForever(call([&] { ++calls; })));
    run(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, ACallbackMayRestartOrRemoveItsNode)
{
    Node* node = attach();
    const auto never = [] { return call([] { ADD_FAILURE(); }); };
    const auto leave = [&] { node->removeFromParent(); };
    const auto restart = [&] {
        node->stopAllActions();
        node->runAction(repeatForever(spawn({call(leave), never()})));
    };
    // The Lifetime is a temporary that ends with this statement, so the guarded function is no
    // longer called when the action runs.
    node->runAction(call(Lifetime().guard([] { ADD_FAILURE(); })));
    // restart stops the sequence it is called from, and the third action with it, so neither
    // never() may run. The action it starts removes the node in its first half, which must silence
    // the second half as well.
    node->runAction(sequence({delay(0), call(restart), never()}));
    node->runAction(never());
    run(3);
    EXPECT_TRUE(director.scene()->children().empty());
}

TEST_F(ActionTest, ADurationOfZeroEndsASubclassAtItsNextStepWithItsStopHook)
{
    struct Shake : IntervalAction {
        // So long a duration that two frames make no visible progress and each gives a small u.
        Shake() : IntervalAction(32767) {}
        void update(float progress) override { trace += progress == 1 ? 'U' : 'u'; }
        void stop() override { trace += target() ? 's' : '?'; }
        std::string trace;
    };
    Node* node = attach();
    const auto ended = makeRef<Shake>();
    const auto dropped = makeRef<Shake>();
    node->runAction(ended);
    node->runAction(dropped);
    run(2);
    // With no duration left the next step reports progress 1 and then calls stop, while the target
    // is still set. The action that is dropped by stopAction gets neither, so its trace stays
    // "uu".
    ended->setDuration(0);
    node->stopAction(dropped);
    run(2);
    EXPECT_EQ(ended->trace, "uuUs");
    EXPECT_EQ(dropped->trace, "uu");
    EXPECT_EQ(node->runningActionCount(), 0);
}

} // namespace
} // namespace platform
