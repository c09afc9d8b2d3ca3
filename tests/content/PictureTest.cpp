/*
 * Checks how SVG sources become PNG assets, first through the whole compiler with planPictures,
 * then on Svg and Atlas directly. One helper writes drawings as strings and another builds plain
 * bitmaps to compare with, exactly, as PNG bytes or pixels. The helpers take sizes in points,
 * while bitmaps and paste positions count pixels.
 */
#include "CompilerFixture.h"
#include "frame/Atlas.h"
#include "frame/Svg.h"
#include "pictures/Pictures.h"
#include "platform/base/Plist.h"
#include "platform/scene/TextureCache.h"

#include <fmt/format.h>

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

std::string drawing(std::string_view body, std::string_view attributes = "")
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6" {}>{}</svg>)", attributes,
                       body);
}

Bitmap filled(int widthPoints, int heightPoints, uint32_t colour)
{
    // Each point covers kDefaultDensity pixels each way: filled(4, 3, c) holds 8 by 6 pixels at
    // density 2.
    Bitmap bitmap(widthPoints * kDefaultDensity, heightPoints * kDefaultDensity, kDefaultDensity);
    std::ranges::fill(bitmap.pixels, colour);
    return bitmap;
}

class PictureTest : public CompilerFixture {
protected:
    PictureTest() { formats = {{"pictures", planPictures}}; }
};

TEST_F(PictureTest, TheGameReadsThePointSizeAtAnyDensity)
{
    source("pictures/ui/sharp.svg", drawing(""));
    source("pictures/sky.jpg.svg", drawing("", "data-density='1'"));
    ASSERT_THAT(compile().errors, IsEmpty());
    for (const auto& [name, density] : {std::pair{"ui/sharp.png", 2}, {"sky.jpg", 1}}) {
        const std::string png = asset(name).value();
        EXPECT_EQ(png, Bitmap(10 * density, 6 * density, density).toPng());
        EXPECT_EQ(platform::textureFromPng({png.begin(), png.end()})->size(), platform::Size(10, 6));
    }
}

TEST_F(PictureTest, FamiliesFillTemplatesAndFollowTheirIncludes)
{
    source("pictures/_fill.svg", drawing(R"(<rect width="10" height="6" fill="{{paint}}"/>)"));
    // The include inside the comment must be left alone. The other is resolved from the template's
    // own folder and hands on c, or red where a row gives no c.
    source("pictures/set/_t.svg",
           drawing(R"(<!-- <include href="no"/> --><include href="../_fill.svg" paint="{{c|red}}"/>)"));
    // The range 9..10 yields n9 and n10 beside the family's file, while the leading slash puts top
    // at the root of the assets.
    source("pictures/set/all.yaml", "{template: _t.svg, outputs: {'n{{n}}': {n: 9..10}, /top: {c: blue}}}");
    ASSERT_THAT(compile().errors, IsEmpty());
    EXPECT_EQ(asset("set/n9.png"), filled(10, 6, kRed).toPng());
    EXPECT_TRUE(asset("set/n10.png"));
    EXPECT_EQ(asset("top.png"), filled(10, 6, kBlue).toPng());
    EXPECT_FALSE(asset("_fill.png"));

    source("pictures/_fill.svg", drawing("{{typo}}"));
    EXPECT_THAT(compile().errors, ElementsAre(HasSubstr("_fill.svg: the parameter 'typo'"),
                                              HasSubstr("pictures/set/all.yaml:1: outputs./top")));
}

TEST_F(PictureTest, ADigitStripHasSeventeenEqualCells)
{
    source("pictures/_d.svg", drawing(R"(<rect width="{{char}}" height="6" fill="red"/>)"));
    source("pictures/d.yaml", "{template: _d.svg, digits: '3 5', outputs: {d: {}}}");
    ASSERT_THAT(compile().errors, IsEmpty());
    // Seventeen cells of 10 points make 170. The 3 stands in cell 0, the space leaves cell 1
    // blank, and the 5 starts cell 2, which is 20 points or 40 pixels in.
    Bitmap expected = filled(170, 6, 0);
    expected.paste(filled(3, 6, kRed), 0, 0);
    expected.paste(filled(5, 6, kRed), 40, 0);
    EXPECT_EQ(asset("d.png"), expected.toPng());
}

TEST(SvgTest, CutsOutAnElementWhereItStandsEvenOffThePage)
{
    const Svg svg(drawing(R"svg(<rect x="-99" width="200" height="200" fill="blue"/>
        <g transform="translate(-50 40)"><rect id="a" x="2" width="4" height="3" fill="red"/></g>)svg"),
                  "s.svg");
    const Cutout cutout = svg.renderElement("a", kDefaultDensity);
    // The group's shift of (-50, 40) plus the rectangle's x of 2 gives (-48, 40), in points. The
    // blue that lies behind it must not show in the cutout.
    EXPECT_EQ(std::pair(cutout.x, cutout.y), std::pair(-48, 40));
    EXPECT_EQ(cutout.bitmap, filled(4, 3, kRed));
    EXPECT_THROW(svg.renderElement("b", 1), Error);
    EXPECT_THROW(Svg(drawing("<g>"), "s.svg"), Error);
}

TEST(SvgTest, SetsAllTextInTheGameFont)
{
    const auto text = [](std::string_view style) {
        return Svg(drawing(fmt::format("<text y='5' font-size='6' {}>a金</text>", style)), "s.svg").render(4);
    };
    EXPECT_GT(text("").inkBounds().width, 0);
    EXPECT_TRUE(text("font-family='DejaVu Serif'") == text(""));
    EXPECT_FALSE(text("font-weight='bold'") == text(""));
}

TEST(AtlasTest, KeepsEachFrameWholeWithAClearBorder)
{
    Atlas atlas;
    for (int i = 0; i < 40; ++i)
        atlas.add(std::to_string(i), filled(1 + i * 7 % 30, 1 + i * 11 % 23, kRed + i));
    atlas.add("twin", filled(1, 1, kRed));
    const Atlas::Packed packed = atlas.pack();
    for (int i = 0; i < 40; ++i) {
        const Atlas::Frame& frame = packed.frames[i];
        // Frames are in points and the texture in pixels, hence the factor 2. Growing the crop by
        // one point on every side takes in the border, which must be clear even beside a
        // neighbour.
        Bitmap expected = filled(frame.width + 2, frame.height + 2, 0);
        expected.paste(filled(1 + i * 7 % 30, 1 + i * 11 % 23, kRed + i), 2, 2);
        EXPECT_TRUE(packed.texture.cropped({frame.x * 2 - 2, frame.y * 2 - 2, expected.width, expected.height}) ==
                    expected)
            << i;
    }
    // twin has the same pixels as frame 0, so both share one place in the texture. Giving a used
    // name other pixels is an error.
    EXPECT_EQ(std::pair(packed.frames[40].x, packed.frames[40].y), std::pair(packed.frames[0].x, packed.frames[0].y));
    EXPECT_THROW(atlas.add("twin", filled(1, 1, kBlue)), Error);
}

TEST(AtlasTest, RecordsWhatTrimmingTookOff)
{
    Bitmap picture = filled(10, 10, 0);
    picture.paste(filled(2, 3, kRed), 16, 0);
    Atlas atlas;
    atlas.addTrimmed("corner", picture);
    const platform::Plist frame = platform::Plist::parse(atlas.pack().toPlist("a.png")).value()["frames"]["corner"];
    EXPECT_EQ(frame["width"].number(), 2);
    // Offsets run from the picture's centre (5, 5) to the centre of what was kept, x 8 to 10 and y
    // 0 to 3, so (9, 1.5): 4 to the right and 3.5 up, with up positive.
    EXPECT_EQ(frame["offsetX"].number(), 4);
    EXPECT_EQ(frame["offsetY"].number(), 3.5f);
    EXPECT_EQ(frame["sourceHeight"].number(), 10);
}

} // namespace
} // namespace content
