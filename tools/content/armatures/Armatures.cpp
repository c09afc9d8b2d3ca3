/*
 * Compiles each armature's YAML into a JSON file of images, bones and movements, with a texture
 * beside it if any image is drawn. The images are built first, because image keys in the movements
 * are stored as indices into their list. A movement's values are looked up through layers: the
 * movement itself, the ones it is `like`, and last the bone's resting values. Armatures that the
 * game knows by name are also held to a table of what it needs, before the JSON is written.
 */
#include "armatures/Armatures.h"

#include "armatures/ArmatureImages.h"
#include "frame/Templates.h"

#include <fmt/core.h>

#include <algorithm>

namespace content {
namespace {

constexpr std::string_view kFolder = "armatures";
// Lower limit of a movement's length, which keeps out zero.
constexpr double kShortestSeconds = 0.01;
constexpr double kLongestSeconds = 600;
constexpr std::array<std::string_view, 7> kEases{"linear", "in", "out", "inOut", "back", "bounce", "hold"};

/// Turns one source value into a channel's number.
using ValueReader = std::function<double(const Yaml&)>;

/// Maps that give the same keys, the strongest first.
using Overlay = std::vector<Yaml>;
using Keys = std::initializer_list<std::string_view>;

/// Absent if no source has any of the keys.
Yaml firstOf(const Overlay& sources, Keys keys)
{
    // Sources are the outer loop, so a stronger source wins even through a later key. If a
    // movement gives `scale: 2` and the bone at rest `scaleX: 3`, then `scaleX` becomes 2. Within
    // one source the first key wins, so `scaleX` beats `scale`.
    for (const Yaml& source : sources) {
        for (const std::string_view key : keys) {
            if (source.has(key))
                return source[key];
        }
    }
    // None of the sources has a key, so this lookup gives an absent value, which callers test for
    // or replace by a default. `sources` must not be empty.
    return sources.front()[*keys.begin()];
}

/// What the game plays and fills in of the armatures that it knows by name.
struct Needs {
    std::string_view armature;
    int movements = 0;
    std::vector<std::string_view> bones;
    std::vector<std::string> images;
    /// Only the end of the first movement shows what comes after it.
    bool firstEnds = false;
};

// Both ends are included: "shuzi_{:02}" from 0 to 99 gives shuzi_00 up to shuzi_99, a hundred
// names.
std::vector<std::string> numbered(std::string_view pattern, int first, int last)
{
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n)
        names.push_back(fmt::format(fmt::runtime(pattern), n));
    return names;
}

const std::vector<Needs>& knownArmatures()
{
    static const std::vector<Needs> needs{
        {.armature = "MainMenu", .movements = 2, .firstEnds = true},
        {.armature = "DynamicButton", .movements = 3},
        {.armature = "WeaponAppear", .movements = 3, .bones = {"WP_ICON"}},
        {.armature = "JL_REWARD",
         .movements = 11,
         .bones = {"UnlockICON0", "UnlockICON1", "UnlockICON2", "UnlockName0", "UnlockName1", "UnlockName2",
                   "UnlockEquipICON", "UnlockEquipName"}},
        {.armature = "MapName", .movements = 14, .bones = {"Layer217"}, .images = numbered("shuzi_{:02}", 0, 99)},
        {.armature = "Arrow", .movements = 2},
        {.armature = "EXPAni",
         .bones = {"LY_0", "LY_1", "LY_2", "LY_3", "LY_4", "LY_5", "LY_6"},
         .images =
             [] {
                 std::vector<std::string> names = numbered("EXP_{}", 0, 9);
                 names.emplace_back("EXP_NONE");
                 return names;
             }()},
        // The idle guide plays movement 13.
        {.armature = "Jiaoxue", .movements = 14},
        // Movement 8 and one for each lottery prize's icon.
        {.armature = "NewReward", .movements = 9},
    };
    return needs;
}

// Keeps references to the source and the images, so both must outlive it, and the images must be
// complete before `movements` asks for their indices.
class ArmatureCompiler {
public:
    ArmatureCompiler(const Yaml& source, const ArmatureImages& images)
        : m_source(source), m_images(images), m_bones(source["bones"].entries())
    {
    }

    Value::List bones() const
    {
        Value::List bones;
        for (const auto& [name, bone] : m_bones) {
            bone.allowKeys({"parent", "blend", "hidden", "image", "x", "y", "rotation", "scale", "scaleX", "scaleY",
                            "opacity", "tint"});
            Value compiled = Value::Map{{"name", name}};
            if (const Yaml parent = bone["parent"]) {
                const int index = boneIndex(parent);
                // `bones` holds just the ones compiled so far, so this refuses a later bone and
                // also the bone itself, whose index equals the size. Parents therefore come before
                // their children, and no loop of parents can form.
                if (index >= std::ssize(bones))
                    parent.fail("a parent must be listed before its children");
                compiled["parent"] = index;
            }
            if (bone["blend"].choiceOr(0, {"normal", "add"}) == 1)
                compiled["additive"] = true;
            bones.push_back(std::move(compiled));
        }
        return bones;
    }

    Value::List movements() const
    {
        Value::List movements;
        // The complete layers of each movement seen so far, by name.
        std::map<std::string, Overlay> earlier;
        for (const auto& [name, source] : m_source["movements"].entries()) {
            checkMovement(source);
            Overlay sources;
            if (const Yaml like = source["like"]) {
                if (!earlier.contains(like.text()))
                    like.fail("no earlier movement has that name");
                sources = earlier.at(like.text());
            }
            // The movement goes in front of the layers it takes over. If C is like B and B is like
            // A, the layers of C are C, B, A. Its name is stored only after `like` has been looked
            // up, so a movement can't be like itself or a later one.
            sources.insert(sources.begin(), source);
            earlier.emplace(name, sources);
            movements.push_back(movement(name, sources));
        }
        if (movements.empty())
            m_source.fail("needs at least one movement");
        return movements;
    }

    /// Holds an armature that the game knows by name to what the game plays and fills in.
    void checkNeeds(const std::string& name) const
    {
        // An armature missing from the table has no needs and passes.
        const auto found = std::ranges::find(knownArmatures(), name, &Needs::armature);
        if (found == knownArmatures().end())
            return;
        const auto movements = m_source["movements"].entries();
        if (std::ssize(movements) < found->movements)
            m_source["movements"].fail(fmt::format("the game plays {} movements of this armature", found->movements));
        // Looking at the movement's own `loop` is enough: the first movement has no earlier one to
        // be like, so it can't take the value over.
        if (found->firstEnds && movements.front().second["loop"].flagOr(false))
            movements.front().second["loop"].fail("the game waits for the end of the first movement");
        for (const std::string_view bone : found->bones) {
            if (std::ranges::find(m_bones, bone, [](const auto& entry) { return entry.first; }) == m_bones.end())
                m_source["bones"].fail(fmt::format("the game needs the bone '{}'", bone));
        }
        for (const std::string& image : found->images) {
            if (!m_images.has(image))
                m_source["images"].fail(fmt::format("the game needs the image '{}'", image));
        }
    }

private:
    int boneIndex(const Yaml& name) const
    {
        const auto found = std::ranges::find(m_bones, name.text(), [](const auto& bone) { return bone.first; });
        if (found == m_bones.end())
            name.fail("the armature has no such bone");
        return static_cast<int>(found - m_bones.begin());
    }

    void checkMovement(const Yaml& source) const
    {
        source.allowKeys({"like", "length", "loop", "bones"});
        for (const auto& [name, moves] : source["bones"].entries()) {
            // Called for its failure on an unknown bone; the index isn't needed here.
            boneIndex(moves.key());
            moves.allowKeys({"delay", "image", "x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity", "tint"});
        }
    }

    Value movement(const std::string& name, const Overlay& sources) const
    {
        const double length = firstOf(sources, {"length"}).number(kShortestSeconds, kLongestSeconds);
        Value::List tracks;
        for (int i = 0; i < std::ssize(m_bones); ++i) {
            const auto& [boneName, rest] = m_bones[i];
            Overlay moves;
            for (const Yaml& source : sources) {
                if (const Yaml bone = source["bones"][boneName])
                    moves.push_back(bone);
            }
            // A hidden bone gets a track only in movements where it, or a movement taken over by
            // `like`, has an entry for it. This must be asked before the resting values are added,
            // since after that `moves` is never empty.
            if (moves.empty() && rest["hidden"].flagOr(false))
                continue;
            // Last, and so the weakest: the bone's resting values fill in the channels that no
            // movement gives.
            moves.push_back(rest);
            tracks.push_back(track(i, moves, length));
        }
        const bool loops = firstOf(sources, {"loop"}).flagOr(false);
        return Value::Map{{"name", name}, {"length", length}, {"loop", loops}, {"tracks", tracks}};
    }

    Value track(int bone, const Overlay& sources, double length) const
    {
        Value track = Value::Map{{"bone", bone}};
        if (const Yaml delay = firstOf(sources, {"delay"}))
            track["delay"] = delay.number(0, length);

        // A channel that no layer gives is left out of the track. One that is given comes whole
        // from the strongest layer; keys of different layers are never mixed.
        const auto channel = [&](std::string_view name, Keys keys, const ValueReader& read) {
            if (const Yaml source = firstOf(sources, keys))
                track[name] = curve(source, length, read);
        };
        const ValueReader number = [](const Yaml& value) { return value.number(); };
        channel("x", {"x"}, number);
        channel("y", {"y"}, number);
        channel("rotation", {"rotation"}, number);
        // `scale` serves both axes, and an axis's own key in the same layer goes before it.
        channel("scaleX", {"scaleX", "scale"}, number);
        channel("scaleY", {"scaleY", "scale"}, number);
        channel("opacity", {"opacity"}, [](const Yaml& value) { return value.number(0, 1); });
        // One colour becomes three channels from 0 to 1, each read from the same `tint` keys: a
        // red of 51 gives 0.2.
        channel("red", {"tint"}, [](const Yaml& value) { return value.colour().r / 255.0; });
        channel("green", {"tint"}, [](const Yaml& value) { return value.colour().g / 255.0; });
        channel("blue", {"tint"}, [](const Yaml& value) { return value.colour().b / 255.0; });
        channel("image", {"image"}, [this](const Yaml& value) { return m_images.indexOf(value); });
        return track;
    }

    static Value curve(const Yaml& source, double length, const ValueReader& read)
    {
        Value::List keys;
        // A plain value holds for the whole movement, as one key at time 0. A map gives a key for
        // each time: `0: 5` becomes [0, 5], and `0.5: [10, out]` becomes [0.5, 10, "out"], with
        // the ease only where the source names one.
        if (!source.isMap()) {
            keys.emplace_back(Value::List{0, read(source)});
            return keys;
        }
        // Below zero, so that a first key at time 0 passes the test for rising times. Two keys at
        // the same time fail it.
        double previous = -1;
        for (const auto& [ignored, key] : source.entries()) {
            const double time = key.key().number(0, length);
            if (time <= previous)
                key.key().fail("times must rise");
            previous = time;
            if (key.isList())
                keys.emplace_back(Value::List{time, read(key.items(2, 2)[0]), kEases[key[1].choice(kEases)]});
            else
                keys.emplace_back(Value::List{time, read(key)});
        }
        return keys;
    }

    const Yaml& m_source;
    const ArmatureImages& m_images;
    std::vector<std::pair<std::string, Yaml>> m_bones;
};

/// Fills in the armature's `parameters`, and leaves `{{n}}` for the numbered images.
Yaml readSource(Job& job)
{
    const Yaml source = readWithTemplate(job, job.name());
    source.allowKeys({"svg", "density", "parameters", "images", "bones", "movements"});
    Parameters parameters = source["parameters"].parameters();
    // Replaces `{{n}}` by itself, so it is still there when the numbered images are expanded. It
    // also overrides an `n` among the armature's own parameters.
    parameters["n"] = "{{n}}";
    return source.substituted(parameters);
}

void compileArmature(Job& job)
{
    const std::string name = stemOf(job.name());
    const std::string asset = fmt::format("{}/{}/{}", kFolder, nameWithin(job.name(), kFolder), name);
    const Yaml source = readSource(job);
    // Draws and writes the texture at once, under the asset's name, and fills the list that the
    // compiler looks images up in.
    const ArmatureImages images(job, source, asset + ".png");
    const ArmatureCompiler compiler(source, images);

    Value root = Value::Map{{"name", name}};
    if (images.hasTexture())
        root["texture"] = name + ".png";
    root["images"] = images.list();
    root["bones"] = compiler.bones();
    root["movements"] = compiler.movements();
    // Comes after `movements`, which has already refused an armature without any.
    compiler.checkNeeds(name);
    job.write(asset + ".ExportJson", root.toJson());
}

} // namespace

void planArmatures(Plan& plan)
{
    plan.jobPerFile(kFolder, ".yaml", compileArmature);
}

} // namespace content
