/*
 * Compiles a layout's description into the tree of values that is written out, and in step with it
 * a flat list of placed widgets for the animations. Each entry is multiplied by its `repeat`,
 * filtered by its `if`, given a kind and that kind's defaults, checked for unknown keys, placed,
 * and written; then its children go the same way. Children see the variables of their parent and,
 * through a function called on demand, its box. The list of widgets and the cache of picture sizes
 * are shared by the whole walk.
 */
#include "ui/Widgets.h"

#include "frame/Svg.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace content::ui {
namespace {

constexpr Pair kScreenSize{800, 480};
constexpr Pair kCentre{0.5, 0.5};
constexpr Colour kCream{255, 241, 207};
constexpr char kDefaultFont[] = "fontlib/thght.ttf";
constexpr double kDefaultFontSize = 18;
constexpr double kDefaultOutline = 1.5;
constexpr int kMaxRepeat = 1000;
// Ends a definition whose children use the definition itself, which would otherwise recurse
// without end.
constexpr int kMaxNesting = 32;

enum class Kind { Panel, Image, Button, Label, Number, Scroll, Slider, Bar };

// In the order of Kind: nameOf uses the kind as an index here, and kindOf casts an index back to a
// kind.
constexpr std::string_view kKindNames[] = {"panel", "image", "button", "label", "number", "scroll", "slider", "bar"};

constexpr std::pair<std::string_view, Kind> kPrefixes[] = {
    {"PNL_", Kind::Panel},  {"IMG_", Kind::Image},  {"BTN_", Kind::Button}, {"Button_", Kind::Button},
    {"LBL_", Kind::Label},  {"ATL_", Kind::Number}, {"ALT_", Kind::Number}, {"SV_", Kind::Scroll},
    {"SLD_", Kind::Slider}, {"PB_", Kind::Bar},
};

std::string_view nameOf(Kind kind)
{
    return kKindNames[static_cast<int>(kind)];
}

/// The children of a container count from its bottom left corner, all others from their parent's anchor.
bool isContainer(Kind kind)
{
    return kind == Kind::Panel || kind == Kind::Scroll;
}

// The keys that a widget of this kind may have, the common ones first. A key that is read
// elsewhere in the compiler has to be listed here too, or allowKeys fails on it unless it is a
// parameter.
std::vector<std::string_view> keysOf(Kind kind)
{
    std::vector<std::string_view> keys = {"name",    "kind",   "if",   "repeat",  "from",    "step",    "columns",
                                          "at",      "size",   "rect", "anchor",  "scale",   "z",       "rotation",
                                          "opacity", "color",  "tag",  "visible", "touch",   "enabled", "picture",
                                          "slice",   "bright", "flip", "fill",    "children"};
    const auto add = [&](std::initializer_list<std::string_view> more) { keys.insert(keys.end(), more); };
    switch (kind) {
    case Kind::Panel:
        add({"clip"});
        break;
    case Kind::Image:
        break;
    case Kind::Button:
        add({"pressed", "disabled", "sink", "text", "font", "font_size", "outline", "text_color", "text_at"});
        break;
    case Kind::Label:
        add({"text", "font", "font_size", "outline", "align", "valign"});
        break;
    case Kind::Number:
        add({"text", "digits", "spacing"});
        break;
    case Kind::Scroll:
        add({"direction", "inner"});
        break;
    case Kind::Slider:
        add({"knob", "percent"});
        break;
    case Kind::Bar:
        add({"percent", "direction"});
        break;
    }
    return keys;
}

// An explicit `kind` wins, then the prefix of the name, then a text, then a picture; what has none
// of these is a panel. This runs before the defaults are added, because their name depends on the
// kind, so defaults have no say in it.
Kind kindOf(const Description& widget, std::string_view name)
{
    if (const Yaml kind = widget["kind"])
        return static_cast<Kind>(kind.choice(kKindNames));
    for (const auto& [prefix, kind] : kPrefixes) {
        if (name.starts_with(prefix))
            return kind;
    }
    if (!widget.all("text").empty())
        return Kind::Label;
    return widget["picture"] ? Kind::Image : Kind::Panel;
}

Value toValue(Pair pair)
{
    return Value::List{pair.x, pair.y};
}

Value toValue(Colour colour)
{
    return Value::List{colour.r, colour.g, colour.b, colour.a};
}

// Fractions of a box, counted from its bottom left corner. A list may hold formulas, a name stands
// for a fixed pair.
Pair anchorOf(const Yaml& anchor, const Scope& scope)
{
    if (anchor.isList())
        return scope.pair(anchor);
    return anchor.pick<Pair>({{"center", kCentre},
                              {"left", {0, 0.5}},
                              {"right", {1, 0.5}},
                              {"top", {0.5, 1}},
                              {"bottom", {0.5, 0}},
                              {"top-left", {0, 1}},
                              {"top-right", {1, 1}},
                              {"bottom-left", {0, 0}},
                              {"bottom-right", {1, 0}}});
}

// In a box at (0, 0) of 800 by 480 the anchor (1, 0.5) is the point (800, 240).
Pair pointIn(const Box& box, Pair anchor)
{
    return {box.corner.x + box.size.x * anchor.x, box.corner.y + box.size.y * anchor.y};
}

struct Geometry {
    Pair position;
    Pair anchor;
    std::optional<Pair> size; ///< None: as large as its picture or text.
};

// None means that the widget is as large as its picture or text. A container with neither size nor
// picture fills its parent, or is 0 by 0 if the parent's size is unknown. The parent function is
// called without a test, so the scope must have one.
std::optional<Pair> sizeOf(const Description& widget, Kind kind)
{
    const Scope& scope = widget.scope();
    const Yaml size = widget["size"];
    if (size && !(size.isScalar() && size.text() == "full"))
        return scope.pair(size);
    // "full" is worked out as the two formulas `width` and `height`, which name edges of the
    // parent.
    if (size)
        return Pair{scope.number(size.withText("width")), scope.number(size.withText("height"))};
    if (!isContainer(kind) || widget["picture"])
        return std::nullopt;
    return scope.parent().value_or(Box{}).size;
}

// Position is where the widget's anchor point lies in its parent, not its corner. A `rect` comes
// before `at` and `size`. The root, and a container with a `rect`, are anchored at the bottom left
// by default, all others at their centre.
Geometry geometryOf(const Description& widget, Kind kind, bool isRoot)
{
    const Scope& scope = widget.scope();
    const Yaml rect = widget["rect"];
    Pair anchor = isRoot || (rect && isContainer(kind)) ? Pair{} : kCentre;
    if (widget["anchor"])
        anchor = anchorOf(widget["anchor"], scope);

    if (rect) {
        const auto n = rect.items(4, 4);
        const Box box{{scope.number(n[0]), scope.number(n[1])}, {scope.number(n[2]), scope.number(n[3])}};
        // The rect [100, 50, 200, 80] puts a centred image at (200, 90), and a panel with its
        // default anchor at (100, 50).
        return {pointIn(box, anchor), anchor, box.size};
    }
    const Yaml at = widget["at"];
    if (at.isList())
        return {scope.pair(at), anchor, sizeOf(widget, kind)};
    // Without `at` the widget's own anchor picks the spot in the parent as well: `anchor: top` in
    // a box of 800 by 480 at (0, 0) gives (400, 480), so the widget touches the upper edge from
    // inside.
    const Pair spot = at ? anchorOf(at, scope) : anchor;
    return {pointIn(scope.parent().value_or(Box{}), spot), anchor, sizeOf(widget, kind)};
}

/// One pass of a `repeat`.
struct Copy {
    Scope scope;
    Pair offset;
};

// Reads `repeat` from the entry as written and not from the definitions it uses, because the
// variables of each copy must exist before its description is built. An entry without `repeat`
// yields one copy with no offset, a count of 0 yields none.
std::vector<Copy> copiesOf(const Yaml& own, const Scope& scope)
{
    if (!own.isMap() || !own.has("repeat"))
        return {{scope, {}}};
    const Yaml repeat = own["repeat"];
    const int count = repeat.isList() ? repeat.size() : static_cast<int>(scope.number(repeat));
    if (count < 0 || count > kMaxRepeat)
        repeat.fail(fmt::format("must be from 0 to {}", kMaxRepeat));
    const int first = own["from"].integerOr(0);
    const int columns = scope.resolve(own["columns"]).integerOr(0, 1);
    const Pair step = own.has("step") ? scope.pair(own["step"]) : Pair{};

    std::vector<Copy> copies;
    for (int index = 0; index < count; ++index) {
        // With 3 columns, index 4 is column 1 and row 1, so a step of [100, -60] moves it by (100,
        // -60). Without columns both grow with the index, and the step is simply taken index
        // times. `from` shifts only `i`, not the place.
        const int column = columns ? index % columns : index;
        const int row = columns ? index / columns : index;
        Copy copy{scope, {step.x * column, step.y * row}};
        Parameters& variables = copy.scope.variables;
        variables["i"] = std::to_string(first + index);
        variables["column"] = std::to_string(column);
        variables["row"] = std::to_string(row);
        if (repeat.isList() && repeat[index].isMap()) {
            // Set after `i`, `column` and `row`, so an item may replace them. Marks in its values
            // are filled from the surrounding scope and do not see this copy's own variables.
            for (const auto& [name, value] : repeat[index].entries())
                variables[name] = scope.text(value);
        } else if (repeat.isList()) {
            variables["item"] = scope.text(repeat[index]);
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

// Every `if` of every layer has to hold, and a widget without one is wanted. The text is compared
// and not calculated: "{{i}}" drops the copy where i is 0, but "1 - 1" counts as true.
bool isWanted(const Description& widget)
{
    return std::ranges::none_of(widget.all("if"), [&](const Yaml& condition) {
        const std::string text = widget.scope().text(condition);
        return text.empty() || text == "0" || text == "false";
    });
}

/// `NAME: {...}`. Properties begin with a small letter, names never do.
bool isNamed(const Yaml& entry)
{
    // The size is tested before the first entry is read. A key such as `IMG_{{i}}` or `{{name}}`
    // counts as a name too, since neither begins with a small letter.
    return entry.isMap() && entry.size() == 1 && !std::islower(static_cast<unsigned char>(entry.entries()[0].first[0]));
}

// Serves a single layout: compile moves the list of widgets out at the end, and the indices in it
// count from the start of that one walk.
class TreeCompiler {
public:
    TreeCompiler(Job& job, const Library& library) : m_job(job), m_library(library)
    {
        // The file is optional. Without it m_slices stays empty, which writeCommon tests before
        // looking up a picture.
        if (job.exists("ui/slices.yaml"))
            m_slices = job.yaml("ui/slices.yaml");
    }

    WidgetTree compile(const Yaml& root)
    {
        // The root's parent is the screen. The root does not pass through compileEntry, so
        // `repeat` and `if` have no effect on it, and the parent index -1 marks it as the root for
        // geometryOf.
        Description widget(m_library, root, {{}, [] { return Box{{}, kScreenSize}; }});
        Value value = compileWidget(widget, widget["name"].textOr(""), {}, -1, 0);
        return {std::move(value), std::move(m_widgets)};
    }

private:
    // Appends one value to the siblings for each wanted copy of the entry, so an entry may add
    // none, one or many. The root has depth 0 and its children depth 1.
    void compileEntry(const Yaml& entry, const Scope& scope, int parent, int depth, Value::List& siblings)
    {
        if (depth > kMaxNesting)
            entry.fail("contains itself");
        const bool named = isNamed(entry);
        const std::string key = named ? entry.entries()[0].first : "";
        const Yaml own = named ? entry[key] : entry;
        for (const Copy& copy : copiesOf(own, scope)) {
            // Each copy needs a description of its own, as its values depend on the loop
            // variables.
            Description widget(m_library, own, copy.scope);
            if (!isWanted(widget))
                continue;
            // The key's marks are replaced for each copy, so `IMG_{{i}}` repeated twice gives
            // IMG_0 and IMG_1.
            const std::string name = named ? widget.scope().text(entry.withText(key)) : widget["name"].textOr("");
            siblings.push_back(compileWidget(widget, name, copy.offset, parent, depth));
        }
    }

    Value compileWidget(Description& widget, const std::string& name, Pair offset, int parent, int depth)
    {
        const Kind kind = kindOf(widget, name);
        // A label gets `default_label`, for instance. The defaults must be in place before the
        // keys are checked and the geometry is read, so that they are checked and take effect like
        // the widget's own.
        if (const Yaml defaults = m_library.find(fmt::format("default_{}", nameOf(kind))))
            widget.addDefaults(defaults);
        widget.allowKeys(keysOf(kind));

        const Geometry geometry = geometryOf(widget, kind, parent < 0);
        // The offset of a copy moves only the position; size and anchor stay the same for all
        // copies.
        const Placed placed{name,
                            parent,
                            {geometry.position.x + offset.x, geometry.position.y + offset.y},
                            widget["scale"] ? widget.scope().pair(widget["scale"]) : Pair{1, 1},
                            widget.numberOr("rotation", 0)};
        // The index is taken and the widget stored before any child is compiled, which is what
        // puts parents before children. Compiling children makes the list grow, so they are handed
        // the index and not a reference into it.
        const int index = static_cast<int>(m_widgets.size());
        m_widgets.push_back(placed);

        Value out = Value::Map{{"kind", nameOf(kind)},
                               {"name", name},
                               {"at", toValue(placed.position)},
                               {"anchor", toValue(geometry.anchor)}};
        if (geometry.size)
            out["size"] = toValue(*geometry.size);
        if (widget["scale"])
            out["scale"] = toValue(placed.scale);
        writeCommon(widget, out);
        writeOwn(widget, kind, geometry, out);

        // The function refers to locals of this call, which is sound because the children are
        // compiled before it returns. The box is worked out only when a child asks for it.
        const Scope inner{widget.scope().variables, [&] { return boxOf(widget, kind, geometry); }};
        Value::List children;
        // Children of all layers are joined and do not replace each other; those of a definition
        // come before the widget's own.
        for (const Yaml& list : widget.all("children")) {
            for (const Yaml& entry : list.items())
                compileEntry(entry, inner, index, depth + 1, children);
        }
        if (!children.empty())
            out["children"] = std::move(children);
        return out;
    }

    // The box that children see as their parent, in their own coordinates. An image of 100 by 40
    // anchored at its centre has its corner at (-50, -20), so `left` is -50 and `cx` is 0, while a
    // container's corner is always (0, 0). None if the size is unknown, and then a formula that
    // names an edge fails.
    std::optional<Box> boxOf(const Description& widget, Kind kind, const Geometry& geometry)
    {
        auto size = geometry.size ? geometry.size : pictureSize(widget["picture"]);
        if (!size)
            return std::nullopt;
        if (widget["inner"]) {
            const Pair inner = widget.scope().pair(widget["inner"]);
            // The inner area is never smaller than the view: a view of 300 by 200 with an inner
            // size of 200 by 600 gives 300 by 600.
            size = Pair{std::max(size->x, inner.x), std::max(size->y, inner.y)};
        }
        const Pair origin = isContainer(kind) ? Pair{} : geometry.anchor;
        return Box{{-size->x * origin.x, -size->y * origin.y}, *size};
    }

    /// Known only for a picture that has a drawing of its own.
    std::optional<Pair> pictureSize(const Yaml& picture)
    {
        const std::string path = fmt::format("pictures/{}.svg", picture.textOr(""));
        if (!picture || !m_job.exists(path))
            return std::nullopt;
        // Each drawing is loaded once per layout, however many children ask for their parent's
        // edges.
        if (!m_pictureSizes.contains(path)) {
            const Svg drawing = Svg::load(m_job, path);
            m_pictureSizes[path] = {static_cast<double>(drawing.width()), static_cast<double>(drawing.height())};
        }
        return m_pictureSizes[path];
    }

    void writeCommon(const Description& widget, Value& out)
    {
        writeNumbers(widget, {"rotation", "z", "tag"}, out);
        writeFlags(widget, {"visible", "enabled", "touch", "bright", "flip"}, out);
        writeColours(widget, {"color", "fill"}, out);
        writePictures(widget, {"picture"}, out);
        if (const Yaml opacity = widget["opacity"])
            out["opacity"] = opacity.integer(0, 255);

        Yaml slice = widget["slice"];
        // The widget's own `slice` comes first, then the entry in the slices file under the
        // picture's name as the layout writes it.
        if (!slice && m_slices && widget["picture"])
            slice = m_slices[widget["picture"].text()];
        if (slice) {
            // A single value stands for all four sides, so 12 becomes [12, 12, 12, 12]; a list
            // gives each side its own.
            for (int side = 0; side < 4; ++side)
                out["slice"].push(widget.scope().number(slice.isList() ? slice.items(4, 4)[side] : slice));
        }
    }

    void writeOwn(const Description& widget, Kind kind, const Geometry& geometry, Value& out)
    {
        switch (kind) {
        case Kind::Panel:
            writeFlags(widget, {"clip"}, out);
            break;
        case Kind::Image:
            break;
        case Kind::Button:
            writePictures(widget, {"pressed", "disabled"}, out);
            writePairs(widget, {"text_at"}, out);
            writeText(widget, "text_color", out);
            // Always written, unlike most keys: by default a button sinks if it has a picture or a
            // text, and a bare touch area does not.
            out["sink"] = widget["sink"].flagOr(widget["picture"] || widget["text"]);
            break;
        case Kind::Label:
            writeText(widget, "color", out);
            writeChoice(widget, "align", {"left", "center", "right"}, out);
            writeChoice(widget, "valign", {"top", "center", "bottom"}, out);
            break;
        case Kind::Number:
            writePictures(widget, {"digits"}, out);
            writeNumbers(widget, {"spacing"}, out);
            out["text"] = digitsOf(widget["text"]);
            break;
        case Kind::Scroll:
            writePairs(widget, {"inner"}, out);
            writeChoice(widget, "direction", {"vertical", "horizontal"}, out);
            break;
        case Kind::Slider:
            writePictures(widget, {"knob"}, out);
            writeNumbers(widget, {"percent"}, out);
            break;
        case Kind::Bar:
            writeNumbers(widget, {"percent"}, out);
            writeChoice(widget, "direction", {"right", "left", "up", "down"}, out);
            break;
        }
        // The failure is reported at `rect` if there is one, since geometryOf then took the size
        // from it.
        if (geometry.size && (geometry.size->x < 0 || geometry.size->y < 0))
            (widget["rect"] ? widget["rect"] : widget["size"]).fail("has a negative side");
    }

    static std::string digitsOf(const Yaml& text)
    {
        std::string digits = text.textOr("0");
        // In ASCII the characters : ; < = > ? follow directly after 9, so one range covers them
        // and the digits.
        if (!std::ranges::all_of(digits, [](char c) { return (c >= '0' && c <= '?') || c == '-'; }))
            text.fail("may hold only the characters 0123456789:;<=>?-");
        return digits;
    }

    // The colour key is `text_color` for a button, whose `color` writeCommon has written
    // separately, and `color` for a label, where this sets the same key again and adds the
    // default.
    void writeText(const Description& widget, std::string_view colourKey, Value& out)
    {
        if (const Yaml font = widget["font"])
            m_job.require(font.text(), font);
        out["text"] = widget["text"].textOr("");
        out["font"] = widget["font"].textOr(kDefaultFont);
        out["font_size"] = widget.numberOr("font_size", kDefaultFontSize);
        out["outline"] = widget.numberOr("outline", kDefaultOutline);
        out[colourKey] = toValue(widget[colourKey].colourOr(kCream));
    }

    using Keys = std::initializer_list<std::string_view>;

    // Keys that the widget lacks are left out of the output instead of being given a default.
    static void writeEach(const Description& widget, Keys keys, Value& out, const auto& convert)
    {
        for (const auto key : keys) {
            if (const Yaml value = widget[key])
                out[key] = convert(value);
        }
    }

    static void writeNumbers(const Description& widget, Keys keys, Value& out)
    {
        writeEach(widget, keys, out, [&](const Yaml& value) { return widget.scope().number(value); });
    }

    static void writePairs(const Description& widget, Keys keys, Value& out)
    {
        writeEach(widget, keys, out, [&](const Yaml& value) { return toValue(widget.scope().pair(value)); });
    }

    static void writeFlags(const Description& widget, Keys keys, Value& out)
    {
        writeEach(widget, keys, out, [](const Yaml& value) { return value.flag(); });
    }

    static void writeColours(const Description& widget, Keys keys, Value& out)
    {
        writeEach(widget, keys, out, [](const Yaml& value) { return toValue(value.colour()); });
    }

    static void writeChoice(const Description& widget, std::string_view key, Keys options, Value& out)
    {
        // The choice is an index into the options, and an initializer list has no subscript of its
        // own, hence begin().
        writeEach(widget, {key}, out, [&](const Yaml& value) { return options.begin()[value.choice(options)]; });
    }

    void writePictures(const Description& widget, Keys keys, Value& out)
    {
        writeEach(widget, keys, out, [&](const Yaml& value) {
            std::string asset = value.text();
            // "coin" becomes "coin.png", while a name with a dot in it is taken as it stands.
            if (asset.find('.') == std::string::npos)
                asset += ".png";
            m_job.require(asset, value);
            return asset;
        });
    }

    Job& m_job;
    const Library& m_library;
    Yaml m_slices;
    std::map<std::string, Pair> m_pictureSizes;
    std::vector<Placed> m_widgets;
};

} // namespace

WidgetTree compileWidgets(Job& job, const Library& library, const Yaml& root)
{
    return TreeCompiler(job, library).compile(root);
}

} // namespace content::ui
