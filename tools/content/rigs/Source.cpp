/*
 * Reads a rig's YAML into a Source and checks it against what its kind needs. Source::load lays
 * the file over the rigs it extends, spells its animations out as entries and gives actors'
 * animations without a state a spare one. checkComplete runs on a loaded Source and looks the
 * needed states up with findState. Mistakes are reported through fail on the YAML value concerned.
 */
#include "rigs/Source.h"

#include "Classes/actors/ActionMap.h"
#include "frame/Sources.h"

#include <algorithm>
#include <fmt/core.h>

namespace content::rigs {
namespace {

constexpr int kMaxDepth = 8;
constexpr int kMaxLengthTicks = 4000;
// No class uses a state from here up, so animations that only scripts play go there.
constexpr int kFirstSpareState = 73;
constexpr int kDigitCount = 10;
constexpr int kDigitColumns[] = {5, 16, 26, 37, 47, 57, 67};

// Loads the base first and lays the file's own values over it, at each level of `extends`. `rows`
// is dropped from the base, so a rig has only the rows it names itself. The files whose own kind
// is "library" are collected on the way, before merging can hide that kind.
Yaml loadMerged(const LoadYaml& loadYaml, const std::string& path, std::set<std::string>& libraryFiles, int depth)
{
    Yaml own = loadYaml(path);
    own.allowKeys({"extends", "kind", "class", "rows", "art", "scale", "recolour", "every", "bones", "draw", "boxes",
                   "poses", "animations", "equipment"});
    if (own["kind"].textOr("") == "library")
        libraryFiles.insert(own.file());
    if (!own["extends"])
        return own;
    // Ends the recursion. Depth starts at 0, so a chain may have nine files at most.
    if (depth == kMaxDepth)
        own["extends"].fail("rigs extend each other in a circle");
    const Yaml base = loadMerged(loadYaml, pathOfRig(own["extends"].text()), libraryFiles, depth + 1);
    return own.over(base.without("rows"));
}

// Appends one entry for a plain animation, or one per number for a series: with `id: 40` and
// `series: 3`, NAME_0, NAME_1 and NAME_2 get the ids 40, 41 and 42.
void addEntries(Source& source, const std::string& name, const Yaml& yaml)
{
    yaml.allowKeys({"state", "id", "series", "length", "loop", "ease", "every", "body", "keys"});
    AnimationEntry entry;
    entry.name = name;
    entry.yaml = yaml;
    // An actor takes an animation of one tick to be over only after two.
    entry.lengthTicks = yaml["length"].integer(source.isActor() ? 2 : 1, kMaxLengthTicks);
    if (yaml["id"])
        entry.pinnedId = yaml["id"].integer(0, 999);
    if (yaml["state"]) {
        for (const Yaml& state : yaml["state"].oneOrMany()) {
            // The entry is not in the list yet, so this finds only animations that were added
            // before it.
            if (const AnimationEntry* other = source.findState(state.integer(0, game::kActionStateCount - 1)))
                state.fail(fmt::format("'{}' has this state already", other->name));
            entry.states.push_back(state.integer());
        }
    }

    if (!yaml["series"]) {
        source.animations.push_back(entry);
    } else {
        if (!entry.pinnedId)
            yaml["series"].fail("needs the `id` of its first animation");
        for (int n = 0; n < yaml["series"].integer(1, 100); ++n) {
            entry.name = fmt::format("{}_{}", name, n);
            entry.yaml = yaml.substituted({{"n", std::to_string(n)}});
            source.animations.push_back(entry);
            ++*entry.pinnedId;
            // Only the first of a series keeps the written states, since findState expects one
            // owner. In an actor the others get spare states later.
            entry.states.clear();
        }
    }
    // The copy shares the YAML and states of the entry before it but not its pinned id, which
    // would then occur twice. It comes second, so findState returns the one facing right.
    if (source.kind == Kind::Hitbox) {
        entry.name += "_left";
        entry.facesLeft = true;
        entry.pinnedId.reset();
        source.animations.push_back(entry);
    }
}

// Must run after all entries are in, so that states written in the rig from 73 up are skipped.
// With 73 and 75 taken, two animations without a state get 74 and 76, if kActionStateCount allows.
void giveSpareStates(Source& source)
{
    int state = kFirstSpareState;
    for (AnimationEntry& entry : source.animations) {
        if (!entry.states.empty())
            continue;
        // Also steps over the state given to the previous entry, which findState already sees.
        while (source.findState(state))
            ++state;
        if (state >= game::kActionStateCount)
            entry.yaml.fail("the rig has no spare state left");
        entry.states.push_back(state);
    }
}

// Both ends of a range count, so {4, 7} asks for 4, 5, 6 and 7. Below kFirstSpareState only states
// written in the rig can satisfy this, as spare ones start there.
void requireStates(const Source& source, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [first, last] : ranges) {
        for (int state = first; state <= last; ++state) {
            if (!source.findState(state))
                source.yaml["kind"].fail(fmt::format("'{}' needs an animation for state {}", source.name, state));
        }
    }
}

void checkHero(const Source& source)
{
    requireStates(source, {{0, 0}, {2, 2}, {4, 7}, {10, 14}, {16, 21}, {24, 26}});
    const auto requireSet = [&](const char* id) {
        if (!source.yaml["equipment"].has(id))
            source.yaml["kind"].fail(fmt::format("'{}' needs equipment set {}", source.name, id));
    };
    // The needs depend on the rows: 0 and 96 ask for one group of states and sets, 1 and 97 for
    // the other. A hero with rows of both groups needs both.
    for (const auto& [name, row] : source.yaml["rows"].entries()) {
        if (row.pick<int>({{"0", 0}, {"96", 0}, {"1", 1}, {"97", 1}}) == 0) {
            requireStates(source, {{53, 72}});
            requireSet("24");
        } else {
            requireStates(source, {{28, 49}});
            requireSet("6");
            requireSet("35");
        }
    }
}

/// Some skills take effect on a fixed tick of their state.
void checkBossTiming(const Source& source)
{
    struct Need {
        int classId, state, ticks;
    };
    // Class, state and least length: state 18 of class 63 must last 45 ticks or more. A state the
    // boss does not have is passed over.
    constexpr Need kNeeds[] = {{63, 18, 45}, {63, 19, 45}, {68, 27, 4}, {69, 16, 10}};
    const int classId = source.yaml["class"].integer();
    for (const Need& need : kNeeds) {
        const AnimationEntry* entry = source.findState(need.state);
        if (need.classId == classId && entry && entry->lengthTicks < need.ticks)
            entry->yaml["length"].fail(fmt::format("must be at least {}, or the skill never takes effect", need.ticks));
    }
}

void checkMonster(const Source& source)
{
    requireStates(source, {{0, 0}, {2, 2}, {4, 8}, {10, 21}, {23, 24}});
    // A monster without a class counts as 0, which adds no further states.
    const int classId = source.yaml["class"].integerOr(0);
    if (classId == 31 || classId == 32)
        requireStates(source, {{27, 27}});
    if (classId == 32)
        requireStates(source, {{28, 28}});
}

} // namespace

std::string pathOfRig(const std::string& name)
{
    return "rigs/" + name + "/rig.yaml";
}

Source Source::load(const LoadYaml& loadYaml, const std::string& path)
{
    Source source;
    source.name = nameWithin(path, "rigs");
    // Leaves the rig's folder as its name. There must be a slash to find, as erase throws when
    // given npos.
    source.name.erase(source.name.rfind('/'));
    source.yaml = loadMerged(loadYaml, path, source.libraryFiles, 0);
    // The names must keep the order of Kind, because the choice is cast straight to it.
    source.kind =
        static_cast<Kind>(source.yaml["kind"].choice({"library", "hero", "monster", "boss", "npc", "summon", "totem",
                                                      "chest", "prop", "effect", "label", "marker", "hitbox"}));
    if (source.kind == Kind::Library) {
        // The merged kind can be "library" merely because a base says so. A rig that names no kind
        // of its own is caught here.
        if (!source.libraryFiles.contains(path))
            loadYaml(path)["kind"].fail("is missing");
        return source;
    }
    for (const auto& [name, yaml] : source.yaml["animations"].entries()) {
        // The word `none` lets a rig drop an animation that it would inherit.
        if (!yaml.isScalar() || yaml.text() != "none")
            addEntries(source, name, yaml);
    }
    if (source.isActor())
        giveSpareStates(source);
    return source;
}

// Returns the first entry that has the state, or null. The pointer goes into `animations`, so it
// holds only until that vector grows.
const AnimationEntry* Source::findState(int state) const
{
    const auto found = std::ranges::find_if(
        animations, [&](const AnimationEntry& entry) { return std::ranges::count(entry.states, state) > 0; });
    return found == animations.end() ? nullptr : &*found;
}

void Source::checkComplete() const
{
    // Rows and actors go together: an actor without rows fails, and so does any other kind that
    // has them.
    if (isActor() != (yaml["rows"].size() > 0))
        yaml["kind"].fail(isActor() ? "needs `rows`" : "has no `rows`");
    switch (kind) {
    case Kind::Hero:
        return checkHero(*this);
    case Kind::Monster:
        return checkMonster(*this);
    case Kind::Boss:
        requireStates(*this, {{0, 0}, {7, 7}});
        return checkBossTiming(*this);
    case Kind::Npc:
    case Kind::Summon:
        return requireStates(*this, {{14, 14}});
    case Kind::Totem:
        return requireStates(*this, {{0, 0}, {6, 7}, {14, 14}});
    case Kind::Chest:
        return requireStates(*this, {{14, 29}});
    case Kind::Label:
        for (const int column : kDigitColumns) {
            const AnimationEntry* entry = findState(column);
            // A digit column may stay empty, but an animation that starts there must be a series
            // of ten, one for each digit.
            if (entry && entry->yaml["series"].integerOr(0) != kDigitCount)
                entry->yaml["state"].fail("holds digits, so it needs `series: 10`");
        }
        return;
    default:
        return;
    }
}

} // namespace content::rigs
