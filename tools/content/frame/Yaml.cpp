/*
 * Turns YAML text into a tree of values that know their file, line and field, so that a wrong
 * value can be reported at its place. Reader converts the yaml-cpp tree once; afterwards the
 * accessors check and convert on demand and throw through fail(). A missing key gives an absent
 * value instead of an error, which the "Or" accessors replace with a fallback. Nodes are shared
 * between values, so over(), without() and substituted() build new nodes and leave the old ones as
 * they were.
 */
#include "frame/Yaml.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <yaml-cpp/yaml.h>

namespace content {

struct Yaml::Node {
    // Absent stands both for a key that is not there and for one whose value was left empty.
    enum class Type { Absent, Scalar, List, Map };

    Type type = Type::Absent;
    std::shared_ptr<const std::string> file;
    int line = 0;
    // The path from the root, as in "bones[2].name", used in messages; `key` is just the last
    // name, and is empty for list items.
    std::string field;
    std::string key;
    std::string text;
    std::vector<Yaml> children;

    /// An absent value at the same place.
    Node place() const { return {.file = file, .line = line, .field = field, .key = key}; }
    std::string fieldOf(std::string_view name) const { return field + (field.empty() ? "" : ".") + std::string(name); }
    std::string fieldOf(int index) const { return fmt::format("{}[{}]", field, index); }

    /// Also finds a key whose value was left empty.
    const Yaml* find(std::string_view name) const
    {
        for (const Yaml& child : children)
            if (child.m_node->key == name)
                return &child;
        return nullptr;
    }
};

// Converts recursively. The caller fills in the place of a node, and read() adds its type and
// content; an empty value leaves the type Absent.
struct Yaml::Reader {
    /// An anchor can refer to itself.
    static constexpr int kMaxDepth = 64;

    static Yaml read(const YAML::Node& source, Node node, int depth)
    {
        if (depth > kMaxDepth)
            Yaml(node).fail("is nested too deeply");
        if (source.IsScalar()) {
            node.type = Node::Type::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.type = Node::Type::List;
            for (const YAML::Node& item : source) {
                // yaml-cpp counts lines from 0, messages from 1.
                Node child{.file = node.file, .line = item.Mark().line + 1};
                child.field = node.fieldOf(static_cast<int>(node.children.size()));
                node.children.push_back(read(item, std::move(child), depth + 1));
            }
        } else if (source.IsMap()) {
            readMap(source, node, depth);
        }
        return Yaml(std::move(node));
    }

    // Merge keys are set aside and applied after the loop, so the map's own keys win wherever the
    // merge key stands. Among several bases the earlier one wins. Inherited values keep the line
    // and field where they were written.
    static void readMap(const YAML::Node& source, Node& node, int depth)
    {
        node.type = Node::Type::Map;
        std::vector<Yaml> merged;
        for (const auto& entry : source) {
            const std::string& key = entry.first.Scalar();
            Node child{.file = node.file, .line = entry.first.Mark().line + 1, .field = node.fieldOf(key), .key = key};
            if (!entry.first.IsScalar())
                Yaml(child).fail("a key must be a plain text (quote a value that begins with '{{')");
            const Yaml value = read(entry.second, std::move(child), depth + 1);
            if (key == "<<")
                merged = value.oneOrMany();
            else if (node.find(key))
                value.fail("appears twice");
            else
                node.children.push_back(value);
        }
        for (const Yaml& base : merged)
            for (const auto& [key, value] : base.entries())
                if (!node.find(key))
                    node.children.push_back(value);
    }
};

namespace {

// Succeeds only if the whole text is used up: "12px" and an empty text give no value. from_chars
// does not accept a leading plus, so it is removed first. The options are passed on, such as the
// base 16.
template <class T, class... Options>
std::optional<T> parseWhole(std::string_view text, Options... options)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// Replaces {{name}} and {{name|default}}. In "a{{x|5}}b" the mark is "x|5"; without a parameter x
// the result is "a5b". An empty default is allowed. Inserted values are not searched for marks
// again, since the scan moves on past the closing braces.
std::string substitute(std::string_view text, const Parameters& parameters)
{
    std::string result;
    for (size_t open; (open = text.find("{{")) != std::string_view::npos;) {
        const size_t close = text.find("}}", open);
        if (close == std::string_view::npos)
            throw Error("'{{' is never closed");
        const std::string_view mark = text.substr(open + 2, close - open - 2);
        const size_t bar = mark.find('|');
        result += text.substr(0, open);
        if (const auto found = parameters.find(mark.substr(0, bar)); found != parameters.end())
            result += found->second;
        else if (bar != std::string_view::npos)
            result += mark.substr(bar + 1);
        else
            throw Error(fmt::format("the parameter '{}' has no value", mark));
        text.remove_prefix(close + 2);
    }
    return result += text;
}

// Even a default value has a file name, an empty one, because file() dereferences the pointer
// unchecked.
Yaml::Yaml() : Yaml(Node{.file = std::make_shared<std::string>()}) {}

Yaml::Yaml(Node node) : m_node(std::make_shared<Node>(std::move(node))) {}

Yaml Yaml::parse(const std::string& text, const std::string& file)
{
    try {
        return Reader::read(YAML::Load(text), {.file = std::make_shared<std::string>(file), .line = 1}, 0);
    } catch (const YAML::Exception& error) {
        throw LocatedError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

bool Yaml::exists() const
{
    return m_node->type != Node::Type::Absent;
}

bool Yaml::isScalar() const
{
    return m_node->type == Node::Type::Scalar;
}

bool Yaml::isNumber() const
{
    // Lists, maps and absent values have an empty text and so are not numbers. Neither is "0x10",
    // though integer() reads it.
    return parseWhole<double>(m_node->text).has_value();
}

bool Yaml::isList() const
{
    return m_node->type == Node::Type::List;
}

bool Yaml::isMap() const
{
    return m_node->type == Node::Type::Map;
}

// Takes the line of the value that was searched and the field that was asked for, so "is missing"
// points at the enclosing map or list.
Yaml Yaml::absent(std::string field) const
{
    return Yaml(Node{.file = m_node->file, .line = m_node->line, .field = std::move(field)});
}

void Yaml::expectMap() const
{
    if (exists() && !isMap())
        fail("must be a map");
}

Yaml Yaml::operator[](std::string_view key) const
{
    expectMap();
    const Yaml* found = m_node->find(key);
    // An absent value passes expectMap() and has no children, so lookups can be chained through
    // missing maps, and the field still grows to "a.b".
    return found ? *found : absent(m_node->fieldOf(key));
}

Yaml Yaml::operator[](int index) const
{
    if (exists() && !isList())
        fail("must be a list");
    // Any index out of range, negative ones included, gives an absent value.
    return index >= 0 && index < size() ? m_node->children[index] : absent(m_node->fieldOf(index));
}

int Yaml::size() const
{
    return static_cast<int>(m_node->children.size());
}

std::vector<Yaml> Yaml::items() const
{
    if (exists() && !isList())
        fail("must be a list");
    return m_node->children;
}

std::vector<Yaml> Yaml::items(int minCount, int maxCount) const
{
    // The count is checked before the kind: a single value has size 0 and fails here if minCount
    // is above 0, while a map of a fitting size is refused by items(). An absent value passes if
    // minCount is 0.
    if (size() < minCount || size() > maxCount)
        fail(minCount == maxCount ? fmt::format("must be a list of {} items", minCount)
                                  : fmt::format("must be a list of {} to {} items", minCount, maxCount));
    return items();
}

// An absent value gives an empty list; a map counts as one item.
std::vector<Yaml> Yaml::oneOrMany() const
{
    return isList() || !exists() ? items() : std::vector{*this};
}

std::vector<std::pair<std::string, Yaml>> Yaml::entries() const
{
    expectMap();
    std::vector<std::pair<std::string, Yaml>> result;
    for (const Yaml& child : m_node->children)
        result.emplace_back(child.m_node->key, child);
    return result;
}

// The key as a value of its own at the same place, so that the checks and messages for values work
// on keys too.
Yaml Yaml::key() const
{
    return withText(m_node->key);
}

const Yaml& Yaml::allowKeys(std::initializer_list<std::string_view> keys) const
{
    return allowKeys(std::span(keys));
}

// Complains at the unknown key's own line. Returns the value itself, so that a lookup can follow
// in the same expression.
const Yaml& Yaml::allowKeys(std::span<const std::string_view> keys) const
{
    expectMap();
    for (const Yaml& child : m_node->children)
        if (std::ranges::find(keys, child.m_node->key) == keys.end())
            child.fail(fmt::format("unknown key; known are: {}", fmt::join(keys, ", ")));
    return *this;
}

std::string Yaml::text() const
{
    if (!isScalar())
        fail(exists() ? "must be a single value" : "is missing");
    return m_node->text;
}

// The fallback covers an absent value; a list or a map still fails in text().
std::string Yaml::textOr(std::string_view fallback) const
{
    return exists() ? text() : std::string(fallback);
}

int Yaml::integer(int min, int max) const
{
    const std::string digits = text();
    // from_chars knows no "0x", so it is cut off: "0x1F" is read as "1F" in base 16, which is 31.
    // Parsing into 64 bits lets 3000000000 reach the range message below instead of passing for a
    // malformed number.
    const auto value = digits.starts_with("0x") ? parseWhole<int64_t>(std::string_view(digits).substr(2), 16)
                                                : parseWhole<int64_t>(digits);
    if (!value)
        fail("must be a whole number");
    if (*value < min || *value > max)
        fail(fmt::format("must be from {} to {}", min, max));
    return static_cast<int>(*value);
}

// The fallback is not checked against the range, so it may lie outside it.
int Yaml::integerOr(int fallback, int min, int max) const
{
    return exists() ? integer(min, max) : fallback;
}

double Yaml::number(double min, double max) const
{
    const auto value = parseWhole<double>(text());
    if (!value)
        fail("must be a number");
    // NaN needs its own test, because both comparisons are false for it.
    if (std::isnan(*value) || *value < min || *value > max)
        fail(fmt::format("must be from {} to {}", min, max));
    return *value;
}

double Yaml::numberOr(double fallback, double min, double max) const
{
    return exists() ? number(min, max) : fallback;
}

bool Yaml::flag() const
{
    return pick<bool>({{"true", true}, {"false", false}, {"yes", true}, {"no", false}});
}

bool Yaml::flagOr(bool fallback) const
{
    return exists() ? flag() : fallback;
}

Colour Yaml::colour() const
{
    // An unquoted # after a space starts a YAML comment, which leaves the value empty; hence the
    // hint about quotes.
    if (!exists())
        fail("is missing (a colour needs quotes)");
    std::string hex = text();
    // The short form is doubled first and then gets its alpha: "#1af" becomes "#11aaff" and then
    // "#11aaffff", that is 17, 170, 255 and an opaque 255.
    if (hex.size() == 4)
        hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    if (hex.size() == 7)
        hex += "ff";
    const auto rgba = hex.size() == 9 && hex[0] == '#' ? parseWhole<uint32_t>(hex.substr(1), 16) : std::nullopt;
    if (!rgba)
        fail("must be a colour: #rgb, #rrggbb or #rrggbbaa");
    return {uint8_t(*rgba >> 24), uint8_t(*rgba >> 16), uint8_t(*rgba >> 8), uint8_t(*rgba)};
}

Colour Yaml::colourOr(Colour fallback) const
{
    return exists() ? colour() : fallback;
}

// The texts are kept as written, without conversion. A nested list or map fails, and so does a key
// without a value.
Parameters Yaml::parameters() const
{
    Parameters result;
    for (const auto& [name, value] : entries())
        result[name] = value.text();
    return result;
}

// Returns the position in `names`, so the order of the names is part of what the caller relies on.
int Yaml::choice(std::span<const std::string_view> names) const
{
    const auto found = std::ranges::find(names, text());
    if (found == names.end())
        fail(fmt::format("must be one of: {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

int Yaml::choice(std::initializer_list<std::string_view> names) const
{
    return choice(std::span(names));
}

int Yaml::choiceOr(int fallback, std::initializer_list<std::string_view> names) const
{
    return exists() ? choice(names) : fallback;
}

// Maps are merged key by key at each depth; anything else, lists included, replaces the base as a
// whole. {a: 1, c: 3} over {a: 0, b: 2} gives a: 1, b: 2, c: 3, with the base's keys first. A key
// left empty takes the base's value rather than removing it.
Yaml Yaml::over(const Yaml& base) const
{
    if (!exists())
        return base.exists() ? base : *this;
    if (!isMap() || !base.isMap())
        return *this;
    Node merged = m_node->place();
    merged.type = Node::Type::Map;
    for (const Yaml& inherited : base.m_node->children) {
        const Yaml* own = m_node->find(inherited.m_node->key);
        merged.children.push_back(own ? own->over(inherited) : inherited);
    }
    for (const Yaml& own : m_node->children)
        if (!base.m_node->find(own.m_node->key))
            merged.children.push_back(own);
    return Yaml(std::move(merged));
}

Yaml Yaml::without(std::string_view key) const
{
    expectMap();
    // Copies one level; the children still share their nodes with the original.
    Node copy = *m_node;
    std::erase_if(copy.children, [&](const Yaml& child) { return child.m_node->key == key; });
    return Yaml(std::move(copy));
}

// Works on keys and texts through the whole tree. The kind of a value stays the same, so an
// inserted text that looks like a list is still a single value. Fields keep the names as written.
Yaml Yaml::substituted(const Parameters& parameters) const
{
    Node copy = *m_node;
    try {
        copy.key = substitute(copy.key, parameters);
        copy.text = substitute(copy.text, parameters);
    } catch (const Error& error) {
        fail(error.what());
    }
    // Outside the try, so that a child's error, which already tells its place, is not wrapped in
    // this one's.
    for (Yaml& child : copy.children)
        child = child.substituted(parameters);
    return Yaml(std::move(copy));
}

Yaml Yaml::withText(std::string text) const
{
    Node scalar = m_node->place();
    scalar.type = Node::Type::Scalar;
    scalar.text = std::move(text);
    return Yaml(std::move(scalar));
}

const std::string& Yaml::file() const
{
    return *m_node->file;
}

int Yaml::line() const
{
    return m_node->line;
}

// Gives "set.yaml:12: bones[2].name", or just "set.yaml:1" for the root, whose field is empty.
std::string Yaml::where() const
{
    return fmt::format("{}:{}{}{}", file(), line(), m_node->field.empty() ? "" : ": ", m_node->field);
}

// A single value is quoted in the message, as in "set.yaml:12: size = 'big': must be a number".
void Yaml::fail(std::string_view problem) const
{
    throw LocatedError(isScalar() ? fmt::format("{} = '{}': {}", where(), m_node->text, problem)
                                  : fmt::format("{}: {}", where(), problem));
}

} // namespace content
