#pragma once

#include "actors/hero/SkillGroup.h"
#include "actors/hero/ZHero.h"
#include "core/input/GameControl.h"
#include "core/input/HRocker.h"
#include "core/input/KeyCondition.h"
#include "core/items/GoodsBase.h"
#include "core/items/Skill.h"
#include "core/script/ScriptSystem.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "tools/drive/Driver.h"

#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace game {

/// A plain player. It reads the game's state, but acts only by touches: it walks to the right, fights what it meets,
/// drinks, picks up chests, follows guides, starts the dungeon that a list offers, and taps through dialogs and the
/// results. It draws when a sacrifice is offered, registers with a random name, and leaves the arena and the friends
/// at once when a guide leads there. It never dodges. A hero's first fall takes the free revive that the game's guide
/// leads to, and fights on; a later fall ends the play on the revive screen, from where `goHome` leads back to town.
class AutoPlayer {
public:
    static constexpr int kPatienceTicks = 10 * 60 * 40;

    explicit AutoPlayer(drive::Driver& driver) : m_driver(driver) {}

    /// Each of these is false when the ticks run out or the hero falls for good.
    [[nodiscard]] bool playUntil(const std::function<bool()>& done, int ticks = kPatienceTicks)
    {
        return repeat(done, ticks, [this] { fightOn(); });
    }
    /// Answers dialogs and guides, but leaves the hero where it is.
    [[nodiscard]] bool readUntil(const std::function<bool()>& done, int ticks = kPatienceTicks)
    {
        return repeat(done, ticks, [] {});
    }
    /// Follows the town's lessons until it has been quiet for a second, or shows the story's dungeon list. It plays
    /// the dungeons that a guide leads into, and closes the lists that a guide leaves open.
    [[nodiscard]] bool followLessons()
    {
        constexpr int kQuietTicks = 40;
        int calmTicks = 0;
        const auto done = [&] {
            ZGame& game = world();
            const bool listed = shownForm(FormId::SelectLevel);
            if (listed && game.curDuplicateMode == DungeonMode::Epic)
                closeEpicList();
            const bool busy = game.curState != GameState::Run || game.curSceneID != kTownLevel ||
                              ScriptSystem::sharedScriptSystem().isRunning() || game.keyCondition->active ||
                              hero().autoWalk.tracing || shownForm(FormId::ChapterReward);
            calmTicks = busy ? 0 : calmTicks + 1;
            return calmTicks > kQuietTicks || (listed && game.curDuplicateMode == DungeonMode::Story);
        };
        return repeat(done, kPatienceTicks / 2, [this] {
            if (world().curSceneID != kTownLevel)
                fightOn();
        });
    }
    [[nodiscard]] bool walkTo(int x, int y)
    {
        const auto there = [=] {
            return std::abs(x - hero().worldX()) <= kNearPoints && std::abs(y - hero().groundY()) <= kNearPoints;
        };
        return repeat(there, kPatienceTicks, [=, this] { steer(x - hero().worldX(), y - hero().groundY()); });
    }

    /// From the revive screen of a lost try back to town, as a player would: once the screen takes touches, the way
    /// home. False, with the reason in the driver's problem, when the screen does not come, or the town does not load
    /// in time.
    [[nodiscard]] bool goHome()
    {
        const auto opened = [] {
            const frmBase* screen = shownForm(FormId::Revive);
            return !screen || !screen->find("BTN_TOP")->isEnabled();
        };
        if (!m_driver.until(
                "the revive screen", [] { return shownForm(FormId::Revive) != nullptr; }, kHomeTicks))
            return false;
        if (!m_driver.until("the revive screen to take touches", opened, kReviveOpeningTicks))
            return false;
        if (shownForm(FormId::Revive) && !press("BTN_EXIT"))
            return false;
        return m_driver.until(
            "the town after the revive screen's way home", [] { return world().curSceneID == kTownLevel; }, kHomeTicks);
    }

    /// For a failure's message: the level that the hero is in and how it got there, and whatever keeps the town from
    /// being quiet.
    static std::string whereAndWhy()
    {
        constexpr std::string_view kModes[] = {"story", "compete", "trial tower", "epic", "god tower", "time-limited"};
        const ZGame& game = world();
        const MapName* title = rowAt(RewardManager::sharedRewardManager()->mapNames, game.curSceneID);
        std::string text = fmt::format("the hero (level {}) is in level {} {}", hero().level, game.curSceneID,
                                       title ? title->name.utf8() : "(untitled)");
        if (game.curSceneID != kTownLevel) {
            text += fmt::format(", entered as a {} dungeon with the story at dungeon {}",
                                kModes[toInt(game.curDuplicateMode) % std::size(kModes)],
                                game.scriptVar(ScriptVar::StoryProgress));
        }
        if (game.curState != GameState::Run)
            text += fmt::format("; the game is in state {}", toInt(game.curState));
        if (const ScriptSystem& scripts = ScriptSystem::sharedScriptSystem(); scripts.isRunning())
            text += fmt::format("; a script of the object in slot {} runs", scripts.owner()->slot());
        if (game.keyCondition && game.keyCondition->active)
            text += fmt::format("; a guide waits at step {}", toInt(game.keyCondition->currentStep));
        if (hero().autoWalk.tracing)
            text += "; the hero is being led";
        if (hasFallenForGood())
            text += "; the hero has fallen for good";
        std::string forms;
        if (const Node* root = game.getRootNode(RootLayer::Forms)) {
            for (const Node* child : root->children()) {
                if (const auto* form = dynamic_cast<const frmBase*>(child))
                    forms += fmt::format(" {}", toInt(form->formId()));
            }
        }
        return text + "; forms open:" + forms;
    }

    /// The revive screen of a hero that has no free revive left.
    static bool hasFallenForGood() { return shownForm(FormId::Revive) && hero().progress.hasFirstFreeRevive; }

    bool skipsScenes = false;

private:
    static constexpr int kThumb = 1;
    static constexpr float kPushPoints = 50;
    static constexpr int kNearPoints = 12;
    static constexpr int kStrikePoints = 105;
    static constexpr int kLinedUpPoints = 22;
    static constexpr int kTapEveryTicks = 4;
    static constexpr int kDrinkBelowPercent = 40;
    static constexpr int kListOpeningTicks = 40;
    static constexpr int kResultBoxCount = 6;
    static constexpr int kAnywhere = std::numeric_limits<int>::max();
    static constexpr int kReviveOpeningTicks = 5 * 40;
    static constexpr int kHomeTicks = 15 * 40;

    static ZHero& hero() { return *world().hero; }

    bool repeat(const std::function<bool()>& done, int ticks, const std::function<void()>& act)
    {
        for (; ticks > 0 && !done() && !hasFallenForGood(); --ticks, ++m_clock) {
            if (!answerScreen())
                act();
            if (!m_driver.tick())
                break;
        }
        letGo();
        return done();
    }

    bool mayTap() const { return m_clock % kTapEveryTicks == 0; }

    bool press(std::string_view widget) { return m_driver.click(widget); }

    /// False when nothing keeps the player from steering the hero.
    bool answerScreen()
    {
        const KeyCondition* guide = world().keyCondition;
        const bool guided = guide && guide->active && guide->currentStep != GuideStep::Joystick;
        const bool nextFloorAsked = isTower(world().curDuplicateMode) && shownForm(FormId::Question);
        const bool reviveOffered = shownForm(FormId::Revive);
        if (!guided && !nextFloorAsked && !reviveOffered && world().curState == GameState::Run &&
            !shownForm(FormId::LevelResults) && !shownForm(FormId::ChapterReward))
            return false;
        letGo();
        if (!mayTap())
            return true;
        // The order of the chain is the order of priority, so some buttons come twice.
        if (guided && guide->currentStep == GuideStep::SacrificeResult) { // NOLINT(bugprone-branch-clone)
            press("BTN_BACK");
        } else if (guided) {
            const Rect spot = GameControl::getSpecialGridArray(guide->currentStep);
            m_driver.tap({spot.x + spot.width / 2, spot.y + spot.height / 2});
        } else if (reviveOffered) {
            // The free revive's guide starts once the screen has opened, and takes no other touch.
        } else if (shownForm(FormId::LevelResults)) {
            takeResults();
        } else if (nextFloorAsked) {
            press("BTN_NO");
        } else if (shownForm(FormId::MessageBox)) {
            press("BTN_BG");
        } else if (shownForm(FormId::ChapterReward)) {
            press("BTN_GET");
        } else if (shownForm(FormId::DailyReward) || shownForm(FormId::ChapterAward)) { // NOLINT(bugprone-branch-clone)
            press("BTN_EXIT");
        } else if (shownForm(FormId::SacrificeResult)) {
            press("BTN_BACK");
        } else if (shownForm(FormId::SacrificeType)) {
            press("BTN_INSPIRATION");
        } else if (shownForm(FormId::HeroMenu)) {
            press("BTN_BACK");
        } else if (shownForm(FormId::PlayerRegister)) {
            press(std::exchange(m_named, !m_named) ? "BTN_CONFIRM" : "BTN_RANDOM_NAME");
        } else if (shownForm(FormId::SuggestFriend) || shownForm(FormId::FriendMain)) {
            press("BTN_EXIT");
        } else if (shownForm(FormId::PKMain)) {
            press("BTN_PK_BACK");
        } else if (shownForm(FormId::LevelReward)) {
            press("BTN_EXIT");
        } else if (shownForm(FormId::LevelEntry) || shownForm(FormId::ReceiveAll)) {
            press("BTN_YES");
        } else if (shownForm(FormId::SelectLevel)) {
            if (!press("BTN_NEWBOX_TIPS"))
                press("BTN_START_GAME");
        } else if (shownForm(FormId::Choice)) {
            press("BTN_Choice");
        } else if (world().curState == GameState::ScriptDialog && !(skipsScenes && press("BTN_SCRIPT_SKIP"))) {
            m_driver.tap({kScreenWidth / 2, kScreenHeight / 2});
        }
        return true;
    }

    void closeEpicList()
    {
        m_driver.tick(kListOpeningTicks);
        press("BTN_CLOSED_SELF");
    }

    /// The close button shows once the free boxes are open. Nothing is bought.
    void takeResults()
    {
        if (shownForm(FormId::Question))
            press("BTN_NO");
        else if (!press("BTN_CLOSED_SELF"))
            press(fmt::format("BTN_BOX_{}", m_nextBox++ % kResultBoxCount));
    }

    void fightOn()
    {
        if (mayTap() && drink())
            return;
        if (const ZObject* enemy = nearest(isWorthFighting))
            return attack(*enemy);
        // An endless wave comes from all sides of a small field, and its monsters wait where they appear.
        if (world().fightMode == FightMode::Endless) {
            if (const ZObject* enemy = nearest(isWorthFighting, kAnywhere))
                return attack(*enemy);
        }
        if (const ZObject* chest = nearest([](const ZObject& it) { return it.classId() == ClassId::DropChest; }))
            return steer(chest->worldX() - hero().worldX(), chest->groundY() - hero().groundY());
        steer(kScreenWidth, 0);
    }

    /// The sea god's sword cannot be beaten.
    static bool isWorthFighting(const ZObject& it)
    {
        return it.isEnemy() && it.isAlive() && it.classId() != ClassId::Sword;
    }

    /// Among the actors within reach, by default those on the screen, and inside the fight that holds the hero: one
    /// left behind its edge waits there till the fight is over.
    static const ZObject* nearest(bool (*wanted)(const ZObject&), int reach = kScreenWidth)
    {
        const Bounds held = world().getBoundaryArray(&hero());
        const auto distance = [](const ZObject& it) {
            return std::abs(it.worldX() - hero().worldX()) + std::abs(it.groundY() - hero().groundY());
        };
        const ZObject* found = nullptr;
        for (const RefPtr<ZObject>& it : world().actorList) {
            const bool seen = it->hasFlag(ActorFlag::Active) && std::abs(it->worldX() - hero().worldX()) < reach &&
                              it->worldX() >= held.x0 && it->worldX() <= held.x1;
            if (seen && wanted(*it) && (!found || distance(*it) < distance(*found)))
                found = it;
        }
        return found;
    }

    void attack(const ZObject& enemy)
    {
        const int dx = enemy.worldX() - hero().worldX();
        const int dy = enemy.groundY() - hero().groundY();
        const bool inReach = std::abs(dx) <= kStrikePoints;
        const bool faces = std::abs(dx) < kNearPoints || (dx < 0) == hero().facesLeft();
        if (std::abs(dy) > kLinedUpPoints)
            return steer(inReach ? 0 : dx, dy);
        if (!inReach || !faces)
            return steer(dx, 0);
        letGo();
        if (mayTap() && !hero().isSkillState())
            press(bestButton());
    }

    static std::string bestButton()
    {
        if (hero().fury.value >= kMaxFury && !hero().fury.on && hero().canBeFury())
            return "BTN_BAOQI";
        for (int button = 1; const RefPtr<SkillGroup>& group : hero().skillGroups) {
            const int key = group->entries[group->currentSlot];
            const int index = key == SkillGroup::kEmpty ? kNoSkill : hero().skillKeys[key];
            const Skill* skill = index == kNoSkill ? nullptr : hero().activeSkills[index].get();
            if (skill && skill->open && !skill->cooling && hero().checkMPEnough(skill->getNeedMP()))
                return fmt::format("Button_Skill{}", button);
            ++button;
        }
        return "Button_ATK";
    }

    bool drink()
    {
        const auto needs = [](const GoodsBase* potion, int left, int full) {
            return potion && potion->getCount() > 0 && !potion->cooling && left * 100 < full * kDrinkBelowPercent;
        };
        return (needs(hero().quickGoods[0], hero().getHP(), hero().getMAXHP()) && press("BTN_ADD_HP")) ||
               (needs(hero().quickGoods[1], hero().getMP(), hero().getMAXMP()) && press("BTN_ADD_MP"));
    }

    /// Towards a place that lies so far from the hero, with y down as on the map.
    void steer(int dx, int dy)
    {
        const auto sign = [](int value) { return static_cast<float>((value > 0) - (value < 0)); };
        const Point push{sign(std::abs(dx) < kNearPoints ? 0 : dx), -sign(std::abs(dy) < kNearPoints ? 0 : dy)};
        // The joystick drops the thumb whenever a script takes over, so land anew when the hero does not follow.
        if ((push.x == 0 && push.y == 0) || (hero().state() == ActorState::Stand && mayTap()))
            letGo();
        if (push.x == 0 && push.y == 0)
            return;
        if (!std::exchange(m_steering, true))
            m_driver.down(kThumb, HRocker::kRestPoint);
        // Straight up or down would not move the hero at all.
        const float sideways = push.x != 0 ? push.x * kPushPoints : (hero().facesLeft() ? -1.f : 1.f);
        m_driver.move(kThumb, {HRocker::kRestPoint.x + sideways, HRocker::kRestPoint.y + push.y * kPushPoints});
    }

    void letGo()
    {
        if (std::exchange(m_steering, false))
            m_driver.up(kThumb);
    }

    drive::Driver& m_driver;
    int m_clock = 0;
    int m_nextBox = 0;
    bool m_steering = false;
    bool m_named = false;
};

} // namespace game
