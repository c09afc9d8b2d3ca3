/*
 * Checks that the main menu's armature is registered from its export file and removed again, and
 * that a missing file is reported by its path.
 */
#include "core/graphics/ArmatureManager.h"

#include "DataFixture.h"
#include "platform/armature/ArmatureRegistry.h"

namespace game {
namespace {

using ArmatureManagerTest = DataFixture;

TEST_F(ArmatureManagerTest, RegistersOnceUnloadsAndNamesAMissingFile)
{
    platform::ArmatureRegistry& registry = platform::ArmatureRegistry::shared();
    ArmatureManager& manager = ArmatureManager::sharedArmatureManager();
    std::filesystem::create_directories(folder / "armatures/MainMenu");
    put("armatures/MainMenu/MainMenu.ExportJson", R"({"name": "MainMenu"})");

    manager.loadGameMainMenu();
    const platform::ArmatureData* first = registry.find("MainMenu");
    ASSERT_NE(first, nullptr);
    // The same pointer shows that the second load kept the registered data. One unload is then
    // enough, so loads are not counted.
    manager.loadGameMainMenu();
    EXPECT_EQ(registry.find("MainMenu"), first);
    manager.unloadGameMainMenu();
    EXPECT_EQ(registry.find("MainMenu"), nullptr);

    manager.load();
    EXPECT_THAT(takeFailure(), testing::HasSubstr("armatures/DynamicICON/DynamicICON0/DynamicICON0.ExportJson"));
}

} // namespace
} // namespace game
