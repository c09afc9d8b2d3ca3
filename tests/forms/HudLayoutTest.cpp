/*
 * Reads the layouts from their files and compares them with what the code expects of them, without
 * a running game. Most tests ask GameControl for the rectangle of a guide step and hit-test its
 * centre against the named button. The fixture stacks three HUD layouts in one touch group, and a
 * test then switches off the parts that are out of play and reveals those the game would show. The
 * remaining tests look at hidden parts, at animations that must end, and at the number of draw
 * commands.
 */
#include "core/input/GameControl.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/scene/DrawList.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Ui.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace game {
namespace {

class HudLayoutTest : public testing::Test {
protected:
    HudLayoutTest()
    {
        // The order of this list fixes the indices of widgets(): 0 is Shelter, 1 is SkillMenu and
        // 2 is GOODS_HPMP. The town test relies on them.
        for (const char* name : {"Shelter", "SkillMenu", "GOODS_HPMP"})
            m_group->addWidget(ui::readLayout(fmt::format("cui/YQgameUI_{}.ExportJson", name)));
    }

    // Sets both flags, since a button has to be drawn as well as open to touches. The result of
    // find is used unchecked, so each name must exist in one of the three layouts.
    void reveal(std::initializer_list<std::string_view> names)
    {
        for (std::string_view name : names) {
            m_group->find(name)->setVisible(true);
            m_group->find(name)->setEnabled(true);
        }
    }

    /// A tap in the middle of the step's rectangle must reach the button, and the gate must pass the button's middle.
    void expectGuided(std::initializer_list<std::pair<int, std::string_view>> steps)
    {
        for (const auto& [step, name] : steps) {
            const Rect grid = GameControl::getSpecialGridArray(GuideStep{step});
            const ui::Widget* touched = m_group->widgetAt(grid.center());
            // A miss gives null, which is compared as an empty name, so it is reported as a failed
            // step and does not crash.
            EXPECT_EQ(touched ? touched->name() : "", name) << "step " << step;
            EXPECT_TRUE(grid.contains(m_group->find(name)->worldCenter())) << "step " << step;
        }
    }

    // Declared before the group so that it exists before any widget does and is destroyed after
    // them.
    platform::HeadlessHost m_host;
    RefPtr<ui::TouchGroup> m_group = makeRef<ui::TouchGroup>();
};

TEST_F(HudLayoutTest, BattleControlsLieUnderTheirGuideSteps)
{
    // Takes this panel out of the hit test, so that nothing in it can catch a tap meant for a
    // battle control.
    m_group->find("PNL_SMALLICON")->setEnabled(false);
    reveal({"BTN_BUFF_H0", "BTN_BUFF_H1", "BTN_NPC_TALK"});
    // Steps may share a button: 27 to 30 all point at Button_Skill1, and 57 and 61 at BTN_ADD_HP.
    // Moving one button can therefore break several steps.
    expectGuided({{1, "Button_ATK"},
                  {7, "BTN_BAOQI"},
                  {8, "Button_Skill3"},
                  {9, "Button_Skill2"},
                  {27, "Button_Skill1"},
                  {28, "Button_Skill1"},
                  {29, "Button_Skill1"},
                  {30, "Button_Skill1"},
                  {39, "BTN_BUFF_H0"},
                  {57, "BTN_ADD_HP"},
                  {61, "BTN_ADD_HP"},
                  {60, "BTN_ADD_DISTORTION"},
                  {63, "BTN_ADD_DISTORTION"},
                  {62, "BTN_ADD_AB"}});
}

TEST_F(HudLayoutTest, TownButtonsLieUnderTheirGuideSteps)
{
    // These two are SkillMenu and GOODS_HPMP, the battle controls, which would otherwise compete
    // with the town's buttons for the same touches.
    m_group->widgets()[1]->setEnabled(false);
    m_group->widgets()[2]->setEnabled(false);
    reveal({"BTN_COMMON_DUP", "BTN_COMPETE_DUP", "BTN_TOWER_DUP", "BTN_GROUND_DUP", "BTN_ACT_DUP", "BTN_MISSION_TRACE",
            "BTN_ASSISTANT", "BTN_CHAPTER_REWARD"});
    expectGuided({{2, "BTN_ENTER_UI"},
                  {41, "BTN_ENTER_UI"},
                  {26, "BTN_SACRIFICE"},
                  {46, "BTN_MISSION_TRACE"},
                  {48, "BTN_PK"},
                  {53, "BTN_COMPETE_DUP"},
                  {54, "BTN_TOWER_DUP"},
                  {65, "BTN_GROUND_DUP"},
                  {72, "BTN_FRIENDS_SYSTEM"}});
}

// Needs no fixture: each case gets a group of its own, so one form's widgets cannot cover those of
// another.
TEST(GuidedFormTest, EachGuidedButtonLiesUnderItsStep)
{
    const platform::HeadlessHost host;
    const struct {
        const char* layout;
        int step;
        const char* button;
        const char* panel = nullptr;  ///< Where the button is, when there are two of that name.
        const char* hidden = nullptr; ///< What the form takes away while the button is offered.
    } cases[] = {
        {"MILITARY_TITLE", 49, "BTN_PROMOTE"},
        {"Select_Level", 50, "BTN_START_GAME"},
        {"Level_Choice", 51, "BTN_YES"},
        {"TowerMode", 55, "BTN_GROUND"},
        {"Tower", 56, "BTN_START_GAME", nullptr, "PNL_BUYCOUNT"},
        {"Cash_Revive", 66, "BTN_FREE"},
        {"TowerChoice", 67, "BTN_NET", "IMG_EXPLEVEL_CHOICE", "IMG_TALEVEL_CHOICE"},
        {"TowerChoice", 68, "BTN_NET", "IMG_TALEVEL_CHOICE", "IMG_EXPLEVEL_CHOICE"},
        {"PK_Design", 70, "BTN_CLOSED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("step {} in {}", c.step, c.layout));
        const RefPtr<ui::TouchGroup> group = makeRef<ui::TouchGroup>();
        group->addWidget(ui::readLayout(fmt::format("cui/YQgameUI_{}.ExportJson", c.layout)));
        // The forms lift their input cover once they have opened.
        if (ui::Widget* cover = group->find("BTN_TOP"))
            cover->setEnabled(false);
        // The two TowerChoice cases need this. Step 67 looks in one panel with the other hidden,
        // and step 68 does the reverse.
        if (c.hidden) {
            group->find(c.hidden)->setVisible(false);
            group->find(c.hidden)->setEnabled(false);
        }
        // Without a panel the search begins at the root of the only layout in the group. With one
        // it stays inside that panel, so the other button of the same name is not found.
        ui::Widget* button = (c.panel ? group->find(c.panel) : group->widgets()[0])->find(c.button);
        ASSERT_TRUE(button);
        button->setVisible(true);
        button->setEnabled(true);

        const Rect grid = GameControl::getSpecialGridArray(GuideStep{c.step});
        const Node* touched = group->widgetAt(grid.center());
        // The hit may be a child of the button, so the walk goes up through the parents. It ends
        // at the button, or at null when something else was hit, and null fails the check below.
        while (touched && touched != button)
            touched = touched->parent();
        EXPECT_EQ(touched, button);
        EXPECT_TRUE(grid.contains(button->worldCenter()));
    }
}

// The HUD shows only the parts of a pick-up notice that the pick-up needs.
TEST_F(HudLayoutTest, APickUpNoticeStartsWithEachOfItsPartsHidden)
{
    const RefPtr<ui::Widget> notice = ui::readLayout("cui/YQgameUI_DROP_GOODS.ExportJson");
    // Fixes the number of parts first; with an empty list the loop below would pass without
    // checking anything.
    ASSERT_EQ(notice->widgets().size(), 5u);
    for (const ui::Widget* part : notice->widgets())
        EXPECT_FALSE(part->isVisible()) << part->name();
}

TEST_F(HudLayoutTest, AnimationsThatTheCodeWaitsForEnd)
{
    const std::pair<const char*, int> awaited[] = {{"Shelter", 0},   {"Shelter", 13}, {"Shelter", 14},
                                                   {"Shelter", 31},  {"Shelter", 40}, {"GOODS_HPMP", 2},
                                                   {"GOODS_HPMP", 4}};
    // Waiting for the end of a looping animation would never finish. A missing animation fails
    // too, and is tested first so that null is never read.
    for (const auto& [layout, number] : awaited) {
        const ui::Animation* animation = ui::Animations::shared().find(fmt::format("YQgameUI_{}.ExportJson", layout),
                                                                       fmt::format("Animation{}", number));
        EXPECT_TRUE(animation && !animation->loops) << layout << " " << number;
    }
}

TEST_F(HudLayoutTest, AFightLeavesHalfOfTheDrawCallsToTheWorld)
{
    m_group->find("PNL_SMALLICON")->setEnabled(false);
    m_group->find("BTN_ADD_AB")->setVisible(false);
    // Fills the HUD as a fight would, with a monster's panel, the place's name and three skill
    // pictures, so that the count below is taken on a full screen.
    reveal({"PNL_Monster4", "IMG_MAPNAME_BG", "LBL_MAPNAME", "IMG_Skill1", "IMG_Skill2", "IMG_Skill3"});
    DrawList list;
    m_group->visit(list, {});
    // Counts the commands of this one visit. By the test's name, 30 is half of what a frame may
    // use, so a new HUD element takes its share from this number.
    EXPECT_LE(list.commands().size(), 30u);
    EXPECT_THAT(m_host.errors(), testing::IsEmpty());
}

} // namespace
} // namespace game
