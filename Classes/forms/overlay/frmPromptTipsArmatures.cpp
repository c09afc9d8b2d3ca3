/*
 * Plays the overlay's armatures: map names, rewards, unlock pictures and the guiding arrow. The
 * banners go through playOnce, which starts a movement and lets the armature remove itself, so
 * nobody has to clean up after them. The caller swaps pictures into the bones right after the
 * start. The arrow is the exception: it is held in a member and stays until endArrow, with a pause
 * and a resume in between.
 */
#include "forms/overlay/frmPromptTips.h"

#include "core/audio/MusicInfo.h"
#include "core/tables/RewardManager.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureRegistry.h"

#include <algorithm>

namespace game {
namespace {

constexpr Point kCentre{400, 240};
constexpr Point kAboveCentre{400, 300};

constexpr int kFirstFloorNumber = 100;
constexpr int kFloorMovement = 13;

constexpr float kRewardScale = 1.02f;
constexpr int kSeveralUnlocksMovement = 8;
constexpr int kOneUnlockMovement = 9;
constexpr int kEquipmentUnlockMovement = 10;
constexpr std::size_t kUnlockPlaces = 3;

constexpr std::string_view kArrowFile = "armatures/Arrow/Arrow.ExportJson";

struct ArrowLook {
    int kind;
    Point position;
    int movement;
};
constexpr ArrowLook kArrowLooks[] = {{1, {70, 240}, 1}, {2, {650, 240}, 0}};

} // namespace

// The returned reference is good only until the movement ends, because the listener then takes the
// armature out of its parent. Callers use it at once for scale and pictures and must not store it.
Armature& frmPromptTips::playOnce(Node& parent, std::string_view name, int movement, Point position, int tag)
{
    Armature* armature = playArmature(name, movement);
    armature->setPosition(position);
    // Any event except Start removes the armature.
    armature->setMovementListener([](Armature& self, platform::MovementEvent event, const std::string&) {
        if (event != platform::MovementEvent::Start)
            self.removeFromParent();
    });
    parent.addChild(armature, kNodeZ, tag);
    return *armature;
}

Armature& frmPromptTips::playReward(int movement, Tag tag)
{
    playEffect(Sound::Success);
    Armature& reward = playOnce(*this, "JL_REWARD", movement, kCentre, tag);
    reward.setScale(kRewardScale);
    return reward;
}

void frmPromptTips::addNode(Node* node)
{
    addChild(node, kNodeZ);
}

void frmPromptTips::showMapName(int number)
{
    // Number 5 plays movement 5 as it is. Number 107 plays movement 13, the one for floors, and
    // puts shuzi_07.png into its number bone.
    const bool isFloor = number >= kFirstFloorNumber;
    Armature& name = playOnce(*this, "MapName", isFloor ? kFloorMovement : number, kAboveCentre, kMapName);
    if (isFloor)
        name.setBoneImage("Layer217", fmt::format("shuzi_{:02}.png", number % kFirstFloorNumber));
}

void frmPromptTips::showNewEquipMentAnimation()
{
    playEffect(Sound::Success);
    playOnce(*this, "NewEquipMent", 0, kCentre, kNewEquipMent);
}

void frmPromptTips::showChapterFreeAnimation(int number)
{
    // Chapters share the reward armature with the unlocks, whose movements are 8 to 10. Numbers 1
    // to 8 therefore stay clear of them as movements 0 to 7, while a 9 would play the one for
    // several unlocks.
    playReward(number - 1, kChapterReward);
}

void frmPromptTips::showEXPAnimation(int number)
{
    playOnce(*this, "EXPAnimation", number - 1, kAboveCentre, kEXPAnimation);
}

// The row still belongs to the reward manager; callers only read it and must not delete it.
const UnlockImageData* frmPromptTips::checkUnlockSystemInfo(int id)
{
    for (const auto& row : RewardManager::sharedRewardManager()->unlockImages) {
        if (row->key == id)
            return row.get();
    }
    return nullptr;
}

void frmPromptTips::showUnlockGameSystem(const std::vector<int>& ids)
{
    if (ids.empty())
        return;
    Armature& reward = playReward(ids.size() == 1 ? kOneUnlockMovement : kSeveralUnlocksMovement, kUnlock);
    // Only the first three ids get pictures. An id without a row is logged and its place is not
    // filled by the next: with the second of three unknown, places 0 and 2 are set.
    for (std::size_t i = 0; i < std::min(ids.size(), kUnlockPlaces); ++i) {
        const UnlockImageData* row = checkUnlockSystemInfo(ids[i]);
        if (!row) {
            logError("there are no unlock pictures for {}", ids[i]);
            continue;
        }
        reward.setBoneImage(fmt::format("UnlockICON{}", i), row->iconName + ".png");
        reward.setBoneImage(fmt::format("UnlockName{}", i), row->nameImage + ".png");
    }
}

void frmPromptTips::showUnlockGameEquipMent(const std::vector<int>& weaponIds)
{
    if (weaponIds.empty())
        return;
    // There is room for one weapon only.
    Armature& reward = playReward(kEquipmentUnlockMovement, kUnlock);
    reward.setBoneImage("UnlockEquipICON", fmt::format("WP_{}.png", weaponIds.back()));
    reward.setBoneImage("UnlockEquipName", fmt::format("WPWORD_{}.png", weaponIds.back()));
}

void frmPromptTips::startArrow(int kind)
{
    // A second start replaces the arrow, so there is at most one and m_arrow refers to it.
    removeChild(m_arrow);
    platform::ArmatureRegistry::shared().addFile(kArrowFile);
    m_arrow = Armature::create("Arrow");
    if (const auto* look = std::ranges::find(kArrowLooks, kind, &ArrowLook::kind); look != std::end(kArrowLooks)) {
        m_arrow->setPosition(look->position);
        m_arrow->playWithIndex(look->movement);
    }
    addChild(m_arrow, kNodeZ, kArrow);
}

void frmPromptTips::endArrow()
{
    removeChild(m_arrow);
    // Emptying the member is what makes pauseArrow and resumeArrow do nothing from now on. The
    // armature file goes last, after the arrow that was made from it; startArrow registers it
    // again.
    m_arrow.reset();
    platform::ArmatureRegistry::shared().removeFile(kArrowFile);
}

void frmPromptTips::pauseArrow()
{
    if (m_arrow)
        m_arrow->setVisible(false);
}

void frmPromptTips::resumeArrow()
{
    if (m_arrow)
        m_arrow->setVisible(true);
}

} // namespace game
