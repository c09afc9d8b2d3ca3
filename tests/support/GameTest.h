#pragma once

#include "actors/hero/ZHero.h"
#include "core/data/DuplicateInfos.h"
#include "core/ids/LevelId.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "platform/backend/TemporaryFolder.h"
#include "platform/scene/Director.h"
#include "platform/ui/Widget.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {

/// The button of a choice dialog that gives this answer, if one is drawn.
inline const platform::ui::Widget* choiceButton(int answer)
{
    const auto find = [answer](const auto& self, platform::Node& node) -> const platform::ui::Widget* {
        if (const auto* widget = dynamic_cast<platform::ui::Widget*>(&node); widget && widget->name() == "BTN_Choice")
            return widget->tag() == answer ? widget : nullptr;
        for (platform::Node* child : node.children()) {
            if (const platform::ui::Widget* button = self(self, *child))
                return button;
        }
        return nullptr;
    };
    return find(find, *platform::Director::shared().scene());
}

/// The real game with no display, booted to the main menu. A test fails on any error in the log.
class GameTest : public testing::Test {
protected:
    GameTest() { m_options.saveFolder = m_saves.path(); }

    void SetUp() override { launch(); }
    void TearDown() override { quit(); }

    void launch()
    {
        m_driver.emplace(m_options, m_settings);
        ASSERT_TRUE(m_driver->untilForm(toInt(FormId::MainMenu))) << m_driver->problem();
        if (m_skipsTutorial && world().tutorialPending) {
            ASSERT_TRUE(GameRecord::sharedGameRecord().saveRMS(record::kTeaching));
            ASSERT_TRUE(GameRecord::sharedGameRecord().checkTeaching());
        }
    }
    void quit()
    {
        if (m_driver) {
            EXPECT_EQ(m_driver->host().errors(), std::vector<std::string>());
        }
        m_driver.reset();
    }
    /// As the player would the next day: the save folder stays.
    void restart()
    {
        quit();
        launch();
    }

    /// Starts a new game in a level, straight from the main menu.
    void startIn(int level, int heroId = 0)
    {
        closeForm(FormId::MainMenu);
        world().heroID = heroId;
        world().intoGameLoad(level, LoadMode::NewGame);
        awaitLevel(level);
    }
    void awaitLevel(int level) { ASSERT_TRUE(m_driver->untilLevel(level)) << m_driver->problem(); }

    void tick(int count = 1) { ASSERT_TRUE(m_driver->tick(count)) << m_driver->problem(); }
    void click(std::string_view widget) { ASSERT_TRUE(m_driver->click(widget)) << m_driver->problem(); }
    /// False when the condition has not come true within the ticks.
    [[nodiscard]] bool tickUntil(const std::function<bool()>& condition, int ticks = 2000)
    {
        return m_driver->until("the condition", condition, ticks);
    }
    /// Whether a label on the screen holds the text.
    bool shows(std::string_view text)
    {
        return std::ranges::any_of(m_driver->host().drawnTexts(),
                                   [&](const std::string& drawn) { return drawn.find(text) != std::string::npos; });
    }

    drive::Driver& driver() { return *m_driver; }
    static ZHero& hero() { return *world().hero; }
    /// The story dungeon of that number, from 1.
    static DuplicateInfos& story(int dungeon) { return *world().dungeonLists[DungeonMode::Story].at(dungeon - 1); }
    /// Dresses the hero in the best pieces of the quality that the dungeon advises, wherever they fit.
    static void wearAdvisedPieces(int dungeon)
    {
        const WeaponSystem& pieces = WeaponSystem::sharedWeaponSystem();
        const int advised = pieces.getAWeaponStencil(story(dungeon).advisedEquipment[0][world().heroID])->quality;
        for (int id = 0; id < pieces.count(); ++id) {
            const Weapon& piece = *pieces.getAWeaponStencil(id);
            if (piece.quality == advised && hero().checkWearEquipMent(piece))
                hero().fixWithUpdateAWeapon(piece.getWeaponType(), hero().createAWeapon(id));
        }
    }
    /// Grows the hero to the dungeon's level, and opens the skills that the story's dungeons before it open.
    static void growTo(int dungeon)
    {
        while (hero().level < story(dungeon).baseLevel)
            hero().changeEXP(hero().getMAXEXP());
        for (int before = 1; before < dungeon; ++before) {
            for (const int skill : story(before).unlockSkills[world().heroID]) {
                if (skill != 0)
                    hero().OpenSkillAvailable({skill});
            }
        }
    }

    platform::HeadlessOptions m_options;
    /// Left as it is, the game gets a server of its own, with its database in the save folder.
    Settings m_settings;
    /// Whether `launch` records the tutorial as finished.
    bool m_skipsTutorial = true;

private:
    platform::TemporaryFolder m_saves;
    std::optional<drive::Driver> m_driver;
};

/// A new hero alone on the test field.
class FieldTest : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        startIn(kTestFieldLevel);
    }
};

} // namespace game
