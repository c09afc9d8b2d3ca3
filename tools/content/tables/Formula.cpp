/*
 * Evaluates a formula by recursive descent straight over its text, without building a tree. Each
 * level of precedence is a method that calls the next tighter one, from sum down to operand, and
 * brackets and function arguments lead back up to sum. All of them consume the same shrinking
 * view, so the order of calls is the order of reading. Errors are reported on the Yaml node that
 * holds the formula.
 */
#include "tables/Formula.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace content {

namespace {

class Parser {
public:
    Parser(const Yaml& formula, const Variables& variables)
        : m_formula(formula), m_variables(variables), m_text(formula.text()), m_rest(m_text)
    {
    }

    double whole()
    {
        expect('=');
        const double value = sum();
        // Trailing spaces are gone by now, because the failed take calls that ended sum skipped
        // them.
        if (!m_rest.empty())
            m_formula.fail(fmt::format("cannot read '{}'", m_rest));
        // Division by zero is not caught where it happens. Only the result counts, so "= min(1, 1
        // / 0)" still gives 1.
        if (!std::isfinite(value))
            m_formula.fail("has no finite value");
        return value;
    }

private:
    double sum()
    {
        double value = product();
        while (true) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        // Looping here, rather than recursing, groups from the left: 12 / 2 / 3 is 2. The sign of
        // % follows the left side, so -7 % 3 is -1.
        double value = power();
        while (true) {
            if (take('*'))
                value *= power();
            else if (take('/'))
                value /= power();
            else if (take('%'))
                value = std::fmod(value, power());
            else
                return value;
        }
    }

    double power()
    {
        // The minus covers the whole power, so -2 ^ 2 is -4.
        if (take('-'))
            return -power();
        const double base = operand();
        // Recursing for the exponent groups from the right, so 2 ^ 3 ^ 2 is 2 ^ 9 = 512, and lets
        // it have a minus of its own.
        return take('^') ? std::pow(base, power()) : base;
    }

    double operand()
    {
        // Even when no bracket follows, take has skipped the spaces, which neither the word search
        // nor from_chars would do.
        if (take('('))
            return lastArgument();
        const auto isLetter = [](unsigned char character) { return std::isalpha(character) != 0; };
        const std::string_view word(m_rest.begin(), std::ranges::find_if_not(m_rest, isLetter));
        if (word.empty())
            return literal();
        m_rest.remove_prefix(word.size());
        if (take('('))
            return call(word);
        const auto variable = m_variables.find(word);
        if (variable == m_variables.end())
            m_formula.fail(fmt::format("'{}' is not known here", word));
        return variable->second;
    }

    double literal()
    {
        double value = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc())
            m_formula.fail(fmt::format("expected a number before '{}'", m_rest));
        m_rest.remove_prefix(end - m_rest.data());
        return value;
    }

    double call(std::string_view function)
    {
        if (function == "floor")
            return std::floor(lastArgument());
        if (function == "round")
            return std::round(lastArgument());
        if (function != "min" && function != "max")
            m_formula.fail(fmt::format("there is no function '{}'", function));
        const double first = sum();
        expect(',');
        const double second = lastArgument();
        return function == "min" ? std::min(first, second) : std::max(first, second);
    }

    double lastArgument()
    {
        const double value = sum();
        expect(')');
        return value;
    }

    bool take(char sign)
    {
        while (m_rest.starts_with(' '))
            m_rest.remove_prefix(1);
        if (!m_rest.starts_with(sign))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    void expect(char sign)
    {
        if (!take(sign))
            m_formula.fail(fmt::format("expected '{}' before '{}'", sign, m_rest));
    }

    const Yaml& m_formula;
    const Variables& m_variables;
    // Must stay declared before m_rest, which is a view into it and is initialised after it.
    const std::string m_text;
    std::string_view m_rest;
};

} // namespace

bool isFormula(const Yaml& value)
{
    return value.isScalar() && value.text().starts_with('=');
}

double evaluate(const Yaml& formula, const Variables& variables)
{
    return Parser(formula, variables).whole();
}

} // namespace content
