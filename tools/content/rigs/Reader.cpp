/*
 * Turns a rig's YAML into a Rig, and fails at the entry that is wrong. Bones come first, parents
 * before children, and yield a rest pose; the draw order then settles its layers, and only after
 * that can animations copy it. Each key that poses changes a copy of the rest pose or of the pose
 * before it, and a key may also add a cue and an advance.
 */
#include "rigs/Reader.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace content::rigs {
namespace {

// Ends both recursions, over the parents of bones and over poses made from poses, when they run in
// a circle.
constexpr int kMaxDepth = 16;
// Leaves room to put a bone just above or below another.
constexpr int kLayerSpacing = 2;
constexpr int kMaxPoints = 4000;
constexpr int kMaxPauseTicks = 200;
constexpr int kMaxKeyField = 999;
// These two values of a key stand for the current skill's.
constexpr int kSkillParticle = 1;
constexpr int kSkillSummon = 2;

// The choice is cast from its place in the list, so the words must stand in the order of Ease's
// values.
Ease readEase(const Yaml& yaml, Ease fallback)
{
    return static_cast<Ease>(
        yaml.choiceOr(static_cast<int>(fallback), {"linear", "in", "out", "in_out", "back", "hold"}));
}

// Serves one rig: run moves the result out, so it may be called only once. What the constructor
// takes is kept by reference.
class Reader {
public:
    Reader(const Source& source, const Art& art, const FindNumber& findNumber)
        : m_source(source), m_yaml(source.yaml), m_art(art), m_findNumber(findNumber)
    {
    }

    Rig run()
    {
        // Must come before any box or advance is read, as scaled multiplies by it.
        m_rig.scale = m_yaml["scale"].numberOr(1, 0.1, 10);
        m_rig.mirrored = m_source.isActor();
        for (const auto& [name, bone] : m_yaml["bones"].entries())
            addBone(bone.key(), 0);
        readDrawOrder();
        for (const AnimationEntry& entry : m_source.animations)
            m_rig.animations.push_back(readAnimation(entry));
        for (const auto& [id, set] : m_yaml["equipment"].entries())
            m_rig.equipment.push_back(readSet(set));
        return std::move(m_rig);
    }

private:
    int findBone(const std::string& name) const
    {
        const auto found = std::ranges::find(m_rig.bones, name, &Bone::name);
        return found == m_rig.bones.end() ? -1 : static_cast<int>(found - m_rig.bones.begin());
    }

    int bone(const Yaml& name) const
    {
        const int index = findBone(name.text());
        if (index < 0)
            name.fail("no such bone");
        return index;
    }

    /// Adds its parents first.
    int addBone(const Yaml& name, int depth)
    {
        if (const int known = findBone(name.text()); known >= 0)
            return known;
        const Yaml yaml = m_yaml["bones"][name.text()];
        if (!yaml || depth == kMaxDepth)
            name.fail(yaml ? "the bone is its own ancestor" : "no such bone");
        yaml.allowKeys({"parent", "pivot", "show"});

        // The parent is added before this bone is pushed, which gives it the lower index. If an
        // arm is listed first and names the torso as its parent, the torso becomes bone 0 on layer
        // 0 and the arm bone 1 on layer 2. For the same reason a circle never meets a known bone,
        // and runs on until the depth check above.
        Bone added{name.text(), yaml["parent"] ? addBone(yaml["parent"], depth + 1) : -1, {}};
        if (yaml["pivot"]) {
            const auto pivot = yaml["pivot"].items(2, 2);
            added.pivot = {pivot[0].number(), pivot[1].number()};
        }
        BonePose rest;
        rest.layer = static_cast<int>(m_rest.size()) * kLayerSpacing;
        // A bone shows the drawing of its own name unless told otherwise, and nothing if there is
        // none.
        rest.drawing = m_art.has(added.name) ? added.name : "";
        if (yaml["show"])
            rest.drawing = readDrawing(yaml["show"], rest.drawing);
        m_rig.bones.push_back(added);
        m_rest.push_back(rest);
        return static_cast<int>(m_rest.size()) - 1;
    }

    void readDrawOrder()
    {
        // Bones that the list leaves out stay in front, in their own order.
        int layer = -m_yaml["draw"].size() * kLayerSpacing;
        // Three listed bones get the layers -6, -4 and -2, all behind the unlisted ones, which
        // start at 0.
        for (const Yaml& name : m_yaml["draw"].items()) {
            m_rest[bone(name)].layer = layer;
            layer += kLayerSpacing;
        }
    }

    /// A library may name drawings that a rig does without.
    std::string readDrawing(const Yaml& name, const std::string& fallback) const
    {
        if (name.text() == "none")
            return "";
        if (m_art.has(name.text()))
            return name.text();
        if (!m_source.libraryFiles.contains(name.file()))
            name.fail("the art has no group with this id");
        return fallback;
    }

    // Values replace those in the pose and are not added to them; fields left out stay as they
    // are. A bare number is a turn.
    void applyBone(BonePose& pose, const BonePose& rest, const Yaml& yaml) const
    {
        if (yaml.isScalar()) {
            pose.turn = yaml.number();
            return;
        }
        yaml.allowKeys({"turn", "x", "y", "scale", "scale_x", "scale_y", "opacity", "show", "above", "below"});
        pose.turn = yaml["turn"].numberOr(pose.turn);
        pose.offset = {yaml["x"].numberOr(pose.offset.x), yaml["y"].numberOr(pose.offset.y)};
        // The field for one axis wins: a scale of 2 with a scale_y of 1 gives 2 by 1.
        pose.scale = {yaml["scale_x"].numberOr(yaml["scale"].numberOr(pose.scale.x)),
                      yaml["scale_y"].numberOr(yaml["scale"].numberOr(pose.scale.y))};
        pose.opacity = yaml["opacity"].numberOr(pose.opacity, 0, 1);
        if (yaml["show"])
            pose.drawing = readDrawing(yaml["show"], rest.drawing);
        // Counts from the other bone's layer at rest, whatever this pose does to that bone. If
        // both are given, "below" wins.
        if (yaml["above"])
            pose.layer = m_rest[bone(yaml["above"])].layer + 1;
        if (yaml["below"])
            pose.layer = m_rest[bone(yaml["below"])].layer - 1;
    }

    /// Takes a pose's name, or a pose written out.
    void applyPose(Pose& pose, const Yaml& yaml, int depth = 0) const
    {
        // A pose's name and its content take a level each, so a key that names a pose can reach
        // through eight named poses.
        if (depth == kMaxDepth)
            yaml.fail("the pose is made from itself");
        if (yaml.isScalar()) {
            if (!m_yaml["poses"].has(yaml.text()))
                yaml.fail("no such pose");
            return applyPose(pose, m_yaml["poses"][yaml.text()], depth + 1);
        }
        // The base goes first, so that the pose's own entries override it.
        if (yaml["from"])
            applyPose(pose, yaml["from"], depth + 1);
        for (const auto& [name, value] : yaml.entries()) {
            if (name != "from") {
                const int index = bone(value.key());
                applyBone(pose[index], m_rest[index], value);
            }
        }
    }

    /// Takes a box's name, or [x, y, width, height].
    Box readBox(const Yaml& yaml) const
    {
        const Yaml box = yaml.isScalar() ? m_yaml["boxes"][yaml.text()] : yaml;
        if (yaml.isScalar() && !box)
            yaml.fail("no such box");
        const auto values = box.items(4, 4);
        return {scaled(values[0], -kMaxPoints), scaled(values[1], -kMaxPoints), scaled(values[2], 0),
                scaled(values[3], 0)};
    }

    // Checks the range before scaling, and rounds halves away from zero: at a scale of 0.5, 15
    // points give 8 and -15 give -8.
    int scaled(const Yaml& points, int min) const
    {
        return static_cast<int>(std::lround(points.number(min, kMaxPoints) * m_rig.scale));
    }

    // 0 means none, so a number written out starts at 1; a name goes to the caller's lookup.
    int readNumber(std::string_view kind, const Yaml& yaml) const
    {
        if (!yaml)
            return 0;
        return yaml.isNumber() ? yaml.integer(1) : m_findNumber(kind, yaml);
    }

    int readSpawn(std::string_view kind, const Yaml& yaml, int skillValue) const
    {
        if (!yaml)
            return 0;
        if (yaml.text() == "skill")
            return skillValue;
        const int id = readNumber(kind, yaml);
        // A number equal to skillValue would be taken for the skill's own: particle 1 is refused
        // and particle 2 passes, while for summons it is the other way round.
        if (id == skillValue || id < 1 || id > kMaxKeyField)
            yaml.fail(fmt::format("a key cannot name the {} numbered {}", kind, id));
        if (const int classId = m_yaml["class"].integerOr(0); classId == 50 || classId == 69)
            yaml.fail("this class spawns nothing from its keys");
        return id;
    }

    void readHit(Cue& cue, const Yaml& hit) const
    {
        hit.allowKeys({"box", "area", "reaction", "stun", "freeze", "sound"});
        cue.kind = !hit["area"]
                       ? KeyKind::HitInLane
                       : hit["area"].pick<KeyKind>(
                             {{"lane", KeyKind::HitInLane}, {"box", KeyKind::HitInBox}, {"all", KeyKind::HitAll}});
        if (cue.kind == KeyKind::HitAll && m_source.kind == Kind::Monster)
            hit["area"].fail("never lands for a monster");
        if (cue.kind != KeyKind::HitAll)
            cue.attackBox = readBox(hit["box"]);
        // Set for every hit, even to 0, so its presence is what marks a cue as a hit.
        cue.hitId = readReaction(hit["reaction"]);
        cue.stunTicks = hit["stun"].integerOr(0, 1, kMaxPauseTicks);
        cue.freezeTicks = hit["freeze"].integerOr(0, 0, kMaxPauseTicks);
        // Overwrites nothing: readCue refuses a key that has both a hit and a sound of its own.
        cue.sound = readNumber("sound", hit["sound"]);
    }

    std::optional<Cue> readCue(const Yaml& key) const
    {
        // Counts the fields present, whatever their values, as a cue has room for one kind.
        // Screen, particle and summon fit beside each of them, and on their own leave the kind at
        // None.
        const int kinds = key.has("hit") + key.has("sound") + key.has("mark") + key.has("dispel");
        if (kinds > 1)
            key.fail("only one of hit, sound, mark and dispel fits on a tick");
        if (kinds == 0 && !key["screen"] && !key["particle"] && !key["summon"])
            return std::nullopt;

        Cue cue;
        cue.sound = readNumber("sound", key["sound"]);
        if (key["hit"])
            readHit(cue, key["hit"]);
        else if (key["dispel"].flagOr(false))
            cue.kind = KeyKind::Dispel;
        else if (key["sound"] || key["mark"].flagOr(false))
            cue.kind = KeyKind::Plain;
        cue.screenEffect = readScreenEffect(key["screen"]);
        cue.particle = readSpawn("particle", key["particle"], kSkillParticle);
        cue.summon = readSpawn("summon", key["summon"], kSkillSummon);
        return cue;
    }

    void readKey(Animation& animation, const Yaml& key, int tick, Ease ease) const
    {
        // Read before a new pose is added, so that an advance spans the way from the last pose to
        // this tick. With poses at 0 and 6, an advance on tick 10 covers 6 to 10, whether or not
        // its key has a pose.
        const int lastPoseTick = animation.keys.back().tick;
        const std::optional<Cue> cue = readCue(key);
        if (tick == 0 && (key["advance"] || (cue && m_source.isActor())))
            key.fail("an actor acts on nothing at tick 0; use tick 1");
        if (cue)
            animation.cues[tick] = *cue;
        if (key["advance"])
            animation.advances.push_back({lastPoseTick, tick, scaled(key["advance"], -kMaxPoints)});
        if (!key["pose"] && !key["with"])
            return;

        // "pose" starts afresh from rest, while "with" alone builds on the pose before. The copy
        // must be made before the clear below, which destroys that pose.
        Pose pose = key["pose"] ? m_rest : animation.keys.back().pose;
        applyPose(pose, key["pose"]);
        applyPose(pose, key["with"]);
        // Takes the place of the rest pose that readAnimation put there, so that tick 0 has a
        // single key.
        if (tick == 0)
            animation.keys.clear();
        animation.keys.push_back({tick, std::move(pose), readEase(key["ease"], ease)});
    }

    Animation readAnimation(const AnimationEntry& entry) const
    {
        const Yaml& yaml = entry.yaml;
        const Ease ease = readEase(yaml["ease"], Ease::InOut);
        Animation animation;
        animation.name = entry.name;
        animation.lengthTicks = entry.lengthTicks;
        animation.ticksPerSample = yaml["every"].integerOr(m_yaml["every"].integerOr(1, 1), 1);
        if (const Yaml body = yaml["body"] ? yaml["body"] : m_yaml["boxes"]["body"])
            animation.bodyBox = readBox(body);
        // Gives the animation a pose at tick 0, and readKey a key to look back at.
        animation.keys.push_back({0, m_rest, ease});

        int firstFreeTick = 0;
        for (const Yaml& key : yaml["keys"].items()) {
            key.allowKeys({"at", "pose", "with", "ease", "advance", "hit", "sound", "mark", "dispel", "screen",
                           "particle", "summon"});
            const int tick = key["at"].integer(0, animation.lengthTicks - 1);
            if (tick < firstFreeTick)
                key["at"].fail(fmt::format("must be at least {}: after the key before and its stun", firstFreeTick));
            readKey(animation, key, tick, ease);
            // The stun, or one tick without it, must pass before the next key: a hit on tick 10
            // with a stun of 5 allows the next on 15. This keeps the keys in rising order with one
            // cue a tick at most, and ends the stun within the animation.
            firstFreeTick = tick + key["hit"]["stun"].integerOr(1, 1, animation.lengthTicks - tick);
        }
        // Leads back to the first pose. Other keys lie at lengthTicks - 1 at the latest, so this
        // one stays last.
        if (yaml["loop"].flagOr(false))
            animation.keys.push_back({animation.lengthTicks, animation.keys.front().pose, animation.keys.front().ease});
        if (entry.facesLeft) {
            // Mirrors about x = 0: a box from 10 to 40 comes to lie from -40 to -10.
            for (auto& [tick, cue] : animation.cues)
                cue.attackBox.x = -cue.attackBox.x - cue.attackBox.width;
        }
        return animation;
    }

    EquipmentSet readSet(const Yaml& yaml) const
    {
        yaml.allowKeys({"replaces", "looks"});
        const auto readDrawings = [&](const Yaml& names) {
            std::vector<std::string> drawings;
            for (const Yaml& name : names.oneOrMany()) {
                // There is no fallback as in readDrawing, even for a library: replacements are
                // matched with drawings by position, so none may drop out.
                if (!m_art.has(name.text()))
                    name.fail("the art has no group with this id");
                drawings.push_back(name.text());
            }
            return drawings;
        };
        EquipmentSet set{yaml.key().integer(0), readDrawings(yaml["replaces"]), {}};
        for (const Yaml& look : yaml["looks"].items()) {
            set.looks.push_back(readDrawings(look));
            if (set.looks.back().size() != set.drawings.size())
                look.fail("needs one drawing for each that the set replaces");
        }
        return set;
    }

    const Source& m_source;
    const Yaml& m_yaml;
    const Art& m_art;
    const FindNumber& m_findNumber;
    Rig m_rig;
    // The pose at rest, with an entry for each of m_rig.bones in the same order; addBone grows
    // both together.
    Pose m_rest;
};

} // namespace

int readReaction(const Yaml& yaml)
{
    if (!yaml)
        return 0;
    // The ids have gaps, so each name carries its number, unlike the eases, which go by their
    // place.
    return yaml.pick<int>({{"flinch", 0},
                           {"knock_down", 1},
                           {"double_up", 2},
                           {"reel", 3},
                           {"bounce", 7},
                           {"push", 60},
                           {"launch_1", 70},
                           {"launch_2", 71},
                           {"launch_3", 72},
                           {"launch_4", 73},
                           {"launch_5", 74}});
}

int readScreenEffect(const Yaml& yaml)
{
    if (!yaml)
        return 0;
    return yaml.pick<int>({{"flash", 1},
                           {"triple_flash", 2},
                           {"light_shake", 3},
                           {"shake", 4},
                           {"strong_shake", 5},
                           {"slow_motion", 6},
                           {"zoom_in", 7},
                           {"end_zoom_in", 8},
                           {"zoom_out", 9},
                           {"end_zoom_out", 10},
                           {"end_all", 11},
                           {"end_light_shake", 13},
                           {"end_shake", 14},
                           {"end_strong_shake", 15},
                           {"end_slow_motion", 16}});
}

Rig readRig(const Source& source, const Art& art, const FindNumber& findNumber)
{
    return Reader(source, art, findNumber).run();
}

} // namespace content::rigs
