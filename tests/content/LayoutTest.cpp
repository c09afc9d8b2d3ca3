/*
 * Builds small layouts written in the tests and checks the widgets, positions and animations that
 * the game's own reader makes of them. The fixture writes each layout as Form.yaml beside a fixed
 * library of styles and components. errorsOf builds the two and returns the complaints, while load
 * expects none and reads the compiled file back. The shared animations and the director are reset
 * after each test.
 */
#include "frame/Build.h"
#include "platform/scene/Director.h"
#include "platform/ui/Ui.h"
#include "ui/Layouts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace content {
namespace {

using platform::Point, platform::Rect;
using platform::ui::Widget;
using testing::HasSubstr;

// The styles and components that the layouts below use. The entries itself and nest are circular
// on purpose, which is harmless until a layout uses them, so the sound layouts still build. In
// box, an empty caption drops the label, while close has no default and must be given.
constexpr const char* kLibrary = R"(
big: {font_size: 30, scale: 2}
huge: {use: big, font_size: 40}
itself: {use: itself}
nest: {children: [nest]}
box:
  params: {caption: "", close: ~}
  kind: panel
  size: [200, 100]
  children:
    - {name: LBL_CAPTION, if: "{{caption}}", text: "<{{caption}}>"}
    - {name: "{{close}}", at: top-right}
rise:
  params: {time: 1}
  dy: {0: -40, time: 0}
)";

/// Compiles a layout, and reads it back as the game does.
class LayoutTest : public testing::Test {
protected:
    ~LayoutTest() override
    {
        // Every layout here is called Form, so animations left behind could be found under the
        // same key by the next test.
        platform::ui::Animations::purge();
        platform::Director::reset();
        std::filesystem::remove_all(m_root);
    }

    // Returns the errors one per line, or an empty string for a sound layout.
    std::string errorsOf(const std::string& yaml)
    {
        writeFile(m_root / "content/ui/styles/all.yaml", kLibrary);
        writeFile(m_root / "content/ui/layouts/some/Form.yaml", yaml);
        std::string errors;
        for (const auto& error : build({m_root / "content", m_root / "assets", 1}, {{"ui", planLayouts}}).errors)
            errors += error + "\n";
        return errors;
    }

    Widget& load(const std::string& yaml)
    {
        EXPECT_EQ(errorsOf(yaml), "");
        Widget* root = platform::ui::readLayout((m_root / "assets/cui/Form.ExportJson").string());
        // The callers need a reference, so an empty widget takes the place of a layout that could
        // not be read. The expectation above it does not stop the test.
        return root ? *root : *platform::makeParked<Widget>();
    }

    static Rect onScreen(const Widget* widget) { return boundsOf(widget->localBounds(), widget->toWorldTransform()); }

    // The process id keeps test processes that run side by side out of each other's files.
    const std::filesystem::path m_root = std::filesystem::temp_directory_path() / fmt::format("zorad-ui-{}", getpid());
};

TEST_F(LayoutTest, EdgesMeanTheSameUnderEitherKindOfParent)
{
    Widget& root = load(R"(
children:
  - PNL_A:
      rect: [100, 50, 200, 100]
      children:
        - IMG_A: {size: [10, 10], at: [right - 5, top - 5]}
        - PNL_FILLS:
  - BTN_B:
      size: [200, 100]
      at: [200, 100]
      children:
        - IMG_B: {size: [10, 10], at: [right - 5, top - 5]}
        - IMG_C: {size: [width / (2 + 2), -5 * -2], anchor: bottom-left}
)");
    EXPECT_EQ(onScreen(&root), Rect(0, 0, 800, 480));
    // The image is centred on (195, 95) in its parent, so its corner is at (190, 90), and the
    // parent's corner adds (100, 50). The button is placed by its centre, and (200, 100) less half
    // its size gives the same corner and so the same result.
    EXPECT_EQ(onScreen(root.find("IMG_A")), Rect(290, 140, 10, 10));
    EXPECT_EQ(onScreen(root.find("IMG_B")), Rect(290, 140, 10, 10));
    // A panel without a size takes that of its parent.
    EXPECT_EQ(onScreen(root.find("PNL_FILLS")), Rect(100, 50, 200, 100));
    // The size is calculated: 200 / (2 + 2) = 50 and -5 * -2 = 10.
    EXPECT_EQ(onScreen(root.find("IMG_C")), Rect(100, 50, 50, 10));
    EXPECT_TRUE(root.find("BTN_B")->isTouchable());
    EXPECT_FALSE(root.find("PNL_A")->isTouchable());
}

TEST_F(LayoutTest, StylesComponentsAndRepeatsExpand)
{
    Widget& root = load(R"(
children:
  - LBL_A: {use: huge, scale: 3}
  - PNL_{{id}}:
      repeat: [{id: X, word: 甲}, {id: Y, word: ""}]
      use: box
      caption: "{{word}}"
      close: BTN_{{id}}
      children: [IMG_LAST: {}]
  - IMG_{{i}}: {repeat: 5, from: 1, columns: 3, at: [10, 400], step: [20, -30], tag: 10 * i}
)");
    // The nearest value wins: huge replaces the font size 30 of big by 40, and the label replaces
    // the scale 2 that huge takes from big.
    EXPECT_EQ(root.find<platform::ui::Label>("LBL_A")->fontSize(), 40);
    EXPECT_EQ(root.find("LBL_A")->scaleX(), 3);
    EXPECT_EQ(root.find("PNL_X")->find("LBL_CAPTION")->text(), "<甲>");
    // Children added where a component is used come after the component's own.
    EXPECT_EQ(root.find("PNL_X")->widgets().back()->name(), "IMG_LAST");
    EXPECT_EQ(root.find("PNL_Y")->tryFind("LBL_CAPTION"), nullptr);
    EXPECT_EQ(root.find<platform::ui::Button>("BTN_Y")->position(), Point(200, 100));
    // Counting from 1 in 3 columns, number 5 is second in the second row: x = 10 + 20 and y = 400
    // - 30. Its tag is 10 * 5.
    EXPECT_EQ(root.find("IMG_5")->position(), Point(30, 370));
    EXPECT_EQ(root.find("IMG_5")->tag(), 50);
    EXPECT_EQ(root.tryFind("IMG_0"), nullptr);
}

TEST_F(LayoutTest, MotionsStartFromTheLayoutsValuesAndFollowEachOther)
{
    Widget& root = load(R"(
children:
  - IMG_0: {at: [0, 7]}
  - PNL_LIST:
      children:
        - IMG_{{i}}: {repeat: 2, at: [0, 100], scale: 2}
animations:
  Enter:
    PNL_LIST/IMG_*: [{use: rise, time: 2, stagger: 1}, {delay: 4, dy: {0: 10, 1: 20}, scale: {0: 1, 1: 0.5}}]
)");
    const auto* enter = platform::ui::Animations::shared().find("Form.ExportJson", "Enter");
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->seconds, 5);
    const auto rows = root.find("PNL_LIST")->widgets();
    // The rows rest at y = 100 and rise starts them at 60. The stagger holds the second row there
    // for a second more. At 4.5 the second motion is half done: dy is 15, and the scale factor
    // 0.75 times the layout's 2 gives 1.5.
    const struct {
        float seconds, first, second, scale;
    } poses[] = {{0, 60, 60, 2}, {1, 80, 60, 2}, {3.5, 100, 100, 2}, {4.5, 115, 115, 1.5}};
    for (const auto& pose : poses) {
        enter->show(pose.seconds);
        EXPECT_EQ(rows[0]->position().y, pose.first) << pose.seconds;
        EXPECT_EQ(rows[1]->position().y, pose.second) << pose.seconds;
        EXPECT_EQ(rows[1]->scaleY(), pose.scale) << pose.seconds;
    }
    // The pattern covers only children of PNL_LIST, so an image of the same name elsewhere stays
    // put.
    EXPECT_EQ(root.find("IMG_0")->position().y, 7);
}

TEST_F(LayoutTest, MistakesStopTheBuildAndSayWhere)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"IMG_A: {picture: ui/nothing}", {"Form.yaml:2", "picture", "ui/nothing"}},
        {"IMG_A: {font_size: 3}", {"Form.yaml:2", "font_size"}},
        {"IMG_A: {at: [middle, 0]}", {"Form.yaml:2", "'middle' is no parameter"}},
        {"IMG_A: {at: [3 4, 0]}", {"Form.yaml:2", "3 4"}},
        {"IMG_A: {size: [1 / 0, 0]}", {"Form.yaml:2", "divides by zero"}},
        {"IMG_A: {children: [{at: [top, 0]}]}", {"Form.yaml:2", "needs a parent with a size"}},
        {"LBL_A: {text: '{{word}}'}", {"Form.yaml:2", "word"}},
        {"ATL_A: {text: 1.5}", {"Form.yaml:2", "1.5"}},
        {"{use: bix}", {"Form.yaml:2", "bix"}},
        {"{use: box}", {"Form.yaml:2", "needs a value for 'close'"}},
        {"itself", {"uses itself"}},
        {"nest", {"contains itself"}},
        {"IMG_A: {}\nanimations: {In: {IMG_B: rise}}", {"Form.yaml:3", "IMG_B", "no such widget"}},
        {"IMG_A: {}\nanimations: {In: {loop: true}}", {"Form.yaml:3", "takes time"}},
    };
    for (const auto& [child, expected] : cases) {
        const std::string errors = errorsOf("children:\n  - " + child + "\n");
        for (const auto& piece : expected)
            EXPECT_THAT(errors, HasSubstr(piece)) << child;
    }
}

} // namespace
} // namespace content
