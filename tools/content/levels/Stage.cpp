/*
 * Fills a level with its objects, from the heroes and the root through templates, rivals and named
 * objects to the arenas and their waves. Objects point at each other by slot, so one must be added
 * before another can refer to it, and the order of the calls in build matters. A monster is made
 * by a Beast from a Posting, which says what wakes it; addMonster then gives it its place and its
 * spawn points. The arenas form a chain that starts in the root's properties. References to added
 * objects are held while more are added, so the level must not move them.
 */
#include "levels/Stage.h"

#include "core/ids/ActorRow.h"
#include "core/ids/LevelId.h"
#include "levels/Bestiary.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>

namespace content::levels {
namespace {

using game::isWithin;

// Also the least width of an arena, and the stretch before a monster in which its spawn points
// lie.
constexpr int kViewWidth = 800;
// The game widens an arena by this much towards the hero who enters it.
constexpr int kEntryRoom = 400;
// Members stand this much nearer the middle, so that the fight does not lie under the skill buttons.
constexpr int kButtonRoom = 120;
// A pooled summon takes its template's base info, so its class must make a plain object.
constexpr ClassId kPlainClass{67};
// The summons of the heroes' skills are the other rigs of these folders.
constexpr std::array kHeroRigFolders{"rigs/heroes", "rigs/skills"};
// Half the side of the square around an object, in the map's units. It holds for scenery and
// portals too, because addProp makes them all.
constexpr int kDefaultTalkReach = 90;
constexpr int kDefaultWakeReach = 60;
constexpr int kDefaultNpcSpeed = 4;
// The positions in the root's and an arena's properties that name an arena.
constexpr std::size_t kFirstArenaProperty = 0;
constexpr std::size_t kNextArenaProperty = 1;

// The spot is the centre: reach 90 around (500, 300) gives x 410, y 210 and a side of 180.
PixelRect around(const Spot& spot, int reach)
{
    return {spot.x - reach, spot.y - reach, 2 * reach, 2 * reach};
}

/// A monster of an arena's wave, one for each of a `count`.
struct Member {
    Yaml name;
    // Null when the entry is a bare name. Lookups in it then fall back to their defaults.
    Yaml options;
};

// Unfolds `count` into equal members: a bare name followed by an entry with `count: 3` gives four.
// The wave needs at least one entry, so a wave is never empty.
std::vector<Member> readWave(const Yaml& wave)
{
    std::vector<Member> members;
    for (const Yaml& entry : wave.items(1, Level::kSlotCount)) {
        if (entry.isScalar()) {
            members.push_back({entry, {}});
            continue;
        }
        entry.allowKeys({"monster", "count", "at", "level", "key"});
        // With `at` the most allowed is 1, since further copies would stand on the same spot.
        members.insert(members.end(), entry["count"].integerOr(1, 1, entry.has("at") ? 1 : Level::kSlotCount),
                       {entry["monster"], entry});
    }
    return members;
}

// Exactly one of the two keys must be there; both and neither fail alike. `monsters` is treated as
// a single wave, so callers deal with waves only.
std::vector<Yaml> wavesOf(const Yaml& arena)
{
    if (arena.has("monsters") == arena.has("waves"))
        arena.fail("needs either `monsters` or `waves`");
    return arena.has("waves") ? arena["waves"].items(1, Level::kSlotCount) : std::vector{arena["monsters"]};
}

// Serves for one build of one level. The two sets at its end grow during the build and keep
// templates from being added twice.
class Stage {
public:
    explicit Stage(Level& level) : m_level(level), m_source(level.source), m_cast(readCast(level.job)) {}

    // The heroes come first so that the hero's slot is filled when he gets his name, and the root
    // comes before the arenas that are linked to it. An object is named only after it was added,
    // so `after` and `alerted_with` find objects listed earlier, not later ones and not arenas.
    void build()
    {
        addHeroes();
        Object& root = addRoot();
        // Before the monsters, because the game takes the first object of a row for its template.
        addTemplates();
        addRivals();
        addEndlessController();
        for (const auto& [name, source] : m_source["objects"].entries())
            m_level.nameObject(source.key(), addObject(source));
        addArenas(root);
    }

private:
    // The monster's own level wins, then the level's, then 1. Templates pass empty options and so
    // get the level's.
    int monsterLevel(const Yaml& options) const
    {
        return options["level"].integerOr(m_source["level"].integerOr(1, 1), 1);
    }

    int auraOf(const Yaml& source) const { return source.has("aura") ? m_level.number("aura", source["aura"]) : kNone; }

    /// The role, the aura and the scale of debuffs.
    std::vector<int> heroProperties(int hero) const
    {
        // Rivals use this too, so a rival has the role and the aura of the hero with the same
        // number.
        const Yaml entry = m_cast["heroes"][hero].allowKeys({"role", "aura"});
        return {m_level.number("role", entry["role"]), auraOf(entry), 0};
    }

    void addHeroes()
    {
        const Yaml at = m_source["hero"];
        // The rows below kHeroCount belong to the heroes alone; addTemplate and addProp refuse
        // them to others.
        for (int row = 0; row < game::kHeroCount; ++row) {
            m_level.add({.classId = ClassId::Hero,
                         .row = row,
                         .flags = toInt(ActorFlag::WakeAtOnce),
                         .spot = m_level.footing(at),
                         .properties = heroProperties(row),
                         .source = at});
        }
        // Reads the slot directly, so the heroes must be in the level by now.
        m_level.nameObject(at.withText("hero"), m_level.objects[Level::kHeroSlot]);
    }

    Object& addRoot()
    {
        const int start = m_source["start"].choiceOr(0, {"clear", "black", "white"});
        // The first property is the slot of the first arena. It stays kNone unless addArenas fills
        // it in. The start colour is stored by position: clear 0, black 1, white 2.
        return m_level.add({.classId = ClassId::LevelRoot, .properties = {kNone, start, game::kTownLevel}});
    }

    // Runs for a level that has `rivals` or whose number lies in the arena range. The class and
    // the row are counted up from those of the first rival, so both must be numbered without gaps
    // in the order of the heroes.
    void addRivals()
    {
        const Yaml at = m_source["rivals"];
        const int lastArena = game::kFirstArenaLevel + game::kArenaLevelCount - 1;
        if (!at && !isWithin(m_level.id, game::kFirstArenaLevel, lastArena))
            return;
        for (int hero = 0; hero < game::kHeroCount; ++hero) {
            m_level.add({.classId = ClassId{toInt(ClassId::MirrorHero0) + hero},
                         .row = game::kRival0Row + hero,
                         .spot = m_level.footing(at, Direction::Left),
                         .properties = heroProperties(hero),
                         .source = at});
        }
    }

    // Works like addRivals: the key or the level's number is enough to ask for the controller.
    void addEndlessController()
    {
        const Yaml endless = m_source["endless"];
        const int lastEndless = game::kFirstEndlessLevel + game::kEndlessLevelCount - 1;
        if (!endless && !isWithin(m_level.id, game::kFirstEndlessLevel, lastEndless))
            return;
        endless.allowKeys({"at", "wait"});
        m_level.add({.classId = ClassId::EndlessController,
                     .flags = toInt(ActorFlag::WakeAtOnce),
                     .spot = m_level.footing(endless["at"]),
                     .properties = {endless["wait"].integer(0)},
                     .source = endless});
    }

    // ---- Templates: inactive objects of which the game makes copies

    void addTemplates()
    {
        // These two are added only where the level has an actor for the row. addMonster asks the
        // same about the appearance row before it relies on the effect.
        if (m_level.actorOfRow(game::kAppearanceRow))
            addPlainTemplate(game::kAppearanceRow, kPlainClass);
        if (m_level.actorOfRow(game::kChestRow))
            addPlainTemplate(game::kChestRow, ClassId::DropChest);
        for (const char* folder : kHeroRigFolders)
            addSkillTemplates(folder);
        // A name under `spawns` becomes a template itself. For the monsters of objects and arenas
        // below, only what they spawn does, because they are placed as objects in their own right.
        for (const Yaml& name : m_source["spawns"].items())
            addTemplate(name);
        for (const auto& [name, source] : m_source["objects"].entries()) {
            if (source.has("monster"))
                addTemplatesFor(source["monster"]);
        }
        for (const auto& [name, arena] : m_source["arenas"].entries()) {
            for (const Yaml& wave : wavesOf(arena)) {
                for (const Member& member : readWave(wave))
                    addTemplatesFor(member.name);
            }
        }
    }

    /// Even the town needs these, because the hero menu previews the skills.
    void addSkillTemplates(std::string_view folder)
    {
        for (const std::string& path : m_level.job.files(folder, "/rig.yaml")) {
            for (const auto& [name, value] : m_level.job.yaml(path)["rows"].entries()) {
                const int row = m_level.job.number("actor", value.key());
                // The rows of heroes and rivals are left out, since addHeroes and addRivals give
                // them to real objects.
                if (!game::isOneOf(row, game::kHero0Row, game::kHero1Row, game::kRival0Row, game::kRival1Row))
                    addPlainTemplate(row, kPlainClass);
            }
        }
    }

    void addPlainTemplate(int row, ClassId classId)
    {
        // The first call for a row wins and later ones do nothing, so callers need not ask whether
        // the row is taken.
        if (m_templateRows.insert(row).second)
            m_level.add({.classId = classId, .row = row, .source = m_source});
    }

    void addTemplate(const Yaml& name)
    {
        // A name that is no monster is taken for an actor and becomes a plain template with that
        // actor's row.
        if (!Beast::exists(m_level, name)) {
            const int row = m_level.job.number("actor", name);
            if (row < game::kHeroCount)
                name.fail("the game takes whoever has a hero's row for the hero");
            return addPlainTemplate(row, kPlainClass);
        }
        // The name is entered before its own spawns are followed. If A spawns B and B spawns A,
        // the second visit to A returns here instead of going round for ever.
        if (!m_templateBeasts.insert(name.text()).second)
            return;
        const Beast beast(m_level, name);
        // The row set is shared with the plain templates, so a monster also clashes with a plain
        // template that took its row earlier. Warning and DisperseZone skip that test and leave
        // their row unrecorded.
        const Object object = beast.make({.level = monsterLevel({})});
        // The warning and the disperse zone are found by their class.
        if (!game::isOneOf(beast.classId(), ClassId::Warning, ClassId::DisperseZone) &&
            !m_templateRows.insert(object.row).second)
            name.fail("shares its rig's row with another template, and the game would spawn only the first");
        m_level.add(object);
        addTemplatesFor(name);
    }

    void addTemplatesFor(const Yaml& monster)
    {
        for (const Yaml& spawned : Beast(m_level, monster).spawns())
            addTemplate(spawned);
    }

    // ---- Named objects

    Object& addObject(const Yaml& source)
    {
        // The first key that matches decides the kind. The list of allowed keys then refuses a
        // second one: an entry with both `npc` and `portal` goes to addNpc, which does not allow
        // `portal`.
        if (source.has("monster"))
            return addLoneMonster(source);
        if (source.has("npc"))
            return addNpc(source);
        if (source.has("scenery")) {
            source.allowKeys({"scenery", "at", "hidden", "layer", "pose"});
            return addProp(ClassId::Scenery, source["scenery"], source);
        }
        if (source.has("portal")) {
            source.allowKeys({"portal", "at", "hidden", "layer", "reach", "aura", "scripts"});
            Object& portal = addProp(ClassId::Portal, source["portal"], source);
            portal.properties = {auraOf(source)};
            return portal;
        }
        if (source.has("showcase")) {
            source.allowKeys({"showcase", "hidden"});
            // A hidden object gets no wake flag, so coming on screen does not wake it.
            const int flags = source["hidden"].flagOr(false) ? 0 : toInt(ActorFlag::WakeOnScreen);
            const Spot spot = m_level.spot(source["showcase"]);
            return m_level.add({.classId = ClassId::WeaponShowcase, .flags = flags, .spot = spot, .source = source});
        }
        if (source.has("spawn_point"))
            return addSpawnPoint(m_level.footing(source.allowKeys({"spawn_point"})["spawn_point"]), source);
        source.fail("must be a `monster`, `npc`, `scenery`, `portal`, `showcase` or `spawn_point`");
    }

    Object& addSpawnPoint(Spot spot, const Yaml& source)
    {
        return m_level.add({.classId = ClassId::SpawnPoint, .spot = spot, .source = source});
    }

    // The shared part of scenery, portals and NPCs. Callers check the allowed keys first and fill
    // in the properties of their class afterwards.
    Object& addProp(ClassId classId, const Yaml& rig, const Yaml& source)
    {
        Object object{.classId = classId, .row = m_level.job.number("actor", rig), .source = source};
        if (object.row < game::kHeroCount)
            rig.fail("the game takes whoever has a hero's row for the hero");
        object.spot = m_level.spot(source["at"]);
        object.area = around(object.spot, source["reach"].integerOr(kDefaultTalkReach, 1));
        object.bornState = source["pose"].integerOr(0, 0);
        // The sign is turned round: `layer: 2` is stored as -2.
        object.drawLayer = -source["layer"].integerOr(0);
        if (!source["hidden"].flagOr(false))
            object.set(ActorFlag::WakeOnScreen);
        return m_level.add(object);
    }

    Object& addNpc(const Yaml& source)
    {
        source.allowKeys({"npc", "at", "hidden", "reach", "pose", "scripts"});
        const Yaml person = m_cast["npcs"][source["npc"].text()];
        if (!person)
            source["npc"].fail("the cast has no such person");
        person.allowKeys({"rig", "turns", "missions", "speed", "sounds"});

        // A person without a `rig` uses the actor that bears the person's own name.
        Object& npc = addProp(ClassId::Npc, person.has("rig") ? person["rig"] : source["npc"], source);
        // A script without `on` counts as a talk, which matches the trigger that compileScripts
        // gives to an NPC's script.
        const bool talks = std::ranges::any_of(source["scripts"].entries(), [](const auto& script) {
            return script.second["on"].textOr("talk") == "talk";
        });
        // Shifted by one so that 0 can stand for no missions: group 0 is stored as 1.
        const int missionGroup = person.has("missions") ? m_level.number("missionGroup", person["missions"]) + 1 : 0;
        // The game reads these by position, so a value must keep its place even when it is
        // constant.
        npc.properties = {talks,
                          false, // Rigs face right.
                          person["turns"].choiceOr(1, {"never", "and_back", "for_good"}),
                          0,
                          missionGroup,
                          person["speed"].integerOr(kDefaultNpcSpeed, 1),
                          person["sounds"].flagOr(false)};
        return npc;
    }

    Object& addLoneMonster(const Yaml& source)
    {
        source.allowKeys({"monster", "at", "level", "hidden", "reach", "after", "alerted_with"});
        const Beast beast(m_level, source["monster"]);
        Posting posting{.level = monsterLevel(source)};
        // Both links follow the same rules: the monster must be of an ordinary class and the link
        // must not name the hero. A link that was left out is null and passes.
        for (const Yaml& link : {source["after"], source["alerted_with"]}) {
            if (link && !beast.isOrdinary())
                link.fail("works only for the classes 30 to 32; hide the monster and let a script place it");
            if (link && m_level.object(link).slot == Level::kHeroSlot)
                link.fail("must be a monster");
        }
        if (source.has("after")) {
            // Replaces the default wake, so that the monster waits for the death of the one in
            // `deathSlot`.
            posting.wake = Posting::Wake::Death;
            posting.deathSlot = m_level.object(source["after"]).slot;
        }
        if (source.has("alerted_with"))
            posting.alertedWithSlot = m_level.object(source["alerted_with"]).slot;

        Object& monster = addMonster(beast, posting, m_level.footing(source["at"], Direction::Left));
        monster.source = source;
        monster.area = around(monster.spot, source["reach"].integerOr(kDefaultWakeReach, 1));
        // addMonster has set one of the two wake flags, depending on the class, so both are
        // cleared.
        if (source["hidden"].flagOr(false))
            monster.flags &= ~(toInt(ActorFlag::WakeOnScreen) | toInt(ActorFlag::WakeAtOnce));
        return monster;
    }

    // Used for lone monsters and arena members alike. The caller may still change the object
    // through the reference, as addLoneMonster does to hide it.
    Object& addMonster(const Beast& beast, const Posting& posting, Spot spot)
    {
        Object& monster = m_level.add(beast.make(posting));
        monster.spot = spot;
        // The screen does not wake a clone.
        monster.set(beast.classId() == ClassId::Clone ? ActorFlag::WakeAtOnce : ActorFlag::WakeOnScreen);
        // Without this flag a monster comes in with the appearance effect.
        if (posting.wake == Posting::Wake::Screen || !m_level.actorOfRow(game::kAppearanceRow))
            monster.set(ActorFlag::Visible);

        // Spawn points go into the view's width to the left of the monster, cut off at the map's
        // margin. For a monster at 1500 the stretch begins at 700 plus the margin.
        const int from = std::max(spot.x - kViewWidth + kMapMargin, kMapMargin);
        for (int i = 0, count = beast.spawnPointCount(); i < count; ++i)
            addSpawnPoint(spread(from, spot.x, i, count, monster.source), monster.source);
        return monster;
    }

    /// The place of one among several who stand in a stretch, at changing depths.
    Spot spread(int from, int to, int index, int count, const Yaml& where) const
    {
        constexpr std::array kDepthPercents{50, 20, 80, 35, 65};
        const MapInfo& map = m_level.map;
        // Divides the stretch into count + 1 parts, so nobody stands on either end. Three between
        // 1000 and 1800 get 1200, 1400 and 1600.
        const int x = from + (to - from) * (index + 1) / (count + 1);
        // Each index starts at its own depth and goes on through the others until the ground is
        // free: index 1 tries 20, 80, 35, 65 and 50 percent. With walkable ground from 200 to 400,
        // 20 percent is y 240. x is never shifted, so if all five are blocked the level fails.
        for (std::size_t attempt = 0; attempt < kDepthPercents.size(); ++attempt) {
            const int percent = kDepthPercents[(index + attempt) % kDepthPercents.size()];
            if (const int y = map.walkTop + (map.walkBottom - map.walkTop) * percent / 100; map.isWalkable(x, y))
                return {x, y, Direction::Left};
        }
        where.fail(fmt::format("the ground is blocked at x {}", x));
    }

    // ---- Arenas

    void addArenas(Object& root)
    {
        // Points at the place where the next arena's slot belongs: first in the root, then in the
        // arena added last. With arenas A and B the root holds A, A holds B, and B keeps kNone as
        // the end of the chain.
        int* link = &root.properties[kFirstArenaProperty];
        int reached = 0;
        for (const auto& [name, source] : m_source["arenas"].entries()) {
            Object& arena = addArena(source, reached);
            m_level.nameObject(source.key(), arena);
            *link = arena.slot;
            link = &arena.properties[kNextArenaProperty];
            // Works out to the arena's `to`, because its area begins kEntryRoom later and is that
            // much narrower.
            reached = arena.area.x + arena.area.width;
        }
    }

    Object& addArena(const Yaml& source, int reached)
    {
        source.allowKeys({"from", "to", "monsters", "waves"});
        const int end = m_level.map.width - kMapMargin;
        const int from = source["from"].integer(kMapMargin, end - kViewWidth);
        const int to = source["to"].integerOr(from + kViewWidth, from + kViewWidth, end);
        // Arenas must be listed by their right ends. They may overlap, and two may end at the same
        // x.
        if (to < reached)
            source.fail("must not end before the arena before it");
        // The whole height, because the area bounds the camera too.
        const PixelRect area{from + kEntryRoom, 0, to - from - kEntryRoom, m_level.map.height};
        // From 1000 to 1800 the stored area has x 1400 and width 400; the entry room of 400 is
        // what the game adds back. The second property is the link to the next arena, which
        // addArenas fills in.
        Object& arena = m_level.add({.classId = ClassId::Battle,
                                     .flags = toInt(ActorFlag::WakeOnScreen),
                                     .spot = {to, m_level.middleDepth()},
                                     .area = area,
                                     .properties = {0, kNone},
                                     .source = source});
        std::vector<int> waveBefore;
        // Each wave receives the slots of the wave before it; the first one receives an empty
        // list.
        for (const Yaml& wave : wavesOf(source))
            waveBefore = addWave(arena, readWave(wave), waveBefore);
        return arena;
    }

    /// Each member of a later wave comes when one of the wave before has died. Gives the members' slots.
    std::vector<int> addWave(const Object& arena, const std::vector<Member>& members, const std::vector<int>& before)
    {
        const int right = arena.area.x + arena.area.width;
        const int count = static_cast<int>(members.size());
        std::vector<int> slots;
        for (int i = 0; i < count; ++i) {
            const auto& [name, options] = members[i];
            const Beast beast(m_level, name);
            if (!beast.isOrdinary())
                name.fail("only the classes 30 to 32 fight in arenas; put a boss among the objects");
            // For an area from 1400 to 1800 the stretch is 1280 to 1680, so three members stand at
            // 1380, 1480 and 1580.
            const Spot spot = options.has("at")
                                  ? m_level.footing(options["at"], Direction::Left)
                                  : spread(arena.area.x - kButtonRoom, right - kButtonRoom, i, count, name);
            // The left bound is the arena's `from`, since the area starts kEntryRoom after it.
            // Places chosen by spread lie inside, so only an `at` can fail here.
            if (!isWithin(spot.x, arena.area.x - kEntryRoom, right))
                options["at"].fail("lies outside the arena");
            // An empty `before` marks the first wave, which the arena itself wakes. Later members
            // are dealt out in turn over the wave before: five members after a wave of two wait
            // for members 0, 1, 0, 1 and 0.
            const Posting posting{.level = monsterLevel(options),
                                  .wake = before.empty() ? Posting::Wake::Arena : Posting::Wake::Death,
                                  .arenaSlot = arena.slot,
                                  .deathSlot = before.empty() ? kNone : before[i % before.size()]};
            Object& monster = addMonster(beast, posting, spot);
            if (options["key"].flagOr(false))
                monster.set(ActorFlag::KeyMember);
            slots.push_back(monster.slot);
        }
        return slots;
    }

    Level& m_level;
    const Yaml m_source;
    const Yaml m_cast;
    // Rows that already have a template, since the game uses the first object of a row.
    std::set<int> m_templateRows;
    // Monsters whose template was begun, entered by name before their spawns are followed.
    std::set<std::string> m_templateBeasts;
};

} // namespace

// Follows the order of the waves and repeats a name for each copy, so `count: 3` gives it three
// times.
std::vector<Yaml> arenaMembers(const Yaml& arena)
{
    std::vector<Yaml> names;
    for (const Yaml& wave : wavesOf(arena)) {
        for (const Member& member : readWave(wave))
            names.push_back(member.name);
    }
    return names;
}

Yaml readCast(Job& job)
{
    return job.yaml("game/cast.yaml").allowKeys({"heroes", "speakers", "npcs"});
}

// Has to run before compileScripts, which finds the owners of scripts by the names given here.
void placeObjects(Level& level)
{
    Stage(level).build();
}

} // namespace content::levels
