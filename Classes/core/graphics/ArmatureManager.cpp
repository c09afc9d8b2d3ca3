/*
 * Registers armature files with the engine's registry, and takes some of them out again. The load
 * methods build a path with `fileOf` and pass it to `add`; the unload methods pass the same path
 * to `drop`. No state is kept here.
 */
#include "core/graphics/ArmatureManager.h"

#include "core/SharedInstance.h"
#include "core/io/DataInputStream.h"
#include "platform/armature/ArmatureRegistry.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kDynamicIconCount = 6;

std::string fileOf(std::string_view name, std::string_view folder = "armatures")
{
    // The name serves as both folder and file: "Blink" gives armatures/Blink/Blink.ExportJson.
    return fmt::format("{0}/{1}/{1}.ExportJson", folder, name);
}

void add(const std::string& file)
{
    // A file that fails is reported and skipped, so the rest of `load` still runs.
    if (!platform::ArmatureRegistry::shared().addFile(file))
        reportBadAsset(file, "is missing or broken");
}

void drop(const std::string& file)
{
    platform::ArmatureRegistry::shared().removeFile(file);
}

} // namespace

ArmatureManager& ArmatureManager::sharedArmatureManager()
{
    return SharedInstance<ArmatureManager>::get();
}

void ArmatureManager::purgeArmatureManager()
{
    SharedInstance<ArmatureManager>::purge();
}

// The main menu is the one group left out; it has its own pair of load and unload.
void ArmatureManager::load()
{
    loadDynamicEquipICON();
    loadExperience();
    loadWeaponSmelt();
    loadSacrifice();
    loadSkillAutoEffect();
    loadTeaching();
    loadMapName();
    loadBestWeapon();
    loadChangeNetWorkMode();
    loadEXPAnimation();
    loadNewEquipMent();
    loadJLReward();
    loadDynamicCMButton();
    loadNewReward();
    loadWeaponAppear();
}

void ArmatureManager::loadBestWeapon()
{
    // The file's name differs from the method's.
    add(fileOf("Blink"));
}

void ArmatureManager::loadChangeNetWorkMode()
{
    add(fileOf("ChangeNetWorkMode"));
}

void ArmatureManager::loadDynamicCMButton()
{
    add(fileOf("DynamicButton"));
}

void ArmatureManager::loadDynamicEquipICON()
{
    for (int i = 0; i < kDynamicIconCount; ++i)
        add(fileOf(fmt::format("DynamicICON{}", i), "armatures/DynamicICON"));
}

void ArmatureManager::loadEXPAnimation()
{
    add(fileOf("EXPAnimation"));
}

void ArmatureManager::loadExperience()
{
    // A different file from the EXPAnimation of `loadEXPAnimation`, despite the similar name.
    add(fileOf("EXPAni"));
}

void ArmatureManager::loadGameMainMenu()
{
    add(fileOf("MainMenu"));
}

void ArmatureManager::loadJLReward()
{
    add(fileOf("JL_REWARD"));
}

void ArmatureManager::loadMapName()
{
    add(fileOf("MapName"));
}

void ArmatureManager::loadNewEquipMent()
{
    add(fileOf("NewEquipMent"));
}

void ArmatureManager::loadNewReward()
{
    add(fileOf("NewReward"));
}

void ArmatureManager::loadSacrifice()
{
    add(fileOf("Sacrifice"));
}

void ArmatureManager::loadSkillAutoEffect()
{
    add(fileOf("Skill_Auto"));
}

void ArmatureManager::loadTeaching()
{
    add(fileOf("Jiaoxue"));
}

void ArmatureManager::loadWeaponAppear()
{
    add(fileOf("WeaponAppear"));
}

void ArmatureManager::loadWeaponSmelt()
{
    add(fileOf("WeaponSmelt"));
}

void ArmatureManager::unloadGameMainMenu()
{
    drop(fileOf("MainMenu"));
}

void ArmatureManager::unloadNewReward()
{
    // `load` registers this file as well, so after this call it takes `load` or `loadNewReward` to
    // bring it back.
    drop(fileOf("NewReward"));
}

void ArmatureManager::unloadSkillAutoEffect()
{
    drop(fileOf("Skill_Auto"));
}

} // namespace game
