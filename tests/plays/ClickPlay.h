#pragma once

#include "tests/forms/FormFixture.h"

namespace game {

/// Plays by clicks, from the title screen on.
class ClickPlay : public FormFixture {
protected:
    /// Clicks, and waits for what that opens or closes.
    void press(std::string_view widget)
    {
        click(widget);
        settle();
    }

    void openHeroSelection()
    {
        finishIntro();
        press("BTN_MIAN_CONTINUE");
        ASSERT_TRUE(shownForm(FormId::SelectHero));
    }

    void enterTown(int heroId = 0)
    {
        ASSERT_NO_FATAL_FAILURE(openHeroSelection());
        press(fmt::format("BTN_HERO{}", heroId));
        click("BTN_ENTERGAME");
        arriveIn(kTownLevel);
    }

    void arriveIn(int level)
    {
        awaitLevel(level);
        tick(2 * kTicksPerSecond);
    }

    static std::string textOf(std::string_view widget)
    {
        return drawn(widget) ? std::string(drawn(widget)->text()) : "(not drawn)";
    }
};

} // namespace game
