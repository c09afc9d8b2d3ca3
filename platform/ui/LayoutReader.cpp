/*
 * Turns a JSON layout text into a tree of widgets and a set of animations that drive them. The
 * "kind" of an entry picks a maker, which creates the widget and reads the fields of that kind;
 * `readWidget` then reads the fields shared by all kinds and descends into the children. On the
 * way it appends each widget to one flat list. Animation tracks name their widget by its index in
 * that list, so the whole tree is built before the first animation is read.
 */
#include "platform/ui/LayoutReader.h"

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace platform::ui {
namespace {

float toFloat(JsonView value, float fallback = 0)
{
    return static_cast<float>(value.asDouble(fallback));
}

int toInt(JsonView value, int fallback)
{
    // Converting a double that does not fit in an int is undefined, so the value is clamped first;
    // 1e9 fits in 32 bits.
    constexpr double kLimit = 1e9;
    return static_cast<int>(std::clamp(value.asDouble(fallback), -kLimit, kLimit));
}

std::uint8_t toByte(JsonView value)
{
    // A missing channel reads as 255, so an absent colour is white and an absent opacity is
    // opaque. Larger values stop at 255, and fractions are cut off: 127.9 gives 127.
    return static_cast<std::uint8_t>(std::clamp(value.asDouble(255), 0.0, 255.0));
}

Point toPoint(JsonView pair, Point fallback = {})
{
    // Each coordinate falls back on its own: [5] with the fallback {1, 1} gives {5, 1}.
    return {toFloat(pair.at(0), fallback.x), toFloat(pair.at(1), fallback.y)};
}

Size toSize(JsonView pair)
{
    return {std::max(toFloat(pair.at(0)), 0.f), std::max(toFloat(pair.at(1)), 0.f)};
}

Color toColor(JsonView list)
{
    return {toByte(list.at(0)), toByte(list.at(1)), toByte(list.at(2))};
}

/// The names are in the enumeration's order. Anything else reads as the first.
template <class Enum>
Enum toEnum(JsonView value, std::initializer_list<std::string_view> names)
{
    // The distance from the start of the list becomes the enumerator's value: "right" among
    // "left", "center", "right" gives 2. Reordering the names or the enumeration alone would
    // change what existing layouts mean.
    const auto* const found = std::ranges::find(names, value.asText());
    return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

Font toFont(JsonView source)
{
    return {source["font"].asText(), toFloat(source["font_size"], Font().size), toFloat(source["outline"])};
}

Widget* makePanel(JsonView source)
{
    auto* panel = makeParked<Panel>();
    panel->setClips(source["clip"].asBool());
    return panel;
}

Widget* makeImage(JsonView)
{
    return makeParked<ImageView>();
}

Widget* makeButton(JsonView source)
{
    auto* button = makeParked<Button>();
    // The normal picture stays empty here, because `readLook` sets it later from the "picture"
    // field that all kinds share.
    button->setPictures({}, source["pressed"].asText(), source["disabled"].asText());
    button->setSinks(source["sink"].asBool(true));
    button->title().setFont(toFont(source));
    button->title().setColor(toColor(source["text_color"]));
    button->title().setPosition(toPoint(source["text_at"]));
    button->setText(source["text"].asText());
    return button;
}

Widget* makeLabel(JsonView source)
{
    auto* label = makeParked<Label>();
    label->setFont(toFont(source));
    label->renderer().setAlignment(toEnum<HAlign>(source["align"], {"left", "center", "right"}),
                                   toEnum<VAlign>(source["valign"], {"top", "center", "bottom"}));
    label->setText(source["text"].asText());
    return label;
}

Widget* makeNumber(JsonView source)
{
    auto* number = makeParked<AtlasLabel>();
    number->setDigits(source["digits"].asText(), toFloat(source["spacing"]));
    number->setText(source["text"].asText());
    return number;
}

Widget* makeScrollView(JsonView source)
{
    auto* view = makeParked<ScrollView>();
    view->setDirection(toEnum<ScrollView::Direction>(source["direction"], {"vertical", "horizontal"}));
    // The view's own size comes later, in `readPlace`. `ScrollView::setContentSize` then shifts
    // the container so that its top stays level with the view's top.
    view->setInnerSize(toSize(source["inner"]));
    return view;
}

Widget* makeSlider(JsonView source)
{
    auto* slider = makeParked<Slider>();
    slider->setKnob(source["knob"].asText());
    // Without a "percent" the slider keeps the value it was created with.
    slider->setPercent(toInt(source["percent"], slider->percent()));
    return slider;
}

Widget* makeBar(JsonView source)
{
    auto* bar = makeParked<LoadingBar>();
    bar->setDirection(toEnum<LoadingBar::Direction>(source["direction"], {"right", "left", "up", "down"}));
    bar->setPercent(toInt(source["percent"], bar->percent()));
    return bar;
}

Widget* makeWidget(JsonView source)
{
    // A new kind needs a maker and an entry here. A kind that is absent from the table, or no kind
    // at all, gives a panel.
    static constexpr std::pair<std::string_view, Widget* (*)(JsonView)> kMakers[] = {
        {"image", makeImage},       {"button", makeButton}, {"label", makeLabel}, {"number", makeNumber},
        {"scroll", makeScrollView}, {"slider", makeSlider}, {"bar", makeBar},
    };
    const std::string wanted = source["kind"].asText();
    for (const auto& [kind, make] : kMakers) {
        if (kind == wanted)
            return make(source);
    }
    return makePanel(source);
}

void readPlace(Widget& widget, JsonView source)
{
    widget.setPosition(toPoint(source["at"]));
    // The fallback is the anchor that the constructor chose, which differs by kind: a panel has
    // {0, 0}, a plain widget its centre.
    widget.setAnchor(toPoint(source["anchor"], widget.anchor()));
    // Setting a size fixes it for good, so it is set only when the layout has one. Otherwise the
    // widget goes on taking its size from its content.
    if (source["size"].exists())
        widget.setContentSize(toSize(source["size"]));
    const Point scale = toPoint(source["scale"], {1, 1});
    widget.setScale(scale.x, scale.y);
    widget.setRotation(toFloat(source["rotation"]));
    widget.setZOrder(toInt(source["z"], 0));
}

void readLook(Widget& widget, JsonView source)
{
    widget.setPicture(source["picture"].asText());
    const JsonView slice = source["slice"];
    // The order in the file is left, top, right, bottom, as in `Insets`.
    widget.setSlice({toFloat(slice.at(0)), toFloat(slice.at(1)), toFloat(slice.at(2)), toFloat(slice.at(3))});
    widget.setFlipped(source["flip"].asBool());
    // The fourth number is the fill's opacity; a fill of three numbers is opaque.
    if (const JsonView fill = source["fill"]; fill.exists())
        widget.setFill(toColor(fill), toByte(fill.at(3)));
    widget.setColor(toColor(source["color"]));
    widget.setOpacity(toByte(source["opacity"]));
}

/// `all` receives the widgets, parents before children: the order in which animations count them.
Widget* readWidget(JsonView source, std::vector<Widget*>& all)
{
    // The widget enters the list before its children are read. A root with children A and B, where
    // A has a child C, gives root 0, A 1, C 2, B 3. Changing this order would point the tracks at
    // other widgets.
    Widget* widget = all.emplace_back(makeWidget(source));
    widget->setName(source["name"].asText());
    widget->setTag(toInt(source["tag"], Node::kNoTag));
    widget->setVisible(source["visible"].asBool(true));
    widget->setEnabled(source["enabled"].asBool(true));
    // The fallback keeps the kind's own default: a scroll view turns touch on in its constructor.
    widget->setTouchable(source["touch"].asBool(widget->isTouchable()));
    widget->setBright(source["bright"].asBool(true));
    readPlace(*widget, source);
    readLook(*widget, source);
    // A child comes back complete, with its z order already set, which `addWidget` reads to place
    // it among its siblings.
    for (const JsonView child : source["children"].elements())
        widget->addWidget(readWidget(child, all));
    return widget;
}

// A key is an array of a time in seconds, a number and the name of an easing.
std::vector<Animation::Key> readKeys(JsonView source)
{
    std::vector<Animation::Key> keys;
    for (const JsonView key : source.elements()) {
        keys.push_back({toFloat(key.at(0)), toFloat(key.at(1)),
                        toEnum<Animation::Easing>(key.at(2), {"linear", "in", "out", "smooth", "back", "step"})});
    }
    // The sort is stable, so keys with the same time stay in file order.
    std::ranges::stable_sort(keys, {}, &Animation::Key::seconds);
    return keys;
}

Animation readAnimation(JsonView source, const std::vector<Widget*>& widgets)
{
    Animation animation{.seconds = toFloat(source["duration"]), .loops = source["loop"].asBool()};
    for (const JsonView track : source["tracks"].elements()) {
        const int index = track["widget"].asInt(-1);
        auto keys = readKeys(track["keys"]);
        // A track is dropped when it has no keys or when its index is outside the list. A missing
        // index reads as -1 and is dropped as well.
        if (index < 0 || index >= std::ssize(widgets) || keys.empty())
            continue;
        const auto property =
            toEnum<Animation::Property>(track["property"], {"x", "y", "scale_x", "scale_y", "rotation", "opacity",
                                                            "red", "green", "blue", "visible"});
        animation.tracks.push_back({widgets[index], property, std::move(keys)});
    }
    return animation;
}

} // namespace

Widget* readLayout(std::string_view file)
{
    // A file that cannot be read becomes an empty text, which has no root object, so `parseLayout`
    // reports it in the same way as a broken one.
    const Bytes bytes = files::read(file).value_or(Bytes());
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
    // name.
    const std::string_view name = file.substr(file.rfind('/') + 1);
    return parseLayout({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, name);
}

Widget* parseLayout(std::string_view json, std::string_view key)
{
    const JsonDocument document(json);
    if (!document["root"].isObject()) {
        logError("Layout \"{}\" is missing or broken", key);
        return nullptr;
    }
    std::vector<Widget*> widgets;
    Widget* root = readWidget(document["root"], widgets);
    // A root without a name takes the key, so that it can still be told apart in the log.
    if (root->name().empty())
        root->setName(std::string(key));
    for (const auto& [name, animation] : document["animations"].members())
        Animations::shared().add(key, name, readAnimation(animation, widgets));
    return root;
}

} // namespace platform::ui
