/*
 * Plays a small armature from a JSON definition and checks the events it reports and the vertices
 * it draws. The fixture writes the definition to a temporary folder, registers it and puts one
 * armature into the scene, whose listener gathers events as text. Tests start a movement, run a
 * number of frames and compare that text, or call drawn() for the geometry. The easing of single
 * curves is tested apart, without a scene.
 */
#include "platform/armature/Armature.h"

#include "SceneFixture.h"
#include "platform/armature/ArmatureData.h"
#include "platform/armature/ArmatureRegistry.h"
#include "platform/backend/TemporaryFolder.h"

#include <fstream>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Looping = Armature::Looping;

// The hand hangs on the arm, 20 to its right. In swing the arm turns to 90 degrees and fades to
// 0.4 while the hand loses its green; blink has a track for the hand alone.
constexpr std::string_view kFile = R"({"name": "Test", "texture": ")" ZORAD_ASSET_DIR R"(/armatures/Arrow/Arrow.png",
  "images": [{"name": "a.png", "rect": [0, 0, 10, 4], "origin": [0, -2]},
             {"name": "b.png", "rect": [0, 0, 6, 6], "origin": [-3, -3]}],
  "bones": [{"name": "arm"}, {"name": "hand", "parent": 0, "additive": true}],
  "movements": [
    {"name": "swing", "length": 0.1, "tracks": [
      {"bone": 0, "rotation": [[0, 0], [0.1, 90]], "opacity": [[0, 1], [0.1, 0.4]]},
      {"bone": 1, "x": [[0, 20]], "green": [[0, 0]], "image": [[0, 0]]}]},
    {"name": "blink", "length": 0.05, "loop": true, "tracks": [{"bone": 1, "image": [[0, 0]]}]}]})";

class ArmatureTest : public SceneFixture {
protected:
    ArmatureTest()
    {
        registry.addFile(put("test.json", kFile));
        armature = Armature::create("Test");
        director.scene()->addChild(armature);
        armature->setMovementListener([this](Armature&, MovementEvent event, const std::string& name) {
            // The event's number picks the letter: S for start, C for complete, L for a loop
            // completed. This relies on the order of the enumerators.
            events += fmt::format("{}:{} ", "SCL"[static_cast<int>(event)], name);
        });
    }
    // The registry is shared by the whole program, so what a test registers would otherwise remain
    // for the next one.
    ~ArmatureTest() override { registry.purge(); }

    // The texture's path is absolute, so the file itself must be named without a folder.
    std::string put(const std::string& name, std::string_view text)
    {
        files::setAssetFolder(folder.path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before addFile() reads it.
        std::ofstream(folder.path() + "/" + name) << text;
        return name;
    }

    // Returns a reference into the shared list, which the next call clears and refills; copy a
    // vertex to keep it.
    const std::vector<Vertex>& drawn()
    {
        list.clear();
        armature->visit(list, {});
        return list.vertices();
    }

    TemporaryFolder folder;
    ArmatureRegistry& registry = ArmatureRegistry::shared();
    Armature* armature = nullptr;
    std::string events;
};

TEST_F(ArmatureTest, ReportsStartAndEndOnTime)
{
    // Three and four frames bracket the end of swing. Forever makes swing loop although its file
    // does not ask for it, and Once ends blink although its file says loop.
    const struct {
        int movement;
        Looping looping;
        int frames;
        const char* events;
    } cases[] = {{0, Looping::AsAuthored, 3, "S:swing "},
                 {0, Looping::AsAuthored, 4, "S:swing C:swing "},
                 {0, Looping::Forever, 8, "S:swing L:swing L:swing "},
                 {1, Looping::AsAuthored, 5, "S:blink L:blink L:blink "},
                 {1, Looping::Once, 9, "S:blink C:blink "}};
    for (const auto& test : cases) {
        events.clear();
        armature->playWithIndex(test.movement, test.looping);
        run(test.frames);
        EXPECT_EQ(events, test.events);
    }
}

TEST_F(ArmatureTest, PausesHurriesStopsAndGoesOnWhenAttachedAgain)
{
    armature->play("blink");
    // Paused before any frame has run, so not even the start is reported until resume().
    armature->pause();
    run(9);
    EXPECT_EQ(events, "");
    armature->resume();
    armature->setSpeed(2);
    armature->removeFromParent();
    director.scene()->addChild(armature);
    // At double speed one frame brings both the start and the first loop. Pausing and attaching
    // again have not lost the movement, and after stop() nothing more comes.
    run(1);
    armature->stop();
    run(9);
    EXPECT_EQ(events, "S:blink L:blink ");
}

TEST_F(ArmatureTest, AListenerMayReplaceItselfPlayOnAndRemoveTheArmature)
{
    const auto second = [this](Armature& it, MovementEvent event, const std::string& name) {
        if (event == MovementEvent::LoopComplete) {
            it.removeFromParent();
            events += name;
        }
    };
    armature->setMovementListener(
        [this, second, mark = std::string(40, '.')](Armature& it, MovementEvent event, auto&) {
            if (event != MovementEvent::Complete)
                return;
            it.setMovementListener(second);
            it.play("blink");
            // Reads the capture after this listener has been replaced. The armature must therefore
            // keep a running listener alive until it returns.
            events += mark.back();
        });
    armature->play("swing");
    run(20);
    // The dot comes from the end of swing, the name from blink's first loop. The armature is then
    // out of the scene and reports no more.
    EXPECT_EQ(events, ".blink");
    EXPECT_TRUE(director.scene()->children().empty());
}

TEST_F(ArmatureTest, BonesInheritPlaceAndShadeAndOutlastTheirFile)
{
    // The registry forgets the definition, but the living armature still holds its data and goes
    // on drawing and playing.
    registry.removeFile("test.json");
    EXPECT_EQ(registry.find("Test"), nullptr);
    EXPECT_EQ(drawn().at(0).position, Point(20, -2));
    armature->play("swing");
    run(9);
    const Vertex tip = drawn().at(1);
    // The second corner of a.png is (10, -2), which the hand's x of 20 moves to (30, -2). The
    // arm's clockwise quarter turn takes it to (-2, -30).
    EXPECT_NEAR(tip.position.x, -2, 0.01);
    EXPECT_NEAR(tip.position.y, -30, 0.01);
    // The arm's opacity reaches the hand: 0.4 of 255 is 102, multiplied into the colours as well.
    // Green is 0 from the hand's own track.
    EXPECT_THAT(tip.color, ElementsAre(102, 0, 102, 102));
    EXPECT_EQ(list.commands().at(0).blend, Blend::Additive);
    armature->play("blink");
    EXPECT_TRUE(drawn().empty()) << "the hand's parent has no track";
}

TEST_F(ArmatureTest, AReplacedImageStaysThroughMovementsAndBelongsToOneArmature)
{
    EXPECT_TRUE(armature->setBoneImage("hand", "b.png"));
    EXPECT_FALSE(armature->setBoneImage("hand", "c.png"));
    EXPECT_FALSE(armature->setBoneImage("foot", "a.png"));
    armature->play("swing");
    // The image track of swing names a.png, yet b.png is still drawn: its origin (-3, -3) plus the
    // hand's x of 20 gives (17, -3).
    EXPECT_EQ(drawn().at(0).position, Point(17, -3));
    EXPECT_EQ(Armature::create("Test")->boneImage("hand"), "");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("c.png"), HasSubstr("foot")));
}

TEST_F(ArmatureTest, WhatIsMissingIsLoggedAndKeepsNobodyWaiting)
{
    armature->playWithIndex(7, Looping::Forever);
    run(3);
    // The missing movement is reported as started and completed at once, even with Forever, so
    // code that waits for the end goes on.
    EXPECT_EQ(events, "S: C: ");
    EXPECT_EQ(Armature::create("Nothing")->movementCount(), 0);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no movement 7"), HasSubstr("Nothing")));

    // Cut-off JSON, a bone that is its own parent, a movement without its fields, a track for a
    // bone that does not exist, and an image index with no images.
    for (const char* broken : {"{", R"({"name": "X", "bones": [{"parent": 0}]})", R"({"name": "X", "movements": [{}]})",
                               R"({"name": "X", "movements": [{"length": 1, "tracks": [{"bone": 0}]}]})",
                               R"({"name": "X", "bones": [{}],
                                   "movements": [{"length": 1, "tracks": [{"bone": 0, "image": [[0, 0]]}]}]})"})
        EXPECT_FALSE(registry.addFile(put("broken.json", broken))) << broken;
}

TEST(CurveTest, EveryEaseJoinsItsKeys)
{
    using enum KeyEase;
    for (const auto& [ease, halfway] : {std::pair{Linear, 15.0},
                                        {In, 12.5},
                                        {Out, 17.5},
                                        {InOut, 15.0},
                                        {Back, 20.875},
                                        {Bounce, 20.0},
                                        {Hold, 10.0}}) {
        // The ease belongs to the key it leads to. Time 2 is halfway: In gives 10 + 10 × 0.25 =
        // 12.5, while Back has already passed 20.
        const Curve curve{{{1, 10}, {3, 20, ease}}};
        // Before the first key its value holds, not the second argument.
        EXPECT_EQ(curve.at(0, 0), 10);
        EXPECT_NEAR(curve.at(1.001f, 0), 10, 0.05);
        EXPECT_NEAR(curve.at(2, 0), halfway, 0.001);
        // Just before the last key an ease must have nearly arrived, so that nothing jumps there.
        // Hold is the exception and leaps at the key itself.
        EXPECT_NEAR(curve.at(2.999f, 0), ease == Hold ? 10 : 20, 0.05);
        EXPECT_EQ(curve.at(3, 0), 20);
    }
}

} // namespace
} // namespace platform
