#pragma once

#include "core/Engine.h"

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ClippingNode;
struct HttpResponse;
} // namespace platform

namespace game {

/// Small helpers that the whole game shares: chance, rectangles, time and text.
class ZTools {
public:
    /// The scale of combat chances and drop weights, and the length of the random table.
    static constexpr int kPerTenThousand = 10000;
    static constexpr int kPercent = 100;

    /// From `low` to `high` - 1, or `low` when the range is empty. (0, 10000) draws an entry of the random table.
    static int getRandomValue(int low, int high);
    /// From `low` + 1 to `high`: never `low` itself.
    static int getRandomValueContainMax(int low, int high) { return getRandomValue(low, high) + 1; }
    static bool isHappened(int low, int high, int chance) { return getRandomValue(low, high) < chance; }
    /// Takes the entries of "data/random.bin". Without them, a draw gives the index that it would have looked up.
    static void setRandomTable(std::vector<int> table);

    /// The operators of level scripts: 0 <, 1 <=, 2 ==, 3 >=, 4 >, 5 !=. Any other gives false.
    static bool compare(int a, int op, int b);

    // Rectangles are {x, y, width, height}, and their edges belong to them.
    static bool isPointInRect(float x, float y, std::span<const int> rect);
    static bool isPointInRect(float x, float y, int rectX, int rectY, int width, int height);
    /// False when either has no width or no height.
    static bool isRectIntersect(std::span<const int> a, std::span<const int> b);

    /// The animation at this row and column of the animation index.
    static int getAni(int row, int column);

    /// The reply's body without CR and LF, followed by one NUL that counts in the length.
    static std::string getResponseData(const platform::HttpResponse& response);

    /// A node that shows `content` only inside (or, inverted, outside) `stencil`, which is placed at (x, y).
    static platform::ClippingNode* ColorMask(Node* stencil, Node* content, int x, int y, bool inverted);

    /// Seconds since 1970.
    static std::int64_t GetTime();
    /// From and to the local calendar.
    static std::int64_t GetSeconds(std::tm calendar);
    static std::tm GetCalendar(std::int64_t seconds);

    /// Replaces every span from `marker` through the next "]", or through the end when none follows.
    static void StringReplace(std::string& text, std::string_view marker, std::string_view replacement);
    /// Keeps empty pieces, so there is always one more piece than delimiters.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);
    static std::string& Trim(std::string& text) { return Ltrim(Rtrim(text)); }
    static std::string& Ltrim(std::string& text);
    static std::string& Rtrim(std::string& text);
    /// The text's leading decimal number, as `atoi` reads it, but held within the range of an int.
    static int toInt(const std::string& text);

    /// In lower case.
    static std::string toHexadecimal(std::span<const std::uint8_t> bytes);
    static char tohex(int nibble);
    /// True for an empty text too.
    static bool isStringNum(std::string_view text);
};

} // namespace game
