/*
 * Spreads the loading of the game's tables over the ticks of the boot. Each entry of kBootSteps
 * ties a group of loads to one count, and runBootStep, called by GameManager with a counter that
 * rises by one, runs the group whose count matches. GameManager asks for the counts 0 to 99, so an
 * entry at 100 or above would not run.
 */
#include "core/app/BootSteps.h"

#include "actors/particles/MParticles.h"
#include "core/graphics/ArmatureManager.h"
#include "core/graphics/XAction.h"
#include "core/ids/RecordName.h"
#include "core/items/GoodsSystem.h"
#include "core/items/MerchantSystem.h"
#include "core/items/MissionGroupManager.h"
#include "core/items/SkillSystem.h"
#include "core/items/WeaponSystem.h"
#include "core/save/GameRecord.h"
#include "core/tables/RewardManager.h"
#include "core/text/FontManager.h"
#include "core/world/ZGame.h"
#include "forms/frmStencil.h"
#include "online/NetManager.h"

namespace game {
namespace {

void loadLayouts()
{
    frmStencil::sharedFrmStencil().loadStencil();
}

void loadTables()
{
    FontManager::sharedFontManager().loadFontlib();
    // The global resources follow only when the reward table reports success.
    if (RewardManager::sharedRewardManager()->load())
        world().loadGlobleRes();
}

void loadAnimationIndexAndEquipment()
{
    XAction::sharedXAction().loadDefaultLib();
    WeaponSystem::sharedWeaponSystem().loadWeaponSystem();
}

void loadSkillsAndGoods()
{
    net().init();
    SkillSystem::sharedSkillSystem().loadSkillSystem();
    GoodsSystem::sharedGoodsSystem().loadGoodsSystem();
}

void loadMerchantsAndEffects()
{
    MerchantSystem::shardMerchantSystem().loadMerchantSystem();
    MParticles::sharedParticles().loadParticles("bullets/Particle_Test.bin");
    MissionGroupManager::sharedMissionGroupManager().load();
    ArmatureManager::sharedArmatureManager().loadDynamicCMButton();
    ArmatureManager::sharedArmatureManager().loadNewReward();
}

void loadTutorialState()
{
    // The answer is negated: when checkTeaching gives true, no teaching is needed.
    world().setNeedTeaching(!GameRecord::sharedGameRecord().checkTeaching());
}

void loadSavedRecords()
{
    using namespace record;
    for (std::string_view name : {kNetObject, kGameData, kJournal, kDailyReward, kArenaCounters, kTimeLimitedCounters,
                                  kFeedback, kEventReward, kChapterAward, kWelfare})
        GameRecord::sharedGameRecord().readRMS(name);
    // Comes after the loop, so that the kDailyReward record is read before the daily reward is
    // updated.
    world().updateDefaultDailyReward(false);
}

struct BootStep {
    int counter;
    void (*load)();
};

// The heavy loads lie on separate ticks, so that the counter on the screen keeps moving.
constexpr BootStep kBootSteps[] = {
    {20, loadLayouts},
    {30, loadTables},
    {40, loadAnimationIndexAndEquipment},
    {60, loadSkillsAndGoods},
    {70, loadMerchantsAndEffects},
    {80, loadTutorialState},
    {90, loadSavedRecords},
};

} // namespace

void runBootStep(int counter)
{
    // The match is exact: count 30 runs loadTables and 31 runs nothing, so a count that is passed
    // over loses its loads.
    for (const BootStep& step : kBootSteps) {
        if (step.counter == counter)
            step.load();
    }
}

} // namespace game
