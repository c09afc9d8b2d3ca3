/*
 * Takes animations from a fixed pool, lets the pool tick them and checks when a slot becomes free
 * again and when action sounds are played. A slot counts as taken from the moment get returns it,
 * even before init, so filling the pool makes the next freed slot the only one get can return.
 */
#include "AnimationFixture.h"
#include "core/audio/MusicInfo.h"
#include "core/graphics/AniManager.h"
#include "core/graphics/SingleAnimation.h"
#include "platform/base/Services.h"
#include "platform/base/SilentAudioDevice.h"

namespace game {
namespace {

using Mode = SingleAnimation::Mode;

class OneShotTest : public AnimationFixture {
protected:
    OneShotTest() { platform::services().audio = &audio; }
    ~OneShotTest() override
    {
        // The shared objects go before the pointer to the device is cleared, and all of that
        // before the device itself, a member, is destroyed.
        AniManager::purgeAniManager();
        MusicInfo::pureMusicInfo();
        platform::Audio::purge();
        platform::services().audio = nullptr;
    }

    platform::SilentAudioDevice audio;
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
    // The single key lasts two ticks, so after two the effect still holds its slot; the third tick
    // ends it. Being freed also takes it off its parent and resets the mirroring, so the next user
    // gets a clean slot.
    pool.logic();
    EXPECT_EQ(pool.get(), nullptr);
    pool.logic();
    EXPECT_EQ(pool.get(), effect);
    EXPECT_FALSE(effect->parent() || effect->mirrored);
    EXPECT_EQ(manual->playState(), PlayState{});

    // An animation id of -1 has nothing to play, and the slot comes back on the next tick instead
    // of being lost to the pool.
    missing->init(-1, Mode::Digit, nullptr);
    pool.logic();
    EXPECT_EQ(pool.get(), missing);
    pool.Clean();
    EXPECT_EQ(pool.get(), manual);
}

TEST_F(OneShotTest, EachActionSoundsOnceAsItStarts)
{
    std::filesystem::create_directories(folder / "effect");
    put("effect/Buff.ogg", "sound");
    put("effect/Debuff.ogg", "sound");
    load({{.modules = {{.keys = {{2}}}}, .sound = 50}, {.modules = {{.keys = {{2}}}}, .sound = 51}}, 0, 1);
    const auto heard = [&] {
        return std::pair(audio.playCount("effect/Buff.ogg"), audio.playCount("effect/Debuff.ogg"));
    };
    SingleAnimation* effect = pool.get();
    effect->init(1, Mode::Effect, nullptr);
    pool.logic();
    pool.logic();
    EXPECT_EQ(heard(), std::pair(1, 0));
    // Two actions of two ticks each are over within these four further ticks, and repeated ticks
    // inside an action have not repeated its sound.
    for (int i = 0; i < 4; ++i)
        pool.logic();
    EXPECT_FALSE(effect->busy);
    EXPECT_EQ(heard(), std::pair(1, 1));
}

} // namespace
} // namespace game
