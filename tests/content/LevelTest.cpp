/*
 * Compiles levels written in the tests against a full copy of the game's content, then checks
 * either the complaints or the compiled objects. The fixture limits each build by options.only, at
 * first to files whose path begins with levels/case. objectsOf reads a compiled level back into
 * FileObjects, whose slots, properties and scripts the tests compare with plain numbers. The tests
 * on whole tables choose the tables instead, and those that change shipped files in a loop put
 * them back between cases.
 */
#include "CompilerFixture.h"
#include "Formats.h"
#include "core/ids/ScriptVar.h"
#include "core/io/DataInputStream.h"
#include "core/script/GameScript.h"

namespace content {
namespace {

using game::GameScript;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// The lines that every level of these tests begins with. It ends in a newline, so that more keys
// can be appended directly.
constexpr const char* kGround = "title: 测试\nmap: ruined_road\nhero: [300, 380]\n";

// One object of a compiled level. The members stand in the order of the file, because objectsOf
// fills them by position.
struct FileObject {
    std::vector<int> info, area, properties;
    std::vector<GameScript> scripts;
};

/// Compiles levels of the test's own against the game's rigs, maps and names.
class LevelTest : public CompilerFixture {
protected:
    LevelTest()
    {
        // The whole content is copied, since even a small level names monsters, maps and templates
        // from other folders.
        std::filesystem::copy(ZORAD_CONTENT_DIR, options.sources, std::filesystem::copy_options::recursive);
        formats = allFormats();
        options.only = "levels:levels/case";
    }

    /// Reads the objects as the game does.
    std::vector<FileObject> objectsOf(int level)
    {
        const std::string bytes = asset("sceneInfo/" + std::to_string(level) + ".bin").value();
        game::DataInputStream stream("level", {bytes.begin(), bytes.end()});
        stream.readInt();
        // Each list is stored as its length followed by its values.
        const auto ints = [&] { return stream.readInts(stream.readInt()); };
        std::vector<FileObject> objects(stream.readInt());
        for (FileObject& object : objects) {
            EXPECT_EQ(stream.readByte(), 1);
            // A braced list is evaluated from left to right, so the three lists and then the
            // scripts are read in file order. Ordinary function arguments would not promise that.
            object = {ints(), ints(), ints(), readScripts(stream)};
        }
        EXPECT_FALSE(stream.failed());
        return objects;
    }
};

TEST_F(LevelTest, TemplatesComeFirstAndArenasAreChained)
{
    source("levels/case.yaml", std::string(kGround) + R"(
id: 246
level: 7
spawns: [goblin]
arenas:
  one: {from: 400, monsters: [goblin]}
  two: {from: 1200, to: 2100, monsters: [goblin]}
)");
    ASSERT_THAT(compile().errors, IsEmpty());
    const std::vector<FileObject> objects = objectsOf(246);
    std::map<int, std::vector<int>> slots;
    for (int slot = 0; slot < std::ssize(objects); ++slot) {
        // The third number of info repeats the object's own slot. Other objects refer to it by
        // that slot, so a shift would break the links tested below.
        EXPECT_EQ(objects[slot].info[2], slot);
        // Groups the slots by the class in the first number of info, in file order.
        slots[objects[slot].info[0]].push_back(slot);
    }
    ASSERT_THAT(slots[0], ElementsAre(0, 1));
    const std::vector<int>& arenas = slots[110];
    // The object of class 112 points to the first arena. From there each arena holds the slot of
    // the next in property 1, and -1 ends the chain.
    EXPECT_THAT(objects[slots[112].at(0)].properties, ElementsAre(arenas.at(0), 0, 0));
    EXPECT_EQ(objects[arenas.at(0)].properties[1], arenas.at(1));
    EXPECT_EQ(objects[arenas.at(1)].properties[1], -1);
    // The arena from 1200 to 2100 gets an area that starts at 1600 and is 500 wide. It ends at the
    // given 2100 and starts 400 after the given 1200.
    EXPECT_THAT(objects[arenas.at(1)].area, ElementsAre(1600, 0, 500, 480));

    // For a goblin, property 16 is the slot of its arena and property 24 its level. The count is
    // checked because an extra or missing property would shift both.
    const auto arenaAndLevel = [&](int goblin) {
        const std::vector<int>& properties = objects[slots[30].at(goblin)].properties;
        EXPECT_EQ(properties.size(), 39u);
        return std::pair(properties[16], properties[24]);
    };
    // The goblin from spawns comes first and belongs to no arena, hence -1. The third one is that
    // of the second arena.
    EXPECT_EQ(arenaAndLevel(0), std::pair(-1, 7));
    EXPECT_EQ(arenaAndLevel(2), std::pair(arenas.at(1), 7));
}

TEST_F(LevelTest, StepsBecomeCommands)
{
    source("levels/case.yaml", std::string(kGround) + R"(
id: 246
objects:
  imp: {monster: goblin, at: [900, 400]}
scripts:
  talk:
    past: 500
    if: hero.level >= 3 and not first_entry
    once: true
    do:
      - say: {elder: 你好}
      - walk: {hero: [600, 380], imp: [700, 380, left]}
      - state: {imp: 8}
      - {effect: shake, seconds: 0.5}
      - {use: leave, with: {to: town}}
)");
    ASSERT_THAT(compile().errors, IsEmpty());
    const std::vector<FileObject> objects = objectsOf(246);
    // The object that carries the level's scripts is the last, and the imp is the one before it.
    const int imp = static_cast<int>(objects.size()) - 2;
    const GameScript& script = objects.back().scripts.at(0);
    EXPECT_EQ(script.trigger, game::ScriptTrigger::HeroInside);

    std::vector<std::array<int, 4>> conditions;
    for (const game::ScriptCondition& condition : script.conditions)
        conditions.push_back({static_cast<int>(condition.kind), condition.index, condition.op, condition.value});
    // One row for each part of the condition, as kind, index, operator and value. The level check
    // is first and "not first_entry" is a comparison with 0. The last comes from "once": variable
    // 0 must still be 0.
    EXPECT_EQ(conditions, (std::vector<std::array<int, 4>>{{2, 4, 3, 3}, {0, 148, 2, 0}, {0, 0, 2, 0}}));

    std::vector<std::array<int, 3>> commands;
    for (const game::GameScriptResult& command : script.commands)
        commands.push_back({static_cast<int>(command.kind), command.p4, command.p6});
    // Each row is the kind, p4 and p6 of a command. The first one sets variable 0 to 1, which
    // makes the last condition false from then on and so lets the script run only once. The imp
    // appears as its slot, and seconds as thousandths, 0.5 being 500. The end of the list comes
    // from the shared leave steps, so a change there shows up here.
    const std::vector<std::array<int, 3>> expected{{11, 0, 1},   {20, 0, 0},   {6, 0, 0},    {1, imp, 8},  {19, 0, 4},
                                                   {19, 1, 500}, {11, 114, 1}, {19, 5, 500}, {13, 0, 500}, {15, 0, 0}};
    EXPECT_EQ(commands, expected);
    // The speaker is not stored apart but goes into the text as a tag ahead of the words.
    EXPECT_EQ(script.commands.at(1).text.utf8(), "[/p=5]你好");
    // A walk with two walkers is a single command with a child for each. The second child is the
    // imp, with its slot, its target and 2 for facing left.
    const game::GameScriptResult& walk = script.commands.at(2).children.at(1);
    EXPECT_EQ((std::array{walk.p2, walk.p7, walk.p8, walk.p9}), (std::array{imp, 700, 380, 2}));
}

TEST_F(LevelTest, WhatWouldLockOrSpoilTheGameIsRefused)
{
    // Wraps steps in a script that runs once, so that the complaint about a script starting over
    // does not get in the way of the one under test.
    const auto once = [](std::string steps) { return "scripts: {s: {once: true, do: [" + steps + "]}}"; };
    // Each case is the text of a level and a piece of the complaint it must cause. Most are about
    // a state that a script must not leave behind, such as a hidden HUD, a closed curtain or a
    // camera away from the hero.
    const std::pair<std::string, std::string> cases[] = {
        {"scripts: {s: {do: [save]}}", "would start again"},
        {once("{send: town}, save"), "must be the last step"},
        {once("{skippable: [results]}"), "a skip would drop it"},
        {once("{skippable: [{give_goods: 0, count: 2}]}"), "only one"},
        {once("{skippable: [{fade: to_black}, {fade: from_black}]}"), "one half of the pair"},
        {once("{fade: to_white}"), "leaves the screen white"},
        {once("{fade: from_black}"), "is not black"},
        {once("{hud: hide}"), "bring the HUD back"},
        {once("{pan: [900, 300]}"), "follow the hero again"},
        {once("{pan: hero}"), "follow the hero again"},
        {once("{menu_buttons: 2}"), "bring the menu buttons back"},
        {once("{skippable: [{effect: zoom_in, seconds: 9}, {effect: end_zoom_in}]}"), "one half of the pair"},
        {once("{guide: 16}"), "never be finished"},
        {once("{guide: 10}"), "goods 7"},
        {once("{chapter_gift: 1}"), "again and again"},
        {once("{boss_warning: 19}"), "18"},
        {once("results"), "once the results are closed"},
        {once("{set: {rival_waits: 1}}"), "rival move again"},
        {once("{add: {countdown: 1}}"), "can only be set"},
        {once("{walk: {hero: [500, 100]}}"), "nobody can stand here"},
        {once("{remove: nobody}"), "no object of this name"},
        {once("{ask: 0, then: [[save]]}, save"), "must be the last step"},
        {once("{tip: 😀}"), "GB2312"},
        {once("dance"), "not a verb"},
        {"start: black", "no script fades"},
        {once("{set: {results: 1000}}"), "results were closed"},
        {once("{curtain: close}"), "open the curtain again"},
        {"objects: {e: {npc: elder, at: [500, 340], scripts: {s: {once: true, do: [remove: e, save]}}}}",
         "removing its own object"},
        {"arenas: {a: {from: 400, monsters: [luna]}}", "only the classes 30 to 32"},
        {"arenas: {a: {from: 400, monsters: []}}", "monsters"},
        {"arenas: {a: {from: 400, monsters: [{monster: goblin, count: 128}]}}", "at most 128"},
        {"cutscenes: {c: {camera: [{time: 1, at: [400, 300]}]}}", "first key stands at 0"},
        {"like: _story.yaml\nwith: {dungeon: story_1_1, next: story_1_2}\n"
         "scripts: {prologue: {do: [save]}, epilogue: {do: [save]}, home: {do: [{use: leave}]}}",
         "next = 'story_1_2': is taken by no script"},
    };
    const auto pathOf = [](int number) { return "levels/case" + std::to_string(number) + ".yaml"; };
    // Every case becomes a numbered file of its own, and all are compiled in one build.
    for (int number = 0; const auto& [text, problem] : cases)
        source(pathOf(number++), kGround + text);
    const std::vector<std::string> errors = compile().errors;
    // The cases run in the same order as above, so the number leads back to the right file. The
    // complaint must come with that file's path, so one case cannot pass on the error of another.
    for (int number = 0; const auto& [text, problem] : cases)
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr(pathOf(number++) + ":"), HasSubstr(problem)))) << text;
}

TEST_F(LevelTest, AGiftThatWaitsToBeTakenGuardsItsOwnOfferAgain)
{
    // A level in which the elder offers the gift whenever the condition holds, without "once". The
    // condition alone keeps the offer from being repeated.
    const auto elder = [](const std::string& condition) {
        return "id: 246\nobjects: {e: {npc: elder, at: [500, 340], scripts: {again: {if: " + condition +
               ", do: [chapter_gift: sunrise]}}}}";
    };
    source("levels/case.yaml", kGround + elder("gift_kept == gift.sunrise"));
    ASSERT_THAT(compile().errors, IsEmpty());
    const std::vector<FileObject> objects = objectsOf(246);
    const auto talks = std::ranges::find_if(objects, [](const FileObject& object) { return !object.scripts.empty(); });
    ASSERT_NE(talks, objects.end());
    const int sunrise = 15;
    // The name in the condition must compile to the value that the game itself works out for a
    // kept gift of this number.
    EXPECT_EQ(talks->scripts.at(0).conditions.at(0).value, game::keptGift(sunrise));

    // This condition holds while any gift is kept, not just this one, so it does not count as a
    // guard.
    source("levels/case.yaml", kGround + elder("gift_kept != 0"));
    EXPECT_THAT(compile().errors, Contains(HasSubstr("again and again")));
}

TEST_F(LevelTest, TheTownSavesOnArrivalAndTheTutorialWaitsForThePictures)
{
    // Both rules belong to particular levels, so the cases overwrite the shipped files of those
    // names instead of adding new ones.
    const std::pair<std::string, std::string> cases[] = {
        {"town", "id: 0\nscripts: {s: {once: true, do: [wait: 1]}}"},
        {"tutorial_kane", "id: 82\nscripts: {s: {once: true, do: [wait: 1]}}"},
    };
    const std::string problems[] = {"save on every arrival", "wait until the picture scene is over"};
    for (int i = 0; const auto& [name, text] : cases) {
        const std::string path = "levels/" + name + ".yaml";
        options.only = "levels:" + path;
        source(path, kGround + text);
        // The index moves on once per case and pairs each level with its problem, so both lists
        // must keep the same order.
        EXPECT_THAT(compile().errors, Contains(AllOf(HasSubstr(path + ":"), HasSubstr(problems[i++])))) << name;
        // Brings the shipped level back, so that the next case differs from the game's content in
        // one file only. Without the option the copy would fail, as the file exists.
        std::filesystem::copy(std::filesystem::path(ZORAD_CONTENT_DIR) / path, options.sources / path,
                              std::filesystem::copy_options::overwrite_existing);
    }
}

TEST_F(LevelTest, ANewLevelWithoutAnIdMovesNoOtherLevel)
{
    // A save names the level that an epic run goes on in, so the shipped levels keep their ids whatever is added.
    options.only = "levels:tables";
    // The new name sorts before compete_1, so numbering by name alone would move all that follow
    // it.
    source("levels/compete_0.yaml", std::string(kGround) + "like: _compete.yaml\nwith: {next: compete_1}");
    ASSERT_THAT(compile().errors, IsEmpty());
    const std::string index = asset("data/LevelNames.txt").value();
    for (const char* kept : {"compete_1 100\n", "epic_1 103\n", "god_tower_01 106\n", "trial_tower_15 137\n"})
        EXPECT_THAT(index, HasSubstr(kept));
    // The new level gets the number after the 137 of trial_tower_15.
    EXPECT_THAT(index, HasSubstr("compete_0 138\n"));
}

TEST_F(LevelTest, WhatNoPlayedLevelBringsOutIsRefused)
{
    options.only = "levels:tables";
    // The banner's rig serves as a sound rig for an added prop, so the only thing wrong with the
    // crate is that no level shows it.
    const std::string banner = readFile(options.sources / "rigs/props/banner/rig.yaml").value();
    std::filesystem::create_directories(options.sources / "rigs/props/crate");
    std::filesystem::copy(options.sources / "rigs/props/banner/art.svg", options.sources / "rigs/props/crate");
    const std::string idleCat = "  idle_cat: {like: luna}\n";
    // Text to be added to the end of a file or, with appends off, to become the whole file. Adding
    // needs a file that exists, while replacing can also create one.
    struct Edit {
        std::string file, text;
        bool appends = true;
    };
    const struct {
        std::vector<Edit> edits;
        std::string complaint;
    } cases[] = {
        {{{"game/bestiary.yaml", idleCat}}, "game/bestiary.yaml:"},
        {{{"game/bestiary.yaml", "  idle_totem: {like: dusk_totem}\n"}}, "game/bestiary.yaml:"},
        // A test level does not count.
        {{{"game/bestiary.yaml", idleCat},
          {"levels/test_scene.yaml",
           kGround + std::string("id: 247\nobjects: {cat: {monster: idle_cat, at: [900, 380]}}"), false}},
         "game/bestiary.yaml:"},
        {{{"game/cast.yaml", "  stranger: {rig: smith}\n"}}, "game/cast.yaml:"},
        {{{"rigs/props/crate/rig.yaml", std::string(banner).replace(banner.find("banner"), 6, "crate"), false}},
         "rigs/props/crate/rig.yaml:"},
    };
    // The content must build without errors before the edits, or a complaint below might not come
    // from the edit. The crate's folder is already there, but without a rig.yaml it is not
    // refused.
    EXPECT_THAT(compile().errors, IsEmpty());
    for (const auto& [edits, complaint] : cases) {
        std::map<std::string, std::optional<std::string>> before;
        for (const auto& [file, text, appends] : edits) {
            // Keeps what the file held, or nothing if it did not exist. No case may name the same
            // file twice, because the second reading would keep the edited text.
            before[file] = readFile(options.sources / file);
            source(file, appends ? before[file].value() + text : text);
        }
        EXPECT_THAT(compile().errors, Contains(AllOf(HasSubstr(complaint), HasSubstr("no level"))))
            << edits.front().text;
        // Files that existed get their old text back and new ones are deleted, so each case meets
        // the unchanged content.
        for (const auto& [file, text] : before) {
            if (text)
                source(file, *text);
            else
                std::filesystem::remove(options.sources / file);
        }
    }
}

TEST_F(LevelTest, EachClassGetsItsNumbersWhereItReadsThem)
{
    // For one class, the number of properties and the positions of the level and the rank among
    // them.
    struct Case {
        int classId;
        std::size_t count, level, rank;
    };
    const Case cases[] = {{31, 41, 24, 19}, {50, 24, 11, 14}, {60, 27, 9, 21}, {61, 21, 5, 15}, {63, 26, 9, 20},
                          {66, 21, 5, 15},  {68, 22, 5, 16},  {69, 20, 2, 14}, {51, 16, 6, 14}};
    std::string bestiary = readFile(options.sources / "game/bestiary.yaml").value();
    // Drops the shipped monsters and keeps all that stands before them. The list must therefore be
    // the last part of the file that the test needs.
    bestiary.resize(bestiary.find("\nmonsters:"));
    bestiary += "\nmonsters:\n";
    // Level 77 and rank 5 differ on purpose, so that two exchanged positions would be noticed.
    std::string level = std::string(kGround) + "id: 246\nlevel: 77\nobjects:\n";
    for (const Case& c : cases) {
        const std::string id = std::to_string(c.classId);
        bestiary += "  m" + id + ": {class: " + id + ", rig: goblin, rank: 5, effects_after_death: true}\n";
        level += "  m" + id + ": {monster: m" + id + ", at: [900, 400]}\n";
    }
    source("game/bestiary.yaml", bestiary);
    source("levels/case.yaml", level);
    ASSERT_THAT(compile().errors, IsEmpty());

    const std::vector<FileObject> objects = objectsOf(246);
    // The level's own objects are at the end of the file in the order written, one for each case.
    // This level has no scripts, so no object that carries them follows.
    for (auto object = objects.end() - std::size(cases); const Case& c : cases) {
        const std::vector<int>& properties = object++->properties;
        // The count is a hard condition, since a shorter list would make the indexing below run
        // past its end.
        ASSERT_EQ(properties.size(), c.count) << c.classId;
        EXPECT_EQ(std::pair(properties[c.level], properties[c.rank]), std::pair(77, 5)) << c.classId;
    }
}

TEST_F(LevelTest, TheTemplatesCompile)
{
    // A smallest arena that the story and the floor share. The duel compiles without one.
    const std::string fight = "arenas: {first: {from: 400, monsters: [goblin]}}\n";
    source("levels/case_story.yaml", kGround + fight + "like: _story.yaml\nwith: {dungeon: story_1_1, next: 2}\n" +
                                         "scripts: {prologue: {do: [wait: 1]}, epilogue: {do: [wait: 1]}}");
    // The floor names the story level as the next one, so these files have to be compiled
    // together. The names all begin with "case" to pass the fixture's filter.
    source("levels/case_floor.yaml", kGround + fight + "like: _tower_floor.yaml\nwith: {next: case_story, sign: 101}");
    source("levels/case_duel.yaml", std::string(kGround) + "like: _duel.yaml");
    EXPECT_THAT(compile().errors, IsEmpty());
}

} // namespace
} // namespace content
