#pragma once

namespace game {

/// Registers the game's armature files with the engine, in groups by screen. Registering twice is harmless.
class ArmatureManager {
public:
    static ArmatureManager& sharedArmatureManager();
    static void purgeArmatureManager();

    /// Everything that a level and its forms play.
    void load();

    void loadBestWeapon();
    void loadChangeNetWorkMode();
    void loadDynamicCMButton();
    void loadDynamicEquipICON();
    void loadEXPAnimation();
    void loadExperience();
    void loadGameMainMenu();
    void loadJLReward();
    void loadMapName();
    void loadNewEquipMent();
    void loadNewReward();
    void loadSacrifice();
    void loadSkillAutoEffect();
    void loadTeaching();
    void loadWeaponAppear();
    void loadWeaponSmelt();

    void unloadGameMainMenu();
    void unloadNewReward();
    void unloadSkillAutoEffect();
};

} // namespace game
