#pragma once

#include "frame/Error.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

/// Values for the `{{name}}` marks of a template.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{{name}}`, or `{{name|default}}`, in the text. A mark without a value is an error.
std::string substitute(std::string_view text, const Parameters& parameters);

struct Colour {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// A value in a YAML file that knows where it stands. Immutable, and cheap to copy.
///
/// Asking a map for a key that it lacks gives an absent value: its `...Or` getters return their default, it has no
/// items or entries, and the other getters fail with "is missing". Every failure is a LocatedError.
class Yaml {
public:
    static constexpr int kMinInt = std::numeric_limits<int>::min();
    static constexpr int kMaxInt = std::numeric_limits<int>::max();
    static constexpr double kHuge = 1e30;

    Yaml();
    /// Understands anchors and `<<` merges, and refuses a key that appears twice.
    static Yaml parse(const std::string& text, const std::string& file);

    bool exists() const;
    explicit operator bool() const { return exists(); }
    bool isScalar() const;
    bool isNumber() const;
    bool isList() const;
    bool isMap() const;

    Yaml operator[](std::string_view key) const;
    Yaml operator[](int index) const;
    bool has(std::string_view key) const { return (*this)[key].exists(); }
    /// The number of items or entries.
    int size() const;
    /// The items of a list.
    std::vector<Yaml> items() const;
    /// The items of a list whose length must be in the range.
    std::vector<Yaml> items(int minCount, int maxCount) const;
    /// The items of a list, or the value itself if it is something else.
    std::vector<Yaml> oneOrMany() const;
    /// The entries of a map, in the file's order.
    std::vector<std::pair<std::string, Yaml>> entries() const;
    /// The key under which this value stands, as a scalar of its own: for keys that are names or numbers.
    Yaml key() const;
    /// Fails on any other key, so that a typing mistake is not ignored.
    const Yaml& allowKeys(std::initializer_list<std::string_view> keys) const;
    const Yaml& allowKeys(std::span<const std::string_view> keys) const;

    std::string text() const;
    std::string textOr(std::string_view fallback) const;
    /// Decimal, or hexadecimal after "0x".
    int integer(int min = kMinInt, int max = kMaxInt) const;
    int integerOr(int fallback, int min = kMinInt, int max = kMaxInt) const;
    double number(double min = -kHuge, double max = kHuge) const;
    double numberOr(double fallback, double min = -kHuge, double max = kHuge) const;
    bool flag() const;
    bool flagOr(bool fallback) const;
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    Colour colour() const;
    Colour colourOr(Colour fallback) const;
    /// A map of scalars.
    Parameters parameters() const;

    /// The position of the text among the names.
    int choice(std::span<const std::string_view> names) const;
    int choice(std::initializer_list<std::string_view> names) const;
    int choiceOr(int fallback, std::initializer_list<std::string_view> names) const;
    /// The value paired with the text: `side.pick<Side>({{"left", Side::Left}, {"right", Side::Right}})`.
    template <class T>
    T pick(std::initializer_list<std::pair<std::string_view, T>> options) const
    {
        std::vector<std::string_view> names;
        for (const auto& option : options)
            names.push_back(option.first);
        return options.begin()[choice(names)].second;
    }

    /// This map laid over a template: its entries win, and maps within both are merged in the same way.
    Yaml over(const Yaml& base) const;
    Yaml without(std::string_view key) const;
    /// A copy with the `{{name}}` marks of all keys and scalars replaced.
    Yaml substituted(const Parameters& parameters) const;
    /// A scalar of the given text that stands where this value does: for the words of a small language.
    Yaml withText(std::string text) const;

    const std::string& file() const;
    int line() const;
    /// "file:line: field".
    std::string where() const;
    /// Throws "file:line: field = 'value': problem".
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Node;
    struct Reader;
    explicit Yaml(Node node);
    Yaml absent(std::string field) const;
    void expectMap() const;

    std::shared_ptr<const Node> m_node;
};

} // namespace content
