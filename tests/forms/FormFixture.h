#pragma once

#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Inspect.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace game {

/// The game at its title screen, with taps that take no time and do not care what they hit.
class FormFixture : public GameTest {
protected:
    platform::HeadlessHost& host() { return driver().host(); }

    /// Lets a dialog's opening or closing animation end.
    void settle() { host().step(kTicksPerSecond / 2); }

    void finishIntro()
    {
        ASSERT_TRUE(tickUntil([] { return drawn("BTN_MIAN_CONTINUE") != nullptr; }));
        closeForm(FormId::Welfare);
        host().step(kTicksPerSecond);
    }

    static ui::Widget* drawn(std::string_view name)
    {
        return ui::topmostDrawnWidget(*platform::Director::shared().scene(), name);
    }

    static void tapAt(Point place)
    {
        platform::Director::shared().touches().touchDown(0, place);
        platform::Director::shared().touches().touchUp(0, place);
    }

    static void tap(std::string_view name)
    {
        ASSERT_TRUE(drawn(name)) << name;
        tapAt(drawn(name)->worldCenter());
    }
};

} // namespace game
