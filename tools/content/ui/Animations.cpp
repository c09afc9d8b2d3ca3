/*
 * Compiles each animation by matching its targets against the placed widgets and spreading every
 * motion over the channels it sets. Each channel appends keys to the track of one widget and
 * property, so several motions can feed the same track. Only when all motions are read are the
 * tracks sorted by time and written out, together with the duration.
 */
#include "ui/Animations.h"

#include <algorithm>

#include <fnmatch.h>

namespace content::ui {
namespace {

constexpr std::string_view kEasings[] = {"linear", "in", "out", "smooth", "back", "step"};

struct Key {
    double seconds = 0;
    double value = 0;
    // A view, so it may only point at text that outlives the key, such as the literals of
    // kEasings.
    std::string_view easing;
};

/// By widget index and property.
using Tracks = std::map<std::pair<int, std::string_view>, std::vector<Key>>;

/// How a property of the source becomes one of the compiled file.
struct Channel {
    // One source key can feed several properties, as `color` does, and one property can have
    // several sources, as `x` and `dx` do.
    std::string_view source;
    std::string_view property;
    // `rest` is the widget as the layout placed it, which turns relative values into absolute
    // ones: a `dx` of 10 on a widget at x 100 gives 110.
    double (*value)(const Yaml& written, const Scope& scope, const Placed& rest);
};

using Written = const Yaml&;
using In = const Scope&;
using Rest = const Placed&;

constexpr auto kPlain = [](Written v, In s, Rest) { return s.number(v); };
constexpr auto kScaleX = [](Written v, In s, Rest rest) { return rest.scale.x * s.number(v); };
constexpr auto kScaleY = [](Written v, In s, Rest rest) { return rest.scale.y * s.number(v); };

// Channels with the same source must stay next to each other, because addMotion drops a repeated
// key only when it equals the one before.
constexpr Channel kChannels[] = {
    {"x", "x", kPlain},
    {"y", "y", kPlain},
    {"dx", "x", [](Written v, In s, Rest rest) { return rest.position.x + s.number(v); }},
    {"dy", "y", [](Written v, In s, Rest rest) { return rest.position.y + s.number(v); }},
    {"scale", "scale_x", kScaleX},
    {"scale", "scale_y", kScaleY},
    {"scale_x", "scale_x", kScaleX},
    {"scale_y", "scale_y", kScaleY},
    {"rotation", "rotation", [](Written v, In s, Rest rest) { return rest.rotation + s.number(v); }},
    {"opacity", "opacity", kPlain},
    {"color", "red", [](Written v, In s, Rest) -> double { return s.resolve(v).colour().r; }},
    {"color", "green", [](Written v, In s, Rest) -> double { return s.resolve(v).colour().g; }},
    {"color", "blue", [](Written v, In s, Rest) -> double { return s.resolve(v).colour().b; }},
    {"visible", "visible", [](Written v, In s, Rest) -> double { return s.resolve(v).flag(); }},
};

/// A target is "root", or names with wildcards, each somewhere under the one before: "PNL_LIST/BTN_*".
bool matches(const std::vector<Placed>& widgets, int index, const std::string& target)
{
    if (target == "root")
        return index == 0;
    // The last part is tested on the widget itself and the rest on its ancestors. For
    // "PNL_LIST/BTN_*" the button must match first, then any parent above it may be PNL_LIST.
    const size_t slash = target.rfind('/');
    const std::string last = slash == std::string::npos ? target : target.substr(slash + 1);
    if (fnmatch(last.c_str(), widgets[index].name.c_str(), 0) != 0)
        return false;
    if (slash == std::string::npos)
        return true;
    // Tries every ancestor, not just the nearest match, since with three or more parts a higher
    // one may fit where a lower one fails.
    for (int above = widgets[index].parent; above >= 0; above = widgets[above].parent) {
        if (matches(widgets, above, target.substr(0, slash)))
            return true;
    }
    return false;
}

/// `keys` maps times to a value or to [value, easing]; a lone value holds from the start.
void addKeys(const Description& motion, const Channel& channel, const Placed& rest, double start, std::vector<Key>& out)
{
    const Scope& scope = motion.scope();
    const Yaml keys = motion[channel.source];
    if (keys.isScalar())
        return out.push_back({start, channel.value(keys, scope, rest), "step"});

    // First in the order of the source, not of time.
    bool isFirst = true;
    for (const auto& [time, written] : keys.entries()) {
        // The time is a map key, so it is wrapped as a Yaml to be read like any other number. With
        // a start of 0.5, a key at -0.2 lands at 0.3 and is accepted.
        const double seconds = start + scope.number(written.withText(time));
        if (seconds < 0)
            written.fail("lies before the start");
        // An easing written with the key wins over the `ease` of the motion. With neither, the key
        // stays linear.
        const Yaml easing = written.isList() ? written.items(2, 2)[1] : motion["ease"];
        Key key{seconds, channel.value(written.isList() ? written[0] : written, scope, rest), "linear"};
        if (easing)
            key.easing = kEasings[easing.choice(kEasings)];
        // An earlier motion of the same property rests until this one begins.
        if (std::exchange(isFirst, false) || channel.source == "visible")
            key.easing = "step";
        out.push_back(key);
    }
}

void addMotion(const Description& motion, const std::vector<int>& targets, const std::vector<Placed>& widgets,
               Tracks& tracks)
{
    std::vector<std::string_view> keys = {"ease", "delay", "stagger"};
    for (const Channel& channel : kChannels) {
        if (keys.back() != channel.source)
            keys.push_back(channel.source);
    }
    motion.allowKeys(keys);

    // The start moves on with each target, in widget order: a delay of 0.5 and a stagger of 0.1
    // start three widgets at 0.5, 0.6 and 0.7.
    double start = motion.numberOr("delay", 0);
    for (const int index : targets) {
        for (const Channel& channel : kChannels) {
            if (motion[channel.source])
                addKeys(motion, channel, widgets[index], start, tracks[{index, channel.property}]);
        }
        start += motion.numberOr("stagger", 0);
    }
}

Tracks tracksOf(const Library& library, const Yaml& animation, const std::vector<Placed>& widgets)
{
    Tracks tracks;
    for (const auto& [target, motions] : animation.entries()) {
        // These two keys are settings that share the map with the targets.
        if (target == "loop" || target == "duration")
            continue;
        std::vector<int> targets;
        for (int index = 0; index < std::ssize(widgets); ++index) {
            if (matches(widgets, index, target))
                targets.push_back(index);
        }
        if (targets.empty())
            motions.fail("the layout has no such widget");
        // A motion can also be just the name of a shared definition, which Description looks up in
        // the library.
        for (const Yaml& motion : motions.oneOrMany())
            addMotion(Description(library, motion, {}), targets, widgets, tracks);
    }
    return tracks;
}

Value compileAnimation(const Library& library, const Yaml& animation, const std::vector<Placed>& widgets)
{
    // The written duration is a minimum: 1 with a last key at 1.4 becomes 1.4.
    double duration = animation["duration"].numberOr(0, 0);
    Value::List compiled;
    for (auto& [target, keys] : tracksOf(library, animation, widgets)) {
        // Motions append their keys one after another, so a track may be out of order until here.
        // The sort is stable so that keys at the same time keep their source order.
        std::ranges::stable_sort(keys, {}, &Key::seconds);
        Value::List list;
        for (const Key& key : keys) {
            list.push_back(Value::List{key.seconds, key.value, key.easing});
            duration = std::max(duration, key.seconds);
        }
        compiled.push_back(Value::Map{{"widget", target.first}, {"property", target.second}, {"keys", list}});
    }
    const bool loops = animation["loop"].flagOr(false);
    if (loops && duration == 0)
        animation["loop"].fail("needs an animation that takes time");
    return Value::Map{{"duration", duration}, {"loop", loops}, {"tracks", compiled}};
}

} // namespace

Value compileAnimations(const Library& library, const Yaml& animations, const std::vector<Placed>& widgets)
{
    Value compiled = Value::Map{};
    for (const auto& [name, animation] : animations.entries())
        compiled[name] = compileAnimation(library, animation, widgets);
    return compiled;
}

} // namespace content::ui
