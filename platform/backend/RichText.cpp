/*
 * Turns marked-up text into the picture of one page and tells how far into the text that page
 * reached. The text is first parsed whole into letters, each with its colour and its offset in GBK
 * bytes. Lines are then measured, drawn and cut off the front of the remaining letters until the
 * next line would not fit. The offset of the first letter left over is the page's length, so a
 * text can be shown page by page by skipping that many bytes each time.
 */
#include "platform/backend/RichText.h"

#include "platform/backend/Canvas.h"
#include "platform/base/Services.h"
#include "platform/base/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform {
namespace {

// The window is usually larger than the screen's 800 x 480 points.
constexpr int kDensity = 2;
constexpr float kEdgePoints = 1;
constexpr int kMaxRegionPoints = 2048;

constexpr std::array<Color, 8> kPalette{{{0xff, 0xf3, 0xd6},
                                         {0xff, 0x6b, 0x5e},
                                         {0x86, 0xe8, 0x7a},
                                         {0x6e, 0xc3, 0xff},
                                         {0xff, 0xd2, 0x4a},
                                         {0xd3, 0x94, 0xff},
                                         {0xff, 0xa0, 0x45},
                                         {0xb4, 0xae, 0xc4}}};

constexpr std::u32string_view kNeverStartsALine = U"，。、！？：；）》」』】”’…～,.!?:;)";

/// A character of the text; a line break is U'\n'.
struct Letter {
    char32_t character;
    int colorIndex;
    int gbkOffset; ///< Where a page that starts with it would start: before its colour tag, if it has one.
};

struct ParsedText {
    std::vector<Letter> letters;
    int gbkBytes = 0;
};

bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Works on a copy and moves `text` on only when the whole tag matches. An unfinished tag such as
// "[c=1", or a number too large for an int, is therefore drawn as ordinary letters.
std::optional<int> takeColorTag(std::string_view& text)
{
    std::string_view rest = text;
    if (!takePrefix(rest, "[c="))
        return std::nullopt;
    int index = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    rest.remove_prefix(end - rest.data());
    if (error != std::errc() || !takePrefix(rest, "]"))
        return std::nullopt;
    text = rest;
    return index;
}

// Counts the text in GBK bytes while reading it as UTF-8. In "[c=1]中a" the tag takes 5 bytes and 中
// two, so 中 has offset 0, a has offset 7, and the total is 8.
ParsedText parse(std::string_view text, int baseColorIndex)
{
    ParsedText parsed;
    int colorIndex = baseColorIndex;
    int letterOffset = 0;
    while (!text.empty()) {
        const std::size_t lengthBefore = text.size();
        const std::optional<int> opened = takeColorTag(text);
        bool isWide = false;
        if (opened) {
            colorIndex = *opened;
        } else if (takePrefix(text, "[/c]")) {
            // Colours do not nest: the end tag goes back to the base colour, whatever was open
            // before.
            colorIndex = baseColorIndex;
        } else {
            const char32_t character = takePrefix(text, "[/n]") ? U'\n' : utf8::takeFirst(text);
            parsed.letters.push_back({character, colorIndex, letterOffset});
            isWide = character > 0x7f;
        }
        // Tags and ASCII are as long in GBK as in UTF-8, so the bytes taken are counted; any other
        // character counts as two.
        parsed.gbkBytes += isWide ? 2 : static_cast<int>(lengthBefore - text.size());
        // An opening tag leaves the offset in front of itself, so that a page starting with the
        // next letter reads the tag again.
        if (!opened)
            letterOffset = parsed.gbkBytes;
    }
    return parsed;
}

/// How many of the letters go on one line, its line break included; at least one.
std::size_t lineLength(GlyphRasterizer& glyphs, const Font& font, std::span<const Letter> letters, float width)
{
    // Sums of advances are not exact, and a line that fills the width exactly must fit.
    constexpr float kSlackPoints = 0.01f;
    float x = 0;
    for (std::size_t count = 0; count < letters.size(); ++count) {
        if (letters[count].character == U'\n')
            return count + 1;
        x += glyphs.advance(font, letters[count].character);
        // The first letter is kept even if it is wider than the line, or the caller's loop would
        // never advance.
        if (x <= width + kSlackPoints || count == 0)
            continue;
        // Steps back while the next line would start with forbidden punctuation, taking the letter
        // before it along. If "ab，" overflows at the comma, `kept` goes from 2 to 1 and "b，" moves
        // down. When it reaches 0 there is no better place, and the line breaks in front of the
        // punctuation after all.
        std::size_t kept = count;
        while (kept > 0 && kNeverStartsALine.find(letters[kept].character) != std::u32string_view::npos)
            --kept;
        return kept > 0 ? kept : count;
    }
    return letters.size();
}

void drawLine(GlyphRasterizer& glyphs, const Font& font, std::span<const Letter> line, float top, Image& image)
{
    // `x` stays in unrounded points and each position is rounded by itself, so rounding errors do
    // not add up along the line.
    const auto toPixels = [](float points) { return static_cast<int>(std::lround(points * kDensity)); };
    float x = 0;
    for (const Letter& letter : line) {
        if (letter.character == U'\n')
            break;
        blendOnto(image, glyphs.rasterize(font, letter.character, kDensity), toPixels(x - font.outline),
                  toPixels(top - font.outline), richTextColor(letter.colorIndex));
        x += glyphs.advance(font, letter.character);
    }
}

} // namespace

Color richTextColor(int index)
{
    return kPalette[index >= 0 && index < std::ssize(kPalette) ? index : 0];
}

RichTextPage drawRichText(GlyphRasterizer& glyphs, std::string_view text, const RichTextRegion& region)
{
    // Also turns a zero or negative size into one point, and keeps the image within 4096 pixels a
    // side.
    const int width = std::clamp(region.width, 1, kMaxRegionPoints);
    const int height = std::clamp(region.height, 1, kMaxRegionPoints);
    const Font font{region.fontFile, static_cast<float>(std::max(region.fontSize, 1)), kEdgePoints};
    const float lineHeight = glyphs.lineHeight(font);
    const ParsedText parsed = parse(text, region.colorIndex);

    Image image = blankImage(width * kDensity, height * kDensity);
    // A view into `parsed.letters`, which must stay unchanged while lines are taken from it.
    std::span<const Letter> rest = parsed.letters;
    // A region lower than one line shows the middle of it.
    float top = std::min(0.f, (height - lineHeight) / 2);
    // The first line is drawn without a check of the height, which is why even the smallest region
    // makes progress.
    do {
        const std::size_t length = lineLength(glyphs, font, rest, static_cast<float>(width));
        drawLine(glyphs, font, rest.first(length), top, image);
        rest = rest.subspan(length);
        // Lines start on whole points, but the last needs only its true height. With a line height
        // of 23.4 and a region of 48, the second line starts at 24, ends at 47.4 and still fits.
        top += std::ceil(lineHeight);
    } while (!rest.empty() && top + lineHeight <= height);

    // Line breaks at the page's end belong to it, or the next page could be blank.
    while (!rest.empty() && rest.front().character == U'\n')
        rest = rest.subspan(1);
    // At the end of the text the total is returned, so that tags after the last letter count as
    // drawn too.
    return {{std::move(image), kDensity}, rest.empty() ? parsed.gbkBytes : rest.front().gbkOffset};
}

} // namespace platform
