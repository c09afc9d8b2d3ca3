/*
 * Sets up repeatable fights for measuring, and a saved game in town. Both start a headless driver
 * at the main menu, skip the prologue and load a level. A fight then makes the hero and the
 * monsters too healthy to die, finds the attack button and warms up through the same tick that is
 * measured later. Each tick steps the game and rebuilds the draw list, which the counts are read
 * from.
 */
#include "bench/Fight.h"

#include "core/app/Launch.h"
#include "core/ids/FormId.h"
#include "core/ids/LevelId.h"
#include "core/save/GameRecord.h"
#include "forms/frmManager.h"
#include "platform/base/Failure.h"
#include "platform/scene/Director.h"
#include "platform/ui/Inspect.h"
#include "tests/support/Monsters.h"

#include <algorithm>

namespace bench {
namespace {

using namespace game;

constexpr int kNeverFalls = 100'000'000;
/// Monsters stand in a band this wide around the hero, in rows this far apart.
constexpr int kBandPoints = 700;
constexpr int kRowPoints = 12;
// i % 5 - 2 runs from -2 to 2, so the rows lie at -24, -12, 0, 12 and 24 points from the hero.
constexpr int kRows = 5;
/// The player taps the attack button every this many ticks, and holds it for one.
constexpr int kTapEveryTicks = 4;
/// Long enough for every monster to notice the hero and close in.
constexpr int kWarmUpTicks = 200;

platform::HeadlessOptions quietHost()
{
    platform::HeadlessOptions options;
    options.keptLevel = platform::LogLevel::Error;
    options.printedLevel = std::nullopt;
    return options;
}

/// From the main menu, with the prologue recorded as done.
bool startIn(drive::Driver& driver, int level)
{
    if (!driver.untilForm(toInt(FormId::MainMenu)))
        return false;
    GameRecord::sharedGameRecord().saveRMS(record::kTeaching);
    GameRecord::sharedGameRecord().checkTeaching();
    closeForm(FormId::MainMenu);
    world().heroID = 0;
    world().intoGameLoad(level, LoadMode::NewGame);
    return driver.untilLevel(level);
}

} // namespace

bool saveInTown(const std::string& saveFolder, std::string& problem)
{
    platform::HeadlessOptions options = quietHost();
    options.saveFolder = saveFolder;
    drive::Driver driver(options);
    // The driver keeps the reason for either step, so one branch serves both.
    if (!startIn(driver, kTownLevel) || !driver.tick(kWarmUpTicks)) {
        problem = driver.problem();
        return false;
    }
    if (!GameRecord::sharedGameRecord().saveRMS(record::kGameData)) {
        problem = "the game could not be saved";
        return false;
    }
    return true;
}

Fight::Fight(int monsters) : m_driver(quietHost())
{
    // A reason that setUp gave itself wins; otherwise the driver's is taken.
    if (!setUp(monsters) && m_problem.empty())
        m_problem = m_driver.problem();
}

bool Fight::setUp(int monsters)
{
    if (!startIn(m_driver, kTestFieldLevel))
        return false;

    ZHero& hero = *world().hero;
    // The maximum is raised and the attributes are worked out again before the current health is
    // filled.
    hero.bornProperties[Attribute::MaxHP] = kNeverFalls;
    hero.updateAllAttribute();
    hero.setAllAttribute(Attribute::HP, kNeverFalls);

    // Spawn slots are fewer than a crowd, and the field's own slots stand empty.
    int slot = 1;
    for (int i = 0; i < monsters; ++i) {
        // The search goes on from the last slot used and passes it once it is taken.
        while (slot < kObjectSlotCount && world().objectTable[slot])
            ++slot;
        if (slot == kObjectSlotCount) {
            m_problem = fmt::format("no slot for monster {}", i + 1);
            return false;
        }
        // Sides alternate and the distance grows from 60 points. With 8 monsters the first stand
        // at -60, 103 and -147, since 350 * 1 / 8 is 43 and 350 * 2 / 8 is 87 in whole numbers.
        const int across = (i % 2 ? 1 : -1) * (60 + kBandPoints / 2 * i / std::max(monsters, 1));
        spawn({.aheadOfHero = across,
               .belowHero = kRowPoints * (i % kRows - kRows / 2),
               .health = kNeverFalls,
               .viewDistance = kBandPoints},
              slot);
    }

    platform::Node* scene = platform::Director::shared().scene();
    const platform::ui::Widget* button = scene ? platform::ui::topmostDrawnWidget(*scene, "Button_ATK") : nullptr;
    if (!button) {
        m_problem = "the HUD shows no attack button";
        return false;
    }
    // The place is looked up once and every later tap lands there.
    m_attackButton = button->worldCenter();
    for (int i = 0; i < kWarmUpTicks; ++i)
        tick();
    return m_problem.empty() && !platform::failure();
}

void Fight::tick()
{
    constexpr int kFinger = 1;
    // Ticks 0, 4, 8 and so on tap. The finger goes down before the step and up after it, so
    // exactly one step sees it held.
    const bool taps = m_clock++ % kTapEveryTicks == 0;
    if (taps)
        platform::Director::shared().touches().touchDown(kFinger, m_attackButton);
    m_driver.host().step();
    if (taps)
        platform::Director::shared().touches().touchUp(kFinger, m_attackButton);
    // The list is reused and would otherwise grow with each tick; it stays filled until the next
    // one.
    m_list.clear();
    platform::Director::shared().render(m_list);
}

int Fight::drawCalls() const
{
    return static_cast<int>(
        std::ranges::count(m_list.commands(), platform::DrawList::Op::Triangles, &platform::DrawList::Command::op));
}

} // namespace bench
