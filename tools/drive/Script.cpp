/*
 * Turns lines of text into calls on the driver. The script loop trims a line and hands it to a
 * search through one table, where a pattern both parses the line and serves as its help. A fitting
 * pattern leaves its values in a Call, which the entry's function passes to the driver. A failure
 * travels back as text, and the loop puts the line's number before it.
 */
#include "tools/drive/Script.h"

#include "tools/drive/Driver.h"

#include <charconv>
#include <istream>
#include <ostream>

namespace drive {
namespace {

using platform::Point;

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text)
{
    // A text of blanks alone gives npos here, which the minimum turns into the full size, as
    // remove_prefix must not go past the end. The next line then adds 1 to npos, which wraps to 0
    // and gives an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view takeWord(std::string_view& text)
{
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text = trimmed(text.substr(word.size()));
    return word;
}

template <class Number>
bool parseNumber(std::string_view word, Number& number)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character that does not fit, so 12x is refused by the check on
    // the end. For a float it also reads inf and nan, which isfinite turns away.
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
}

/// What a command works with: its surroundings, and the values that its line gave.
struct Call {
    Driver& driver;
    std::ostream& output;
    float shotScale;
    int number = 0;
    Point place;
    std::string text;
};

struct Command {
    /// Small words stand for themselves. N and ID are whole numbers from 0, X and Y the place, and any other word in
    /// capitals takes the rest of the line.
    std::string_view pattern;
    std::string_view help;
    bool (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"tick N", "let N ticks pass, 40 to the second", [](Call& c) { return c.driver.tick(c.number); }},
    {"tap X Y", "touch for one tick; (0, 0) is the bottom left", [](Call& c) { return c.driver.tap(c.place); }},
    {"down ID X Y", "put a finger down", [](Call& c) { return c.driver.down(c.number, c.place); }},
    {"move ID X Y", "move it", [](Call& c) { return c.driver.move(c.number, c.place); }},
    {"up ID", "lift it", [](Call& c) { return c.driver.up(c.number); }},
    {"click WIDGET", "tap the topmost drawn widget of that name", [](Call& c) { return c.driver.click(c.text); }},
    {"type TEXT", "type into the open text field", [](Call& c) { return c.driver.type(c.text); }},
    {"open ID", "open that form with no argument, as the game opens its own",
     [](Call& c) { return c.driver.open(c.number); }},
    {"until form ID", "tick until that form is open", [](Call& c) { return c.driver.untilForm(c.number); }},
    {"until state N", "tick until the game is in that state", [](Call& c) { return c.driver.untilState(c.number); }},
    {"until level N", "tick until that level is loaded", [](Call& c) { return c.driver.untilLevel(c.number); }},
    {"shot FILE.png", "save a picture of the screen", [](Call& c) { return c.driver.shot(c.text, c.shotScale); }},
    {"state", "print the game's state as one line of JSON",
     [](Call& c) {
         c.output << c.driver.state() << std::endl;
         return true;
     }},
};

bool takeValue(std::string_view slot, std::string_view& line, Call& call)
{
    if (slot == "N" || slot == "ID")
        return parseNumber(takeWord(line), call.number) && call.number >= 0;
    if (slot == "X" || slot == "Y")
        return parseNumber(takeWord(line), slot == "X" ? call.place.x : call.place.y);
    if (std::islower(slot.front()))
        return takeWord(line) == slot;
    // Emptying the line lets the check for leftovers in matches pass, so such a word has to come
    // last in its pattern.
    call.text = std::exchange(line, {});
    return !call.text.empty();
}

bool matches(std::string_view pattern, std::string_view line, Call& call)
{
    while (!pattern.empty()) {
        if (!takeValue(takeWord(pattern), line, call))
            return false;
    }
    return line.empty();
}

/// Answers the problem, if there is one.
std::optional<std::string> runLine(std::string_view line, Call call)
{
    // takeWord shortens the text it is given; the copy in this lambda keeps the pattern and the
    // line whole.
    const auto firstWord = [](std::string_view text) { return takeWord(text); };
    std::string expected;
    for (const Command& command : kCommands) {
        // An attempt that fails may leave values in call; the pattern that fits writes its own
        // slots over them.
        if (matches(command.pattern, line, call))
            return command.run(call) ? std::nullopt : std::optional(call.driver.problem());
        // Patterns that share the first word are gathered for the message: until form x ends with
        // expected "until form ID" or "until state N" or "until level N".
        if (firstWord(command.pattern) == firstWord(line))
            expected += fmt::format("{} \"{}\"", expected.empty() ? "expected" : " or", command.pattern);
    }
    return expected.empty() ? "unknown command" : expected;
}

} // namespace

std::string describeCommands()
{
    std::string text;
    for (const Command& command : kCommands)
        text += fmt::format("  {:<16}{}\n", command.pattern, command.help);
    return text;
}

std::optional<std::string> runScript(Driver& driver, std::istream& script, std::ostream& output, float shotScale)
{
    std::string rawLine;
    // Skipped lines are counted too, so the number is the one an editor shows.
    for (int number = 1; std::getline(script, rawLine); ++number) {
        const std::string_view line = trimmed(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (const std::optional<std::string> problem = runLine(line, {driver, output, shotScale}))
            return fmt::format("line {}: {}: {}", number, line, *problem);
    }
    return std::nullopt;
}

} // namespace drive
