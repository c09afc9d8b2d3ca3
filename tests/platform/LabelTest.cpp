/*
 * Checks text from layout to glyph pages to editing, with glyphs so simple that every position can
 * be worked out by hand. The fixture is itself the rasterizer and counts its calls, which shows
 * when glyphs are really drawn. Rendering fills the draw list, whose commands name the glyph pages
 * and whose vertices come four to a quad. The later tests type through the director's keyboard
 * into text fields.
 */
#include "platform/base/Utf8.h"
#include "platform/scene/GlyphCache.h"
#include "platform/scene/TextField.h"
#include "platform/scene/TextureCache.h"
#include "tests/platform/SceneFixture.h"

namespace platform {
namespace {

/// At the default size, Latin characters are 10 points wide, the others 20, and a line is 20 high.
/// A glyph's bytes all hold its outline's width plus one.
struct LabelTest : SceneFixture, GlyphRasterizer {
    LabelTest() { services().glyphs = this; }
    // The services hold a plain pointer to this fixture, so it must be taken back before the
    // fixture is gone.
    ~LabelTest() override { services().glyphs = nullptr; }

    float advance(const Font& font, char32_t character) override { return character < 128 ? font.size / 2 : font.size; }
    float lineHeight(const Font& font) override { return font.size; }
    Image rasterize(const Font& font, char32_t character, float density) override
    {
        ++rasterized;
        // The outline adds to both sides of the bitmap but not to the advance. At the default size
        // and a density of 2, a Latin glyph is 20 by 40 pixels, or 28 by 48 with an outline of 2.
        const auto width = static_cast<int>((advance(font, character) + 2 * font.outline) * density);
        const auto height = static_cast<int>((font.size + 2 * font.outline) * density);
        return {width, height, Bytes(width * height * 4, static_cast<std::uint8_t>(font.outline + 1))};
    }

    int rasterized = 0;
    Keyboard& keyboard = director.keyboard();
};

TEST_F(LabelTest, BreaksLinesWhereAReaderExpects)
{
    // The width of 60 holds three wide or six Latin characters. A full stop may not start a line
    // and an opening bracket may not end one, so a neighbour moves along. Words and numbers stay
    // whole unless longer than a line, and the space at a break is dropped. Where no break is
    // allowed, as in a row of full stops, the line is cut when full. An empty text has no lines.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四", "一二三|四|"},  {"一二三。四", "一二|三。四|"}, {"一二（三）", "一二|（三）|"},
        {"ab cdef g", "ab|cdef g|"}, {"abcdefgh", "abcdef|gh|"},     {"一二1234", "一二|1234|"},
        {"a\r\n\nb", "a||b|"},       {"。。。。", "。。。|。|"},     {"", ""}};
    for (const auto& [text, expected] : cases) {
        std::string lines;
        for (const auto& line : layOutText(text, {}, 60).lines) {
            for (const char32_t character : line.characters)
                lines += utf8::encode(character);
            lines += '|';
        }
        EXPECT_EQ(lines, expected);
    }
    // Even a width below one character puts one on each line, so the layout always ends.
    EXPECT_EQ(layOutText("一二", {}, 1).size, Size(20, 40));
}

TEST_F(LabelTest, AlignsItsTextInItsBoxWithAllEdgesBelowAllFaces)
{
    auto* label = attach<Label>();
    label->setText("一a");
    EXPECT_EQ(label->contentSize(), Size(30, 20));
    label->setAnchor({});
    label->setFont({label->font().file, label->font().size, 2});
    label->setDimensions({100, 60});
    label->setAlignment(HAlign::Right, VAlign::Center);
    director.render(list);

    ASSERT_EQ(list.commands().size(), 1u);
    ASSERT_EQ(list.vertices().size(), 16u);
    const Image page = list.commands()[0].texture->pixels();
    // The text is 30 by 20 in a box of 100 by 60, so it starts at x = 100 - 30 = 70 and y = (60 -
    // 20) / 2 = 20. The edges start 2 further out, at (68, 18). Both edges come before both faces,
    // so no edge covers its neighbour's face.
    const std::pair<Point, int> quads[] = {{{68, 18}, 3}, {{88, 18}, 3}, {{70, 20}, 1}, {{90, 20}, 1}};
    for (int i = 0; const auto& [corner, byte] : quads) {
        EXPECT_EQ(list.vertices()[i].position, corner);
        // The fourth vertex of a quad is its top left corner. The byte there tells an edge (3)
        // from a face (1), and the byte before it must be empty, or neighbouring glyphs would
        // bleed into each other.
        const Point topLeft = list.vertices()[i + 3].uv * static_cast<float>(page.width);
        const int at = static_cast<int>(topLeft.y * page.width + topLeft.x) * 4;
        EXPECT_EQ(page.pixels[at], byte);
        EXPECT_EQ(page.pixels[at - 1], 0);
        i += 4;
    }
}

TEST_F(LabelTest, GlyphsAreRasterisedOnDemandPatchedInOnceAndOverflowToNewPages)
{
    auto* label = attach<Label>();
    std::vector<Texture*> pages;
    for (const char* number : {"12", "21", "123"}) {
        label->setText(number);
        director.render(list);
        pages.push_back(list.commands().at(0).texture);
    }
    EXPECT_THAT(pages, testing::Each(pages[0]));
    // Rendering places glyphs on the page without drawing them. Reading the pixels draws the three
    // different ones, however often each was used.
    EXPECT_EQ(rasterized, 0);
    Texture& page = *pages[0];
    const Image whole = page.pixels();
    EXPECT_EQ(rasterized, 3);
    EXPECT_FALSE(page.hasPatches()); // Nobody holds a copy to mend.

    // With a renderer's copy, a new glyph comes as a patch of its own, once, where its quad shows it.
    page.setUpload(std::make_unique<Texture::Upload>());
    label->setText("1234");
    director.render(list);
    ASSERT_TRUE(page.hasPatches());
    const std::vector<Texture::Patch> patches = page.takePatches();
    EXPECT_FALSE(page.hasPatches());
    EXPECT_EQ(rasterized, 4);
    ASSERT_EQ(patches.size(), 1u);
    // Vertex 15 is the top left corner of the fourth quad, the one showing the new 4.
    const Point topLeft = list.vertices().at(3 * 4 + 3).uv * static_cast<float>(whole.width);
    EXPECT_EQ(Point(patches[0].x, patches[0].y), topLeft);
    EXPECT_EQ(Size(patches[0].image.width, patches[0].image.height), Size(20, 40));
    EXPECT_THAT(patches[0].image.pixels, testing::Each(1));
    EXPECT_TRUE(page.takePatches().empty());
    // A copy made anew has every glyph.
    EXPECT_EQ(page.pixels().pixels.size(), whole.pixels.size());
    // A whole copy draws all four glyphs again: 4 + 4.
    EXPECT_EQ(rasterized, 8);

    label->setFont({label->font().file, 200, label->font().outline});
    label->setText("一二三四五");
    director.render(list);
    EXPECT_EQ(list.commands().size(), 2u);
    for (const auto& command : list.commands())
        command.texture->pixels();
    // The large text spills to a second page. Reading both pages redraws the four small glyphs and
    // draws the five large ones, however the five are spread.
    EXPECT_EQ(rasterized, 8 + 4 + 5);
}

TEST_F(LabelTest, ASweepAfterASpillMovesTheLabelsToAFreshPage)
{
    GlyphCache& cache = GlyphCache::shared();
    auto* label = attach<Label>();
    label->setText("ab");
    director.render(list);
    // Held by a RefPtr, as is the spilled page, so that a new page cannot reuse the address and
    // pass for the old one.
    const RefPtr<Texture> first = list.commands().at(0).texture;
    cache.sweep();
    director.render(list);
    EXPECT_EQ(list.commands().at(0).texture, first); // One page is kept however full.

    auto* large = attach<Label>();
    large->setFont({large->font().file, 200, large->font().outline});
    large->setText("一二三四五");
    director.render(list);
    const RefPtr<Texture> spilled = list.commands().back().texture;
    ASSERT_NE(spilled, first);
    large->removeFromParent();
    // Two pages now exist, so the sweep starts over. The small label finds its new page on the
    // next render, without a new setText().
    cache.sweep();
    director.render(list);
    ASSERT_EQ(list.commands().size(), 1u);
    const RefPtr<Texture> fresh = list.commands()[0].texture;
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, spilled);
    EXPECT_EQ(cache.glyph({}, U'a').page, fresh);
    EXPECT_EQ(cache.advance({}, U'a'), 10);
    // One page again, so this sweep leaves it alone.
    cache.sweep();
    director.render(list);
    EXPECT_EQ(list.commands()[0].texture, fresh);
}

TEST_F(LabelTest, NotesWhatItShowsEvenWhenThatIsAPicture)
{
    auto* label = attach<Label>();
    // 120 by 40 pixels at a density of 2 make 60 by 20 points. The text is noted although a
    // picture is drawn.
    label->showTexture(textureFromImage({120, 40}, 2), "你好");
    director.render(list);
    EXPECT_EQ(label->contentSize(), Size(60, 20));
    EXPECT_EQ(list.commands().at(0).texture.get(), label->shownTexture());
    EXPECT_EQ(list.texts().at(0).text, "你好");

    label->setText("你好");
    EXPECT_EQ(label->contentSize(), Size(40, 20));
    // An invisible label notes no text.
    label->setOpacity(0);
    director.render(list);
    EXPECT_TRUE(list.texts().empty());
}

TEST_F(LabelTest, AFieldThatRefusesEditsStillGetsTheWholeTextAfterEach)
{
    struct Trimming : TextField {
        bool onTextFieldInsertText(std::string_view text) override
        {
            // For a text of nothing but spaces, find_last_not_of gives npos, and adding 1 wraps to
            // 0, so the field becomes empty.
            setText(text.substr(0, text.find_last_not_of(' ') + 1));
            // Returning true refuses the edit, so the field's text changes through the setText()
            // above alone.
            return true;
        }
        bool onTextFieldDeleteBackward() override { return true; }
    };
    auto* field = attach<Trimming>();
    field->setPlaceholder("名字");
    field->setText("a");
    field->attachKeyboard();
    keyboard.type(" ");
    EXPECT_EQ(field->input(), "a");
    // The keyboard still remembers the space the field trimmed away, so the field is given "a 勇者".
    // The newline is dropped.
    keyboard.type("勇\n者");
    keyboard.backspace();
    EXPECT_EQ(field->input(), "a 勇");

    // Text set from outside replaces what the keyboard remembers. The backspace is then refused,
    // yet the field still gets the shortened, empty text and shows its placeholder.
    field->setText("b");
    keyboard.backspace();
    EXPECT_EQ(field->input(), "");
    EXPECT_EQ(field->text(), "名字");
}

TEST_F(LabelTest, TheKeyboardServesOneLivingField)
{
    auto* first = attach<TextField>();
    auto* second = attach<TextField>();
    first->attachKeyboard();
    keyboard.type("one");
    keyboard.backspace();
    second->attachKeyboard();
    keyboard.type("two");
    // Enter lets go of the field, so the next text goes nowhere.
    keyboard.enter();
    keyboard.type("lost");
    EXPECT_EQ(first->input() + second->input(), "ontwo");

    first->attachKeyboard();
    first->removeFromParent();
    EXPECT_FALSE(keyboard.isAttached());
    // The temporary reference ends with the statement, and the keyboard must not stay attached to
    // a field that is gone.
    makeRef<TextField>()->attachKeyboard();
    EXPECT_FALSE(keyboard.isAttached());
}

TEST_F(LabelTest, AFullFieldShowsTheEndOfItsText)
{
    auto* field = attach<TextField>();
    field->setAnchor({});
    field->setDimensions({50, 30});
    field->setText("一二三四");
    director.render(list);
    EXPECT_EQ(list.commands().at(0).clip, Rect(0, 0, 50, 30));
    // The text is 80 wide in a box of 50, so it is shifted left by 30 and clipped. The last
    // glyph's top left corner lands at 50 - 20 = 30.
    EXPECT_EQ(list.vertices().back().position, Point(30, 30));
}

} // namespace
} // namespace platform
