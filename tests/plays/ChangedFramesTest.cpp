#include "core/ids/GuideStep.h"
#include "core/input/HRocker.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/backend/Renderer.h"
#include "platform/scene/DrawList.h"
#include "tests/plays/ClickPlay.h"

#include <algorithm>

namespace game {
namespace {

using namespace platform;

constexpr int kThumb = 1;
constexpr Point kRightPush{HRocker::kRestPoint.x + 40, HRocker::kRestPoint.y};
/// The window's usual scale, at which the pictures are filtered.
constexpr float kScale = 1.5f;

/// When the processor draws, the window's frames are drawn only where they changed; they must still come out as
/// whole frames do.
class ChangedFramesTest : public ClickPlay {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        std::string error;
        m_renderer = Renderer::createOffscreen(error);
        ASSERT_TRUE(m_renderer) << error;
    }

    /// Plays `frames` ticks, comparing each frame drawn by its changes with the frame drawn whole.
    void compareFrames(std::string_view what, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            ASSERT_NO_FATAL_FAILURE(tick());
            DrawList list;
            Director::shared().render(list);
            // Drawn by its changes first, so that the whole frame has not mended or uploaded its pictures for it.
            const Image changed = m_renderer->captureChanges(list, kScale);
            const Image whole = m_renderer->capture(list, kScale);
            ASSERT_EQ(changed.pixels.size(), whole.pixels.size());
            std::size_t differing = 0;
            for (std::size_t i = 0; i < whole.pixels.size(); ++i)
                differing += changed.pixels[i] != whole.pixels[i];
            ASSERT_EQ(differing, 0U) << what << ", frame " << frame;
        }
    }

    std::unique_ptr<Renderer> m_renderer;
};

TEST_F(ChangedFramesTest, TownFramesDrawnByTheirChangesAreWholeFrames)
{
    ASSERT_NO_FATAL_FAILURE(openHeroSelection());
    compareFrames("the hero list", kTicksPerSecond / 2);
    press("BTN_HERO0");
    click("BTN_ENTERGAME");
    // The load, the town's first frames as its buttons fly in, and standing there.
    compareFrames("entering the town", 8 * kTicksPerSecond);
    ASSERT_TRUE(driver().down(kThumb, HRocker::kRestPoint));
    ASSERT_TRUE(driver().move(kThumb, kRightPush));
    compareFrames("walking", kTicksPerSecond);
    ASSERT_TRUE(driver().up(kThumb));
    compareFrames("stopping", kTicksPerSecond / 2);
    // A guide's shade, an inverted mask whose hole closes in, with the hand and the hint after it.
    frmPromptTips::mInstance->addATeachingGuide(GuideStep::OpenHeroMenu);
    compareFrames("a guide", 2 * kTicksPerSecond);
    DrawList guided;
    Director::shared().render(guided);
    EXPECT_TRUE(std::ranges::any_of(guided.commands(), [](const DrawList::Command& command) {
        return command.op == DrawList::Op::BeginInverseMasked;
    }));
    frmPromptTips::mInstance->cleanATeachingGuide(GuideStep::OpenHeroMenu);
    compareFrames("the guide gone", kTicksPerSecond / 4);
    click("BTN_PAUSE");
    compareFrames("pausing", kTicksPerSecond);
}

} // namespace
} // namespace game
