/*
 * Compiles small rigs with planRigs into a temporary folder and decodes the binary files that
 * result. A test writes its YAML with rig, calls compile, which must come before any read, and
 * then asks indexRow for a row's animation ids or actions for one decoded animation. Bytes walks a
 * file in order, and actions turns it into FileAction and FileModule records. The last tests look
 * at the errors of refused rigs, and at the mapping between states and columns without any rig.
 */
#include "actors/ActionMap.h"
#include "frame/Build.h"
#include "rigs/Preview.h"
#include "rigs/Rigs.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Ints = std::vector<int>;

// All three shapes reach beyond the 10 by 10 page. arm spans x 10 to 50 and y -54 to -46, so its
// centre is (30, -50); long is centred at (50, -50) and shade at (0, 0). The centres expected in
// the tests follow from these.
constexpr const char* kArt = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
  <g id="arm"><rect x="10" y="-54" width="40" height="8" fill="#ff0000"/></g>
  <g id="long"><rect x="10" y="-54" width="80" height="8" fill="#00ff00"/></g>
  <g id="shade"><rect x="-20" y="-4" width="40" height="8" opacity=".5"/></g></svg>)";
const std::string kBones = "art: ../art.svg\nbones: {root: {}, arm: {parent: root, pivot: [10, -50]}}\n";
const std::string kProp = kBones + "kind: prop\nrows: {thing: 5}\nboxes: {body: [-5, -60, 10, 60]}\n";

class Bytes {
public:
    explicit Bytes(std::string bytes) : m_bytes(std::move(bytes)) {}

    int next(int size)
    {
        // The first byte ends up highest. Two-byte values are sign-extended, so FF FF reads as -1
        // at size 2, while a single FF stays 255. Reading past the end throws from at().
        uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | static_cast<uint8_t>(m_bytes.at(m_at++));
        return size == 2 ? static_cast<int16_t>(value) : static_cast<int>(value);
    }
    Ints next(int size, int count)
    {
        Ints values;
        while (count-- > 0)
            values.push_back(next(size));
        return values;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    std::string m_bytes;
    size_t m_at = 0;
};

struct FileModule {
    Ints header, transforms, key;

    int part() const { return header[1]; }
    // header[6] and header[7] hold the top left corner, header[4] and header[5] the size; halving
    // drops any remainder.
    Ints centre() const { return {header[6] + header[4] / 2, header[7] + header[5] / 2}; }
    int shownWidth() const { return header[4] + key[5]; }
};

struct FileAction {
    int tick = 0;
    Ints boxes;
    int wait = 0;
    Ints hit;
    int screenEffect = 0;
    int code = 0;
    std::vector<FileModule> modules;
};

class RigTest : public testing::Test {
protected:
    RigTest() { writeFile(m_root / "content/rigs/art.svg", kArt); }
    // The folder is named by process id, so the tests of one process share it, and removing it
    // here keeps one test's rigs out of the next.
    ~RigTest() override { std::filesystem::remove_all(m_root); }

    void rig(const std::string& name, const std::string& yaml)
    {
        writeFile(m_root / "content/rigs" / name / "rig.yaml", yaml);
    }

    /// Returns the errors.
    std::string compile(const Plan::Work& alsoRun = [](Job&) {})
    {
        // findAnimation needs a Job, so a test's own work runs as a job of a second format in the
        // same build as the rigs.
        const Format other{"other", [&](Plan& plan) { plan.job("other", alsoRun); }, ""};
        std::string errors;
        for (const std::string& error :
             build({m_root / "content", m_root / "assets", 1, ""}, {{"rigs", planRigs, ""}, other}).errors)
            errors += error + "\n";
        return errors;
    }

    Bytes asset(const std::string& name) const { return Bytes(readFile(m_root / "assets" / name).value()); }

    Ints indexRow(int row) const
    {
        Bytes in = asset("XAction.bin");
        EXPECT_EQ(in.next(4), 103);
        Ints ids;
        // Rows follow each other as a count and that many ids, so each earlier row has to be read
        // to reach this one.
        for (int i = 0; i <= row; ++i)
            ids = in.next(4, in.next(4));
        return ids;
    }

    std::vector<FileAction> actions(int row, int column) const
    {
        Bytes in = asset(fmt::format("animations/{}.bin", indexRow(row).at(column)));
        EXPECT_EQ(in.next(1), 0);
        std::vector<FileAction> all(in.next(2));
        int tick = 0;
        for (FileAction& action : all) {
            // The order of the reads is the file's layout. Values in braces are evaluated from
            // left to right, and an inner next runs before the outer one that takes its count. The
            // tick is not in the file but is the sum of the waits so far.
            action = {tick, in.next(2, 5 * in.next(1)), in.next(2), in.next(2, 4), in.next(4), in.next(4), {}};
            EXPECT_GE(action.wait, 1);
            tick += action.wait;
            action.modules.resize(in.next(2));
            for (FileModule& module : action.modules) {
                in.next(1);
                module = {in.next(2, 14), in.next(2, in.next(2)), in.next(2, 11 * in.next(2))};
            }
            in.next(2, 4);
        }
        in.next(2, in.next(1));
        EXPECT_TRUE(exists(m_root / fmt::format("assets/resource/{}.png", in.next(4))));
        EXPECT_TRUE(in.atEnd());
        return all;
    }

    const std::filesystem::path m_root = std::filesystem::temp_directory_path() / fmt::format("zorad-rig-{}", getpid());
};

TEST_F(RigTest, AHitFiresOnceOnItsTickAndTheActorMovesAsFarAsWritten)
{
    rig("a", kProp + R"(animations:
  swing:
    state: 5
    length: 20
    keys:
      - {at: 3, sound: 7, particle: 12, summon: skill, screen: shake}
      - {at: 6, pose: {arm: 90}, advance: 25, hit: {box: [1, -2, 3, 4], reaction: launch_2, stun: 4, freeze: 2}}
      - {at: 15, hit: {area: all}})");
    ASSERT_EQ(compile(), "");

    const auto swing = actions(5, 5);
    EXPECT_EQ(swing.back().tick + swing.back().wait, 20);
    EXPECT_EQ(swing.front().code, 0);
    int distance = 0;
    std::vector<FileAction> hits;
    for (const FileAction& action : swing) {
        // A move counts twice in an action whose code is 1 modulo 1000, once under any other code
        // and not at all under code 0. The expected 25 is odd, so some move must be counted once.
        distance += action.hit[1] * (action.code % 1000 == 1 ? 2 : action.code != 0);
        if (action.hit[0] != 0)
            hits.push_back(action);
    }
    EXPECT_EQ(distance, 25);
    EXPECT_EQ((Ints{swing[3].tick, swing[3].code, swing[3].hit[3], swing[3].screenEffect}), (Ints{3, 12002003, 7, 4}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ((Ints{hits[0].tick, hits[0].wait, hits[0].code, hits[0].hit[0], hits[0].hit[2]}), (Ints{6, 4, 1, 72, 2}));
    // Four boxes of five numbers: the hit box comes first, two stay empty, and the rig's body box
    // is last.
    EXPECT_EQ(hits[0].boxes, (Ints{1, -2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5, -60, 10, 60, 0}));
    // The still pose after the second hit must not lengthen its victim's freeze.
    EXPECT_EQ((Ints{hits[1].tick, hits[1].wait, hits[1].code}), (Ints{15, 1, 4}));
}

TEST_F(RigTest, BonesCarryTheirChildrenAndActorsGetAPicturePerSize)
{
    rig("a", kProp + R"(animations:
  turned: {state: 0, length: 2, keys: [{at: 0, pose: {root: {x: 5, opacity: 0.5}, arm: 90}}]}
  big: {state: 1, length: 2, keys: [{at: 0, pose: {arm: {scale: 2}}}]}
  flipped: {state: 2, length: 2, keys: [{at: 0, pose: {root: {scale_x: -1}}}]}
  shade: {state: 3, length: 2, keys: [{at: 0, pose: {arm: {show: shade}}}]})");
    ASSERT_EQ(compile(), "");

    const FileModule turned = actions(5, 0).at(0).modules.at(0);
    // A quarter turn about the pivot (10, -50) takes the arm's centre from 20 right of it to 20
    // below it, (10, -30), and the root's x of 5 makes that (15, -30).
    EXPECT_THAT(turned.centre(), ElementsAre(15, -30));
    EXPECT_EQ(turned.header[8], 128);
    EXPECT_THAT(turned.key, ElementsAre(0, 0, 0, 0, 0, 0, 0, 90, 0, -9999, -9999));

    const FileModule big = actions(5, 1).at(0).modules.at(0);
    // Doubling about the pivot moves the centre from 20 to 40 right of it, so to x 50. The size
    // comes from a larger picture of its own, so the stretch in key[5] stays 0.
    EXPECT_THAT(big.centre(), ElementsAre(50, -50));
    EXPECT_NE(big.part(), turned.part());
    EXPECT_NEAR(big.header[4], 82, 3);
    EXPECT_EQ(big.key[5], 0);

    const FileModule flipped = actions(5, 2).at(0).modules.at(0);
    EXPECT_THAT(flipped.centre(), ElementsAre(-30, -50));
    EXPECT_THAT(flipped.transforms, ElementsAre(1361));
    EXPECT_EQ(std::abs(flipped.key[7]), 180);

    // Translucent art left of the page's edge keeps all of itself.
    EXPECT_THAT(actions(5, 3).at(0).modules.at(0).centre(), ElementsAre(0, 0));
}

TEST_F(RigTest, SharedRowsGatherDigitsAndHitBoxes)
{
    rig("digits", kBones + R"(kind: label
animations:
  red: {state: 26, id: 100, series: 10, length: 3, keys: [{at: 2, pose: {arm: {scale: 2, y: "{{n}}"}}}]})");
    rig("shots", "kind: hitbox\nanimations: {arrow: {length: 1, keys: [{at: 0, hit: {box: [10, 0, 30, 5]}}]}}");
    ASSERT_EQ(compile(), "");

    EXPECT_EQ(indexRow(44)[26], 100);
    EXPECT_EQ(indexRow(44)[27], -1);
    EXPECT_TRUE(exists(m_root / "assets/animations/109.bin"));
    const auto zero = actions(44, 26);
    // A label keeps one picture and stretches it through key[5], unlike a prop, which gets another
    // picture for another size.
    EXPECT_EQ(zero.front().modules[0].part(), zero.back().modules[0].part());
    EXPECT_EQ(zero.front().modules[0].shownWidth() * 2, zero.back().modules[0].shownWidth());

    EXPECT_EQ(actions(43, 0).at(0).boxes[0], 10);
    // The arrow also fills the next column, mirrored: x 10 with width 30 ends at 40, so the mirror
    // image starts at -40.
    EXPECT_EQ(actions(43, 1).at(0).boxes[0], -40);
}

TEST_F(RigTest, AHeroAndItsRivalShareAnimationsAndLooksShareACentre)
{
    std::string states = "0, 2, 4, 6, 7, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 24, 25, 26";
    for (int state = 53; state <= 72; ++state)
        states += fmt::format(", {}", state);
    rig("hero", kBones + "kind: hero\nrows: {hero: 0, rival: 96}\nequipment: {24: {replaces: arm, looks: [long]}}\n" +
                    "animations: {attack: {state: 5, length: 9}, bow: {length: 7}, rest: {length: 2, state: [" +
                    states + "]}}");
    AnimationFacts attack;
    AnimationFacts bow;
    ASSERT_EQ(compile([&](Job& job) {
                  const Yaml words = Yaml::parse("[rival, 5, bow]", "script");
                  attack = findAnimation(job, words[0], words[1]);
                  bow = findAnimation(job, words[0], words[2]);
              }),
              "");

    EXPECT_EQ(indexRow(0), indexRow(96));
    // The rival is looked up by name and yields the column that the hero's row uses too. attack is
    // found by its state 5, and bow by name, since it has no state.
    EXPECT_EQ((Ints{attack.column, attack.lengthTicks}), (Ints{21, 9}));
    EXPECT_EQ(actions(0, 21).at(0).wait, 9);
    EXPECT_EQ(actions(0, bow.column).at(0).wait, 7);
    // The arm alone is centred at x 30; its picture takes x 50 from the wider long look that can
    // replace it.
    EXPECT_THAT(actions(0, 0).at(0).modules.at(0).centre(), ElementsAre(50, -50));
    EXPECT_THAT(asset("equipinfo/0.bin").next(4, 6), ElementsAre(1, 24, 1, 0, 1, 1));
}

TEST_F(RigTest, AVariantOverridesItsLibraryAndIsDrawnWhereItWasPosed)
{
    rig("base", R"(kind: library
bones: {arm: {}}
poses: {up: {arm: {y: -10, show: fist}}}
animations: {stand: {state: 0, length: 2, keys: [{at: 0, pose: up}]}, hop: {state: 1, length: 2}})");
    rig("a", R"(extends: base
kind: prop
rows: {thing: 5}
art: ../art.svg
scale: 2
recolour: {"#ff0000": "#0000ff"}
poses: {up: {arm: {x: 1}}}
animations: {hop: none})");
    ASSERT_EQ(compile(), "");
    // The pose merges field by field: x 1 comes from the variant and y -10 from the library. (30 +
    // 1, -50 - 10) times the scale 2 gives (62, -120).
    EXPECT_THAT(actions(5, 0).at(0).modules.at(0).centre(), ElementsAre(62, -120));
    EXPECT_EQ(indexRow(5)[1], -1);

    Sources sources(m_root / "content");
    RigPreviewOptions options;
    options.rig = "a";
    EXPECT_NEAR(std::ranges::count(previewRig(sources, options).pixels, 0xff0000ffu), 80 * 16, 200);
}

TEST_F(RigTest, WhatTheGameCouldNotPlayIsRefused)
{
    const auto keys = [](const std::string& list) {
        return kProp + "animations: {a: {length: 9, keys: [" + list + "]}}";
    };
    const std::pair<std::string, const char*> cases[] = {
        {keys("{at: 0, sound: 3}"), "nothing at tick 0"},
        {keys("{at: 9}"), "at = '9'"},
        {keys("{at: 1, hit: {box: body, stun: 3}}, {at: 3}"), "at least 4"},
        {keys("{at: 1, hit: {box: body}, sound: 3}"), "only one of"},
        {keys("{at: 1, particle: 1}"), "cannot name the particle"},
        {keys("{at: 1, pose: {leg: 3}}"), "no such bone"},
        {keys("{at: 1, pose: {arm: {show: fist}}}"), "no group"},
        {keys("{at: 1, pose: p}") + "\nposes: {p: {from: p}}", "made from itself"},
        {kProp + "animations: {a: {state: 1, length: 2}, b: {state: 1, length: 2}}", "has this state already"},
        {kProp + "extends: a", "circle"},
        {"kind: monster\nrows: {m: auto}", "state 0"},
        {"kind: prop\nrows: {m: 1}", "hero's row"},
        {"kind: label\nanimations: {a: {state: 5, length: 2}}", "series: 10"},
        {"kind: boss\nclass: 69\nrows: {m: 9}\nanimations: {a: {state: [0, 7, 16], length: 9}}", "at least 10"},
        {"kind: boss\nclass: 63\nrows: {m: 9}\nanimations: {a: {state: [0, 7, 19], length: 44}}",
         "at least 45, or the skill"},
        {"kind: boss\nclass: 68\nrows: {m: 9}\nanimations: {a: {state: [0, 7, 27], length: 3}}",
         "at least 4, or the skill"},
    };
    for (const auto& [yaml, problem] : cases) {
        // Each case overwrites the same rig, so no earlier mistake is reported again, and
        // 'extends: a' makes the rig its own parent.
        rig("a", yaml);
        EXPECT_THAT(compile(), testing::AllOf(HasSubstr("rigs/a/rig.yaml:"), HasSubstr(problem))) << yaml;
    }
}

TEST(ActionMap, EveryStateHasAColumnOfItsOwnAndTheHeroSelectionFindsTheAttacks)
{
    for (const int row : {0, 1, 2, 96, 97}) {
        // Going to a column and back returns every state only if no two states of a row share a
        // column.
        for (int state = 0; state < game::kActionStateCount; ++state)
            EXPECT_EQ(game::actionState(row, game::actionColumn(row, state)), state);
    }
    EXPECT_EQ((Ints{game::actionState(0, 21), game::actionState(0, 22), game::actionState(0, 23)}), (Ints{5, 14, 16}));
    // State 16 sits in column 23 of row 0 but in column 24 of row 1, so a column found for one row
    // must not be used for another.
    EXPECT_EQ(game::actionState(1, 24), 16);
    EXPECT_EQ(game::actionColumn(103, 0), -1);
    EXPECT_EQ(game::actionColumn(0, -1), -1);
}

} // namespace
} // namespace content
