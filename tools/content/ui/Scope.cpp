/*
 * Works out the values that a layout writes as text: marks are replaced by variables first, then
 * what remains is calculated as a formula. The parser eats its text from the front, with one
 * method for each level of precedence, so sum calls product and product calls factor. A name is
 * looked up among the variables and then among the edges of the parent's box, which is asked for
 * only at that point. Problems are reported through the Yaml value that the formula came from.
 */
#include "ui/Scope.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

namespace content::ui {
namespace {

constexpr int kMaxVariableDepth = 16;

// The corner is the bottom left one and y grows upwards: corner (-50, -20) with size 100 by 40
// gives left -50, right 50, cx 0 and top 20.
std::optional<double> edgeOf(const Box& box, std::string_view name)
{
    const std::pair<std::string_view, double> edges[] = {
        {"left", box.corner.x},
        {"right", box.corner.x + box.size.x},
        {"cx", box.corner.x + box.size.x / 2},
        {"bottom", box.corner.y},
        {"top", box.corner.y + box.size.y},
        {"cy", box.corner.y + box.size.y / 2},
        {"width", box.size.x},
        {"height", box.size.y},
    };
    for (const auto& [edge, value] : edges) {
        if (edge == name)
            return value;
    }
    return std::nullopt;
}

/// Reads numbers, names, + - * / and brackets by recursive descent.
class Formula {
public:
    Formula(const Scope& scope, const Yaml& where, std::string_view text, int depth = 0)
        : m_scope(scope), m_where(where), m_rest(text), m_depth(depth)
    {
    }

    double value()
    {
        const double result = sum();
        skipSpaces();
        // Without this test "3 4" would pass as 3, since sum stops at the first symbol it cannot
        // use.
        if (!m_rest.empty())
            m_where.fail(fmt::format("cannot read '{}' as part of a formula", m_rest));
        return result;
    }

private:
    void skipSpaces() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size())); }

    bool take(char symbol)
    {
        skipSpaces();
        if (!m_rest.starts_with(symbol))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    double sum()
    {
        // Folds from the left, so "10 - 4 - 3" goes 10, 6, 3.
        for (double result = product();;) {
            if (take('+'))
                result += product();
            else if (take('-'))
                result -= product();
            else
                return result;
        }
    }

    double product()
    {
        for (double result = factor();;) {
            if (take('*'))
                result *= factor();
            else if (take('/'))
                result /= divisor();
            else
                return result;
        }
    }

    double divisor()
    {
        const double result = factor();
        if (result == 0)
            m_where.fail("divides by zero");
        return result;
    }

    double factor()
    {
        if (take('-'))
            return -factor();
        if (take('(')) {
            const double result = sum();
            if (!take(')'))
                m_where.fail("lacks a closing bracket");
            return result;
        }
        // The failed calls of take have skipped the spaces already, which from_chars would not do.
        if (!m_rest.empty() && std::isalpha(static_cast<unsigned char>(m_rest.front())))
            return valueOf(takeName());
        double result = 0;
        const auto [end, problem] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), result);
        if (problem != std::errc())
            m_where.fail("must be a number or a formula");
        m_rest.remove_prefix(end - m_rest.data());
        return result;
    }

    std::string_view takeName()
    {
        size_t length = 0;
        while (length < m_rest.size() &&
               (std::isalnum(static_cast<unsigned char>(m_rest[length])) || m_rest[length] == '_'))
            ++length;
        const std::string_view name = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return name;
    }

    double valueOf(std::string_view name) const
    {
        if (const auto variable = m_scope.variables.find(name); variable != m_scope.variables.end()) {
            // A variable's text is a formula of its own, so with `gap` as "2 + 3", "gap * 2" is
            // 10, while "{{gap}} * 2" becomes "2 + 3 * 2", which is 8. The depth ends a chain of
            // variables that leads back to itself.
            if (m_depth == kMaxVariableDepth)
                m_where.fail(fmt::format("'{}' is defined by itself", name));
            return Formula(m_scope, m_where, variable->second, m_depth + 1).value();
        }
        // An empty box is enough to tell whether the name is an edge, so a misspelt name fails
        // without the cost of asking the parent.
        if (!edgeOf({}, name))
            m_where.fail(fmt::format("'{}' is no parameter, loop variable or edge", name));
        const auto parent = m_scope.parent ? m_scope.parent() : std::nullopt;
        if (!parent)
            m_where.fail(fmt::format("'{}' needs a parent with a size", name));
        return *edgeOf(*parent, name);
    }

    const Scope& m_scope;
    const Yaml& m_where;
    std::string_view m_rest;
    int m_depth;
};

} // namespace

Yaml Scope::resolve(const Yaml& scalar) const
{
    return scalar.isScalar() ? scalar.substituted(variables) : scalar;
}

double Scope::number(const Yaml& formula) const
{
    // The formula only views the text, and the temporary string lives until this whole expression
    // is done.
    return Formula(*this, formula, text(formula)).value();
}

Pair Scope::pair(const Yaml& value) const
{
    if (value.isScalar())
        return {number(value), number(value)};
    const auto items = value.items(2, 2);
    return {number(items[0]), number(items[1])};
}

} // namespace content::ui
