/*
 * Gathers small helpers for random draws, comparisons, rectangles, time and text. They work on
 * their arguments alone, except for the clock and the random source of the platform, and the
 * random table, which setRandomTable fills and getRandomValue reads. Malformed input mostly yields
 * a plain default instead of an error, such as false, 0 or an empty calendar.
 */
#include "core/ZTools.h"

#include "platform/base/Chance.h"
#include "platform/base/Http.h"
#include "platform/base/Services.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace game {

namespace {

// The order is the meaning of the op numbers passed to compare: 0 is Less, 5 is NotEqual.
// Reordering would change every stored comparison.
enum class Comparison { Less, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual };
enum RectField { X, Y, Width, Height, RectFieldCount };

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr int kMillisecondsPerSecond = 1000;

std::vector<int>& randomTable()
{
    static std::vector<int> table;
    return table;
}

// Needs low < high and answers from low up to high - 1. For 10 and 20, a fraction of 0.5 gives 15.
int drawBetween(int low, int high)
{
    const float fraction = static_cast<float>(platform::chance::next()) * 0x1p-31f;
    // The difference is taken in 64 bits, since a wide range would overflow int.
    const float value = static_cast<float>(low) + fraction * static_cast<float>(std::int64_t{high} - low);
    // Single precision can round the sum up to `high`, and callers index lists with the result.
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(value), low, high - 1));
}

bool hasArea(std::span<const int> rect)
{
    return rect.size() >= RectFieldCount && rect[Width] != 0 && rect[Height] != 0;
}

} // namespace

int ZTools::getRandomValue(int low, int high)
{
    if (low >= high)
        return low;
    const int value = drawBetween(low, high);
    // Only a draw from 0 to kPerTenThousand goes through the table, with the drawn value as index.
    // With a table of 70 and 5, a draw of 1 returns 5; a draw of 2 is past its end and returned as
    // it is.
    const bool fromTable = low == 0 && high == kPerTenThousand && value < std::ssize(randomTable());
    return fromTable ? randomTable()[value] : value;
}

void ZTools::setRandomTable(std::vector<int> table)
{
    randomTable() = std::move(table);
}

bool ZTools::compare(int a, int op, int b)
{
    switch (static_cast<Comparison>(op)) {
    case Comparison::Less:
        return a < b;
    case Comparison::LessOrEqual:
        return a <= b;
    case Comparison::Equal:
        return a == b;
    case Comparison::GreaterOrEqual:
        return a >= b;
    case Comparison::Greater:
        return a > b;
    case Comparison::NotEqual:
        return a != b;
    }
    // Reached for an op outside the enum.
    return false;
}

bool ZTools::isPointInRect(float x, float y, std::span<const int> rect)
{
    return rect.size() >= RectFieldCount && isPointInRect(x, y, rect[X], rect[Y], rect[Width], rect[Height]);
}

bool ZTools::isPointInRect(float x, float y, int rectX, int rectY, int width, int height)
{
    // All four edges belong to the rectangle: x 0 and width 10 accept both 0 and 10.
    return x >= static_cast<float>(rectX) && x <= static_cast<float>(rectX + width) && y >= static_cast<float>(rectY) &&
           y <= static_cast<float>(rectY + height);
}

bool ZTools::isRectIntersect(std::span<const int> a, std::span<const int> b)
{
    // Touching counts as meeting: a rectangle from x 0 with width 10 meets one that starts at x
    // 10, if they also meet in y. One without width or height meets nothing.
    return hasArea(a) && hasArea(b) && b[X] + b[Width] >= a[X] && a[X] + a[Width] >= b[X] && b[Y] + b[Height] >= a[Y] &&
           a[Y] + a[Height] >= b[Y];
}

std::string ZTools::getResponseData(const platform::HttpResponse& response)
{
    std::string text = response.body;
    std::erase_if(text, [](char byte) { return byte == '\r' || byte == '\n'; });
    // The added zero byte is part of the string, so its size is one more than the text's.
    return text + '\0';
}

std::int64_t ZTools::GetTime()
{
    return platform::services().clock->nowMilliseconds() / kMillisecondsPerSecond;
}

std::int64_t ZTools::GetSeconds(std::tm calendar)
{
    // mktime reads the fields as local time and normalizes them in place, here in the by-value
    // copy.
    return std::mktime(&calendar);
}

std::tm ZTools::GetCalendar(std::int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm calendar{};
    return localtime_r(&time, &calendar) ? calendar : std::tm{};
}

void ZTools::StringReplace(std::string& text, std::string_view marker, std::string_view replacement)
{
    // An empty marker is found at every position, so the loop below might never end.
    if (marker.empty())
        return;
    // Replaces from the marker through the next closing bracket: marker "[a" and replacement "Q"
    // turn "x[a1]y" into "xQy". Without a bracket the rest of the text goes. The search resumes
    // behind the replacement, which may therefore contain the marker.
    for (auto start = text.find(marker); start != text.npos; start = text.find(marker, start + replacement.size())) {
        const auto close = text.find(']', start);
        text.replace(start, close == text.npos ? text.npos : close + 1 - start, replacement);
    }
}

std::vector<std::string> ZTools::split(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b". An empty delimiter gives the whole text
    // as one piece.
    for (auto end = text.find(delimiter); end != text.npos && !delimiter.empty(); end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string& ZTools::Ltrim(std::string& text)
{
    return text.erase(0, text.find_first_not_of(kWhiteSpace));
}

std::string& ZTools::Rtrim(std::string& text)
{
    // For text of white space only, npos + 1 wraps to 0 and everything is erased.
    return text.erase(text.find_last_not_of(kWhiteSpace) + 1);
}

int ZTools::toInt(const std::string& text)
{
    using Limits = std::numeric_limits<int>;
    // Reads leading digits and clamps: "12ab" gives 12, "ab" gives 0, "3000000000" gives
    // 2147483647.
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

std::string ZTools::toHexadecimal(std::span<const std::uint8_t> bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += {tohex(byte >> 4), tohex(byte)};
    return text;
}

char ZTools::tohex(int nibble)
{
    // The mask lets callers pass a whole byte: 0xAB yields 'b'.
    return "0123456789abcdef"[nibble & 0xF];
}

bool ZTools::isStringNum(std::string_view text)
{
    // Empty text passes, while a sign fails: "-5" is not a number here.
    return std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
}

} // namespace game
