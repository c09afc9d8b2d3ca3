/*
 * Steps two kinds of notice by hand and checks their timing in ticks. Speeches are run to their
 * end and recorded as pages with durations, while the pick-up notice is compared at chosen ticks
 * for place and opacity. Both are moved by their logic call alone.
 */
#include "core/notices/ConveniceDialog.h"
#include "core/notices/DropGoods.h"
#include "core/tables/RewardManager.h"
#include "platform/ui/Widget.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::string chinese(int characters)
{
    std::string text;
    for (int i = 0; i < characters; ++i)
        text += "暮";
    return text;
}

/// Each page of a speech, with the ticks for which it stays.
std::vector<std::pair<std::string, int>> pagesOf(const std::string& speech, int milliseconds)
{
    ConveniceData row;
    row.speech = GbkText::fromUtf8(speech);
    row.displayMilliseconds = milliseconds;
    const auto dialog = makeRef<ConveniceDialog>(row);
    dialog->init();

    std::vector<std::pair<std::string, int>> pages{{dialog->pageText.utf8(), 0}};
    // The bound of 1000 ticks ends the loop for a dialog that does not finish. A tick is counted
    // before the flag is read, so the call that turns the page still belongs to the old one.
    for (int tick = 0; tick < 1000 && !dialog->finished; ++tick) {
        dialog->logic();
        ++pages.back().second;
        if (std::exchange(dialog->pageChanged, false))
            pages.emplace_back(dialog->pageText.utf8(), 0);
    }
    return pages;
}

TEST(Speech, OnlyTheFirstPageTakesItsTimeFromTheTable)
{
    // A tick is 25 milliseconds, so 1010 gives 40 whole ticks; later pages stay for 100. A speech
    // that fills its page exactly is followed by an empty one, and a negative time falls back to
    // 100 ticks.
    EXPECT_THAT(pagesOf(chinese(60), 1010),
                ElementsAre(Pair(chinese(28), 40), Pair(chinese(28), 100), Pair(chinese(4), 100)));
    EXPECT_THAT(pagesOf(chinese(28), 50), ElementsAre(Pair(chinese(28), 2), Pair("", 100)));
    EXPECT_THAT(pagesOf("短", -25), ElementsAre(Pair("短", 100)));
}

TEST(Speech, NoPageSplitsACharacter)
{
    // A page holds 56 bytes of GBK, or 28 characters of two bytes. After the one-byte mark, 27
    // characters make 55 bytes and the next would straddle the limit, so it moves on whole: 58 =
    // 27 + 28 + 3.
    EXPECT_THAT(pagesOf("!" + chinese(58), 25),
                ElementsAre(Pair("!" + chinese(27), 1), Pair(chinese(28), 100), Pair(chinese(3), 100)));
}

void tick(DropGoods& notice, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        notice.logic();
}

TEST(PickUpNotice, SlidesInHoldsAndFades)
{
    const auto notice = makeRef<DropGoods>();
    notice->setWTNode(makeRef<ui::Widget>());
    tick(*notice, 9);
    EXPECT_EQ(notice->x, -25);
    tick(*notice, 80);
    EXPECT_EQ(notice->x, 0);
    EXPECT_EQ(notice->widget->opacity(), 255);
    tick(*notice, 1);
    // The fade starts at 70 percent of 255, cut to 178, and loses 7 points of percentage a tick,
    // which leaves 17 on the tenth step.
    EXPECT_EQ(notice->widget->opacity(), 178);
    tick(*notice, 9);
    EXPECT_EQ(notice->widget->opacity(), 17);
    EXPECT_FALSE(notice->done);
    tick(*notice, 1);
    EXPECT_TRUE(notice->done);
}

TEST(PickUpNotice, RisesOneRowForEachNewerOneEvenWhileStillRising)
{
    const auto notice = makeRef<DropGoods>();
    notice->setMove(true);
    tick(*notice, 3);
    EXPECT_EQ(notice->y, 12);
    notice->setMove(true);
    tick(*notice, 30);
    // Three ticks gave 12, so it rises 4 a tick. The second call came 16 short of the first row's
    // 28 and still adds a full row: 2 x 28 = 56.
    EXPECT_EQ(notice->y, 56);
}

} // namespace
} // namespace game
