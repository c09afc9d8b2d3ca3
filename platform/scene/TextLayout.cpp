/*
 * Splits text into measured lines. layOutText decodes the text, drops control characters and cuts
 * it at line feeds; addParagraph then takes one line after another off each paragraph, with
 * firstLineLength choosing where to cut. Empty text gives no lines and a zero size.
 */
#include "platform/scene/TextLayout.h"

#include "platform/base/Utf8.h"
#include "platform/scene/GlyphCache.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〉”’…％,.;:?!)]}%";
constexpr std::u32string_view kOpening = U"（《「『【〈“‘([{";
// Summed widths carry rounding errors; without this slack, text could wrap in a box of exactly its
// own width.
constexpr float kFitTolerancePoints = 0.01f;

bool isAmong(char32_t character, std::u32string_view set)
{
    return set.find(character) != set.npos;
}

bool isPartOfWord(char32_t character)
{
    // Printable ASCII without the space. Characters beyond it, accented letters among them, do not
    // hold a word together.
    return character > U' ' && character <= U'~';
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    return !isAmong(after, kClosing) && !isAmong(before, kOpening) && !(isPartOfWord(before) && isPartOfWord(after));
}

float widthOf(std::u32string_view characters, const Font& font)
{
    float width = 0;
    for (const char32_t character : characters)
        width += GlyphCache::shared().advance(font, character);
    return width;
}

/// How many characters of a paragraph go on its first line: at least one, unless it is empty.
std::size_t firstLineLength(std::u32string_view paragraph, const Font& font, float wrapWidth)
{
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width += GlyphCache::shared().advance(font, paragraph[i]);
        // With every glyph 10 wide and a wrap width of 45, "ab cd" overflows at "d" and is cut
        // after the space, at 3. A word with no break before the overflow is cut at i, and i > 0
        // makes sure that the caller's loop moves on.
        if (i > 0 && width > wrapWidth + kFitTolerancePoints)
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

void addParagraph(TextLayout& layout, std::u32string_view paragraph, const Font& font, float wrapWidth)
{
    // The body runs once even for an empty paragraph, so a blank line keeps its height.
    do {
        std::u32string_view line =
            paragraph.substr(0, wrapWidth > 0 ? firstLineLength(paragraph, font, wrapWidth) : paragraph.npos);
        paragraph.remove_prefix(line.size());
        // The spaces at a break vanish.
        while (!paragraph.empty() && line.ends_with(U' '))
            line.remove_suffix(1);
        while (paragraph.starts_with(U' '))
            paragraph.remove_prefix(1);
        layout.lines.push_back({std::u32string(line), widthOf(line, font)});
    } while (!paragraph.empty());
}

} // namespace

TextLayout layOutText(std::string_view text, const Font& font, float wrapWidth)
{
    TextLayout layout;
    if (text.empty())
        return layout;
    std::u32string characters = utf8::decode(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    // Equality lets a final line feed open one more line: "a\n" gives "a" and an empty line.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(layout, std::u32string_view(characters).substr(start, end - start), font, wrapWidth);
        start = end + 1;
    }
    layout.lineHeight = GlyphCache::shared().lineHeight(font);
    // The loop above has added at least one line, even if every character was erased, so there is
    // a widest one to read.
    layout.size = {std::ranges::max_element(layout.lines, {}, &TextLayout::Line::width)->width,
                   layout.lineHeight * static_cast<float>(layout.lines.size())};
    return layout;
}

} // namespace platform
