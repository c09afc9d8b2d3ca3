/*
 * Feeds small binary files to the animation loader and checks what comes out: parsed fields, poses
 * between keys, the order of played actions and the quads drawn. Tests describe actions and
 * modules as plain values, and the fixture turns them into an animation. A tick fills the shared
 * poses, and painting turns those into vertices in the draw list. Loaded animations stay in a
 * static cache until release, while textures, atlas maps and equipment belong to each node.
 */
#include "AnimationFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FrameAnimationTest = AnimationFixture;

constexpr std::int16_t kCentred = ModulePose::kCentred;

TEST_F(FrameAnimationTest, ReadsTheCombatFields)
{
    // The first module has keys on ticks 0, 1 and 2 and the second has none, so the reader must
    // cope with an empty key list.
    const auto animation = load({{.modules = {{.keys = {{0}, {1}, {2}}}, {.keys = {}}}, .wait = 3, .sound = 80}});
    const AnimationAction& action = animation->actions.at(0);
    EXPECT_EQ(action.box(0), (AnimationBox{-1, -2, 3, 4, 5}));
    EXPECT_EQ(action.box(AnimationAction::kBodyBox), AnimationBox{});
    EXPECT_THAT((Ints{action.wait, action.hitIdPlusOne, action.forwardStep, action.attackerFreeze, action.sound,
                      action.screenEffect, action.keyFrameKind(), action.keyFrameMiddle(), action.keyFrameHigh()}),
                ElementsAre(3, 6, 7, 8, 80, 9, 2, 34, 12));
    EXPECT_EQ(animation->getPlayerTime(0), 3);
    // The action keeps the raw 80, while the animation's own list holds 77 for the same sound.
    EXPECT_THAT(animation->soundIds, ElementsAre(77));
    EXPECT_EQ(animation->getBlockBox(0), (AnimationBox{410, 250, 40, 20}));
    EXPECT_EQ(animation->getBlockBox(2), AnimationBox{});
}

TEST_F(FrameAnimationTest, SharesCachedAnimationsAndGivesEachNodeTheirTextures)
{
    const auto first = load({{}}, 0, 3);
    const auto other = makeRef<YQBatchNode>();
    // A cache hit returns the same object, but this second node has no textures yet, so the load
    // must still provide them.
    EXPECT_EQ(ZAnimation::loadAnimation(*other, 3).get(), first.get());
    EXPECT_NE(other->getTextureAtlas(1, kImage), nullptr);
    const auto uncached = load({{}});
    // An id equal to the cache's length is past its last slot, so this load must not return the
    // earlier object. Holding that object in a variable keeps its address from being reused, which
    // would spoil the comparison. The same goes for the one held across release below.
    EXPECT_NE(ZAnimation::loadAnimation(*other, kCacheLength).get(), uncached.get());
    // A negative id gives nothing and reports no failure, as the empty failure text at the end
    // confirms.
    EXPECT_FALSE(ZAnimation::loadAnimation(*other, -1));
    ZAnimation::release();
    EXPECT_NE(ZAnimation::loadAnimation(*other, 3).get(), first.get());
    EXPECT_EQ(takeFailure(), "");
}

TEST_F(FrameAnimationTest, EveryShortFileFailsByName)
{
    const std::string whole = animationFile({{.modules = {{.transforms = {90}}}}});
    // Tries each proper prefix, from the empty file to one byte short, so a cut lands inside every
    // field, the transforms included.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        put("animations/1.bin", whole.substr(0, length));
        EXPECT_FALSE(ZAnimation::loadAnimation(*node, 1)) << length;
        EXPECT_THAT(takeFailure(), HasSubstr("animations/1.bin"));
    }
    // Here the animation file is whole and the image is absent, so the failure has to name the
    // image instead.
    load({{.modules = {{.image = 99}}}});
    EXPECT_THAT(takeFailure(), HasSubstr("resource/99.png"));
}

TEST_F(FrameAnimationTest, InterpolatesInWholeSteps)
{
    // A key lists its tick, then x, y, their steps and further values. The difference is divided
    // by the stretch first and then multiplied, cutting toward zero: 10 over 6 ticks is 1 a tick,
    // so tick 3 gives 3 and tick 6 gives 6, not 10. A step is added per tick, so x is 3 + 3 x 1 =
    // 6 at tick 3, and with a step the last tick lands exactly on 10. Two keys on one tick must
    // not divide by zero; the later wins.
    const struct {
        const char* what;
        std::vector<Ints> keys;
        int tick;
        ModulePose expected;
    } cases[] = {
        {"divides first", {{0}, {6, 10, -13}}, 3, {.x = 3, .y = -6}},
        {"falls short of the key", {{0}, {6, 10}}, 6, {.x = 6}},
        {"takes the later anchor", {{0}, {4, 0, 0, 0, 0, 8, 12, 40, 80, 5, 7}}, 1, {0, 0, 0, 0, 2, 3, 10, 20, 5, 7}},
        {"adds the steps", {{0}, {6, 10, 10, 1, 2}}, 3, {.x = 6, .y = 9}},
        {"arrives with a step", {{0}, {6, 10, 10, 1}}, 6, {.x = 10, .y = 6}},
        {"second stretch", {{0}, {2, 10}, {4, 30}}, 3, {.x = 20}},
        {"keys on one tick", {{0, 1}, {0, 9}}, 0, {.x = 9}},
        {"one key", {{2, 5, 0, 0, 0, 0, 0, 0, 0, 3, 3}}, 9, {.x = 5, .anchorX = kCentred, .anchorY = kCentred}},
        {"past the last key", {{0}, {2, 10}}, 3, {.x = 42}},
        {"no key", {}, 0, {.x = 42}},
    };
    for (const auto& test : cases) {
        // The 42 shows whether a pose was written: it survives past the last key and without keys.
        // The spare second pose must go, since one module leaves one pose.
        poses = {{.x = 42}, {}};
        load({{.modules = {{.keys = test.keys}}}})->setTimeNode(0, test.tick, poses);
        EXPECT_THAT(poses, ElementsAre(test.expected)) << test.what;
    }
}

TEST_F(FrameAnimationTest, PlaysRoundOrToAndFro)
{
    const auto actionsPlayed = [&](const std::vector<ActionSource>& actions, int endMode) {
        const auto animation = load(actions, endMode);
        PlayState state;
        std::string trace;
        for (int tick = 0; tick < 12; ++tick) {
            animation->updateAnimation(state, poses);
            // Digits stand for forward play and letters for backward, so action 2 appears as '2'
            // or 'c'.
            trace += static_cast<char>((state.reverse ? 'a' : '0') + state.action);
        }
        return trace;
    };
    const ActionSource slow{.modules = {{.keys = {{0}, {1}}}}, .wait = 3};
    EXPECT_EQ(actionsPlayed({{}, {}, {}}, 0), "120120120120");
    // Forward, an action without keys lasts one update; backward it lasts two, hence "ccbbaa". The
    // trace begins with 1 because it is written after the first update has already left action 0.
    EXPECT_EQ(actionsPlayed({{}, {}, {}}, 1), "12ccbbaa012c");
    // The slow action holds for four updates. The first round shows three zeros, since the fourth
    // update already moves on to action 1.
    EXPECT_EQ(actionsPlayed({slow, {}}, 0), "000100001000");
    EXPECT_EQ(actionsPlayed({slow}, 1), "000aaaa0000a");
}

TEST_F(FrameAnimationTest, PlacesModules)
{
    // Cases that use this list it twice, because a module with a single key has its anchor
    // replaced by the centred one.
    const Ints anchored{0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 5};
    const Ints stretched{0, 0, 0, 0, 0, 40, -10};
    // Mirroring reflects x about 100, so 110 to 150 becomes 90 to 50; the pose's 3 is added
    // afterwards, giving 93 and 53. Scaling grows about the centre: 40 + 40 wide and 20 - 10 high
    // around (130, 220) gives 90 to 170 and 215 to 225. A transform of 60 and a pose of 30 add up
    // to a quarter turn clockwise.
    const struct {
        const char* what;
        ModuleSource module;
        bool mirrored;
        Ints bottomLeft, topRight;
    } cases[] = {
        {"plain", {}, false, {110, 210}, {150, 230}},
        {"moved", {.keys = {{0, 3, 4}}}, false, {113, 214}, {153, 234}},
        {"mirrored, but not its pose", {.keys = {{0, 3, 4}}}, true, {93, 214}, {53, 234}},
        {"flipped", {{1362}}, false, {150, 210}, {110, 230}},
        {"flipped and mirrored", {{1362}}, true, {50, 210}, {90, 230}},
        {"upside down", {{1361}}, false, {110, 230}, {150, 210}},
        {"turned", {{60}, {{0, 0, 0, 0, 0, 0, 0, 30}}}, false, {120, 240}, {140, 200}},
        {"turned and mirrored", {{90}}, true, {80, 240}, {60, 200}},
        {"scaled", {.keys = {stretched}}, false, {90, 215}, {170, 225}},
        {"mirrored is not scaled", {.keys = {stretched}}, true, {90, 210}, {50, 230}},
        {"anchored", {{0}, {anchored, anchored}}, false, {110, 230}, {150, 250}},
        {"an anchor needs a transform", {{}, {anchored, anchored}}, false, {100, 225}, {140, 245}},
    };
    for (const auto& test : cases) {
        paint({test.module}, test.mirrored);
        // Two opposite corners are enough to tell a flip from a turn, because they keep their
        // order within the quad.
        EXPECT_EQ(corner(0, 0), test.bottomLeft) << test.what;
        EXPECT_EQ(corner(0, 2), test.topRight) << test.what;
    }
}

TEST_F(FrameAnimationTest, TintsAndFadesInOneBatchAndSkipsMissingFrames)
{
    const auto faded = [](int fade) { return ModuleSource{.keys = {{0, 0, 0, 0, 0, 0, 0, 0, fade}}}; };
    node->tint = {255, 0, 51};
    paint({faded(100), {.part = 9}, faded(-100), {.part = 9}, faded(300)});
    // Two of the five modules have no frame and draw nothing. The assertion stops the test before
    // the vertex lookups below, which step by four per quad.
    ASSERT_EQ(quadCount(), 3);
    EXPECT_EQ(list.commands().size(), 1u);
    // Colours are multiplied by alpha: 51 x 100 / 255 = 20. A negative fade ends fully opaque and
    // 300 ends fully transparent.
    EXPECT_THAT(list.vertices()[0].color, ElementsAre(100, 0, 20, 100));
    EXPECT_THAT(list.vertices()[4].color, ElementsAre(255, 0, 51, 255));
    EXPECT_THAT(list.vertices()[8].color, ElementsAre(0, 0, 0, 0));
    // Two modules ask for the same absent frame, yet it is reported once.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("p_7_9.png")));
}

TEST_F(FrameAnimationTest, OnlyTheFirstAtlasListMapsParts)
{
    putAtlas("a", 20, {1}, 100);
    putAtlas("b", 20, {2}, 200);
    putAtlas("c", 21, {3}, 300);
    // After the two atlas names, each name is followed by a count and its parts. The second atlas
    // lists part 1 as well, but the first keeps it, as the width of 100 shows.
    put("resource/20.bin",
        RawFile().i32({2}).string("a").string("b").string("a").i32({1, 1}).string("b").i32({2, 1, 2}).bytes);
    put("resource/21.bin", RawFile().i32({1}).string("c").string("c").i32({1, 3}).bytes);
    ZAnimation::loadATexture(*node, 20);
    ZAnimation::loadATexture(*node, 21);
    EXPECT_EQ(node->getTextureAtlas(1, 20)->size().width, 100);
    EXPECT_EQ(node->getTextureAtlas(2, 20)->size().width, 200);
    EXPECT_EQ(node->getTextureAtlas(3, 21), nullptr);
    // The node already has a list from 20, so 21 maps nothing until the node is cleaned, which
    // also drops the parts of 20.
    node->Clean();
    ZAnimation::loadATexture(*node, 21);
    EXPECT_EQ(node->getTextureAtlas(3, 21)->size().width, 300);
    EXPECT_EQ(node->getTextureAtlas(1, 20), nullptr);
}

TEST_F(FrameAnimationTest, EquipmentSwapsParts)
{
    // Set 24 turns part 1 into 2 or 3, set 6 turns 2 into 3, and a second set 24 is ignored.
    put("equipinfo/0.bin", RawFile().i32({3, 24, 1, 1, 2, 2, 3, 6, 1, 2, 1, 3, 24, 1, 1, 1, 9}).bytes);
    ZAnimation::loadEquipInfo(*node, 0);
    // The steps run on one node, so each result depends on those before it. A row of 3 is out of
    // range and an unknown set changes nothing. Set 6 does nothing while part 1 is shown, and when
    // set 24 later brings in part 2 it stays 2, so the earlier choice is not applied again. Set -1
    // returns to part 1.
    const struct {
        int equipId, row, shownPart;
    } steps[] = {{24, 2, 3}, {24, 0, 1}, {24, 3, 1}, {99, 1, 1}, {24, 1, 2}, {6, 1, 3}, {6, 0, 2},
                 {6, 0, 1},  {24, 1, 2}, {24, 2, 3}, {24, 0, 3}, {-1, 0, 1}, {6, 1, 1}, {24, 1, 2}};
    for (const auto& step : steps) {
        node->changeEquip(step.equipId, step.row);
        paint({{}});
        EXPECT_FLOAT_EQ(list.vertices().at(0).uv.x * 64, step.shownPart) << "step " << &step - steps;
    }
}

TEST_F(FrameAnimationTest, InterfaceAnimationsDrawAndAdvanceTheirNestedOnes)
{
    load({{}, {}}, 0, 1);
    // Has the same id as the animation above but a single action, so the count below proves that
    // the interface flag picks the other file.
    put("ui/1.bin", animationFile({{}}, 0, true));
    const auto frame = ZAnimation::loadAnimation(*node, 1, true);
    ASSERT_EQ(frame->actionCount(), 1);
    std::array<NestedSlot, 3> slots{{{.module = 0}, {.module = 0, .toggled = true}, {}}};
    frame->reset({}, poses);
    frame->paint_ui({*node, list, {}}, 100, 200, 0, poses, slots);
    ASSERT_EQ(quadCount(), 2);
    // The nested animation starts from the centre of its parent's module, (130, 220), and adds its
    // own offset of 10 and 10.
    EXPECT_THAT(corner(1, 0), ElementsAre(140, 230));
    EXPECT_EQ(slots[0].state.action, 1);
    EXPECT_EQ(slots[1].state.action, NestedSlot::kNotStarted);
}

TEST_F(FrameAnimationTest, ReadsTheIndex)
{
    XAction& index = XAction::sharedXAction();
    // Two rows, the first empty and the second holding 5 and 6. Both an empty row and a row past
    // the end answer -1.
    put("XAction.bin", RawFile().i32({2, 0, 2, 5, 6}).bytes);
    ASSERT_TRUE(index.loadDefaultLib());
    EXPECT_THAT((Ints{index.animationId(1, 1), index.animationId(0, 0), index.animationId(2, 0)}),
                ElementsAre(6, -1, -1));
    // Claims about a thousand million entries and supplies none, so the loader must report the
    // file as broken.
    put("XAction.bin", RawFile().i32({1, 1 << 30}).bytes);
    EXPECT_FALSE(index.loadDefaultLib());
    EXPECT_THAT(takeFailure(), HasSubstr("XAction.bin"));
}

} // namespace
} // namespace game
