#include "AnimationFixture.h"
#include "core/graphics/AniManager.h"
#include "core/graphics/SingleAnimation.h"

namespace game {
namespace {

using Mode = SingleAnimation::Mode;

class OneShotTest : public AnimationFixture {
protected:
    ~OneShotTest() override { AniManager::purgeAniManager(); }

    AniManager& pool = AniManager::sharedAniManager();
};

TEST_F(OneShotTest, FreesItsSlotWhenItEnds)
{
    load({{.modules = {{.keys = {{2}}}}}}, 0, 1);
    SingleAnimation* manual = pool.get();
    SingleAnimation* effect = pool.get();
    SingleAnimation* missing = pool.get();
    for (int i = 3; i < AniManager::kPoolSize; ++i)
        ASSERT_NE(pool.get(), nullptr);
    manual->init(1, Mode::Manual, nullptr);
    effect->init(1, Mode::Effect, nullptr);
    effect->mirrored = true;
    node->addChild(effect);

    pool.logic();
    pool.logic();
    EXPECT_EQ(pool.get(), nullptr);
    pool.logic();
    EXPECT_EQ(pool.get(), effect);
    EXPECT_FALSE(effect->parent() || effect->mirrored);
    EXPECT_EQ(manual->playState(), PlayState{});

    missing->init(-1, Mode::Digit, nullptr);
    pool.logic();
    EXPECT_EQ(pool.get(), missing);
    pool.Clean();
    EXPECT_EQ(pool.get(), manual);
}

} // namespace
} // namespace game
