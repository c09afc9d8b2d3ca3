/*
 * Feeds key, text and focus events to the desktop input and checks which touches reach the scene.
 * Keys act through the on-screen controls, so a test reads either the joystick's offset or the
 * host's log of began, ended and cancelled lines. Some effects show up after input.update(), which
 * tests call where the game would run a frame.
 */
#include "desktop/Input.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/backend/Window.h"
#include "tests/support/Controls.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using Kind = WindowEvent::Kind;
using testing::ElementsAre;

class DesktopInputTest : public testing::Test {
protected:
    DesktopInputTest()
    {
        auto application = std::make_unique<support::Controls>();
        // The raw pointer is taken before the move, because the host owns the controls from
        // launch() on.
        controls = application.get();
        host.launch(std::move(application));
        // Drops what launching logged, so the tests can compare the whole log.
        host.clearLog();
    }

    void press(const char* key) { input.handle({.kind = Kind::KeyDown, .text = key}); }
    void release(const char* key) { input.handle({.kind = Kind::KeyUp, .text = key}); }
    Point stick() const { return controls->stick->offset; }

    HeadlessHost host;
    support::Controls* controls;
    desktop::Input input;
};

TEST_F(DesktopInputTest, DirectionKeysSteerTheJoystick)
{
    // A purely vertical push leaves x at 1 or -1, on the side steered last. Among opposite keys
    // the latest wins, and letting go of D hands the stick back to Left, which is still held.
    press("W");
    EXPECT_EQ(stick(), Point(1, 50));
    press("Left");
    EXPECT_EQ(stick(), Point(-50, 50));
    press("D");
    EXPECT_EQ(stick(), Point(50, 50));
    release("D");
    release("Left");
    EXPECT_EQ(stick(), Point(-1, 50));
    release("W");
    input.update();
    EXPECT_EQ(stick(), Point());
}

TEST_F(DesktopInputTest, AHeldKeyTakesTheJoystickAgainWithoutTappingAnythingElse)
{
    struct Gate : Layer {
        // Refuses the first touch, so the stick gets it, and claims the second, which it swallows.
        bool touchBegan(const Touch&) override { return ++taps > 1; }
        int taps = 0;
    };
    auto* gate = makeParked<Gate>();
    gate->setTouchMode(TouchMode::Swallowing, -1000);
    gate->setTouchEnabled(true);
    Director::shared().scene()->addChild(gate);

    press("D");
    // Resets the stick under a held key. The next update must push it again without a new touch
    // passing the gate, so taps stays at 1.
    controls->stick->center = controls->stick->offset = {};
    input.update();
    EXPECT_EQ(stick(), Point(50, 0));
    EXPECT_EQ(gate->taps, 1);

    // This key does bring a new touch. The gate takes it, so the stick stays centred.
    press("S");
    input.update();
    EXPECT_EQ(stick(), Point());
    EXPECT_EQ(gate->taps, 2);
}

TEST_F(DesktopInputTest, KeysFollowTheirButtonsAndWorkSideBySide)
{
    controls->hud->find("Button_ATK")->setPosition(600, 200);
    press("A");
    press("J");
    press("Space");
    // J and Space hold the same button: it begins once and ends when the second of them is let go.
    release("J");
    EXPECT_THAT(host.logLines(), ElementsAre("Button_ATK began"));
    release("Space");
    EXPECT_THAT(host.logLines(), ElementsAre("Button_ATK began", "Button_ATK ended"));
    EXPECT_EQ(stick(), Point(-50, 0));
}

TEST_F(DesktopInputTest, KeysPressNeitherHiddenButtonsNorWhatCoversThem)
{
    controls->hud->find("BTN_PAUSE")->setEnabled(false);
    // Added buttons log their touches too, so a key that tapped one of them would break the empty
    // log.
    controls->addButton("BTN_BUY", {700, 60});
    controls->addButton("BTN_SELL", {130, 100});
    for (const char* key : {"Escape", "J", "D", "K"}) {
        press(key);
        input.update();
        release(key);
    }
    EXPECT_THAT(host.logLines(), ElementsAre());
}

TEST_F(DesktopInputTest, ThePauseKeyResumesOnceItsButtonIsOutOfReach)
{
    controls->addButton("BTN_BACKGROUND", {400, 100});
    for (const bool paused : {false, true}) {
        // BTN_BACKGROUND is present in both rounds, so the first round also shows that an enabled
        // pause button goes first.
        controls->hud->find("BTN_PAUSE")->setEnabled(!paused);
        press("Escape");
        release("Escape");
    }
    EXPECT_THAT(host.logLines(),
                ElementsAre("BTN_PAUSE began", "BTN_PAUSE ended", "BTN_BACKGROUND began", "BTN_BACKGROUND ended"));
}

TEST_F(DesktopInputTest, TheTalkKeyReadsOnInEitherKindOfStoryBox)
{
    ui::Widget* storyBox = controls->addButton("BTN_DIALOG_CONTINUE", {400, 100});
    controls->addButton("BTN_BG", {400, 300});
    for (const bool speakerShown : {true, false}) {
        // E goes to BTN_DIALOG_CONTINUE while that is enabled and to BTN_BG otherwise.
        storyBox->setEnabled(speakerShown);
        press("E");
        release("E");
    }
    EXPECT_THAT(host.logLines(),
                ElementsAre("BTN_DIALOG_CONTINUE began", "BTN_DIALOG_CONTINUE ended", "BTN_BG began", "BTN_BG ended"));
}

TEST_F(DesktopInputTest, LosingTheFocusEndsEveryTouchWithoutAClick)
{
    press("D");
    press("Escape");
    input.handle({Kind::FocusLost});
    input.update();
    EXPECT_EQ(stick(), Point());
    // No release came before this second press. It begins a new touch because losing the focus
    // also forgot the held keys.
    press("Escape");
    EXPECT_THAT(host.logLines(), ElementsAre("BTN_PAUSE began", "BTN_PAUSE cancelled", "BTN_PAUSE began"));
}

TEST_F(DesktopInputTest, WhileAFieldIsEditedKeysOnlyType)
{
    controls->field->attachKeyboard();
    press("J");
    // The text arrives as an event of its own; the J key before it neither types nor attacks.
    // Backspace then removes the whole last character, not one of its bytes, and Escape leaves the
    // field instead of pausing.
    input.handle({.kind = Kind::Text, .text = "j勇者"});
    press("Backspace");
    press("Escape");
    release("Escape");
    EXPECT_THAT(host.logLines(), ElementsAre("typed <j勇者>", "typed <j勇>"));
    EXPECT_FALSE(controls->field->hasKeyboard());
}

} // namespace
} // namespace platform
