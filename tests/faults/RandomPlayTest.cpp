#include "core/data/DuplicateInfos.h"
#include "core/ids/LevelId.h"
#include "core/input/GameControl.h"
#include "core/input/KeyCondition.h"
#include "platform/base/Failure.h"
#include "platform/base/Http.h"
#include "platform/base/Services.h"
#include "platform/scene/Director.h"
#include "platform/ui/Inspect.h"
#include "tests/support/GameTest.h"

#include <cstdlib>
#include <random>

namespace game {
namespace {

using platform::Point;

/// Stands between the game and its server, and makes a share of the requests fail: the connection is lost, the server
/// errs, or the reply is cut off.
class FlakyServer : public platform::HttpTransport {
public:
    FlakyServer(std::uint64_t seed, double failingShare)
        : m_real(std::exchange(platform::services().http, this)), m_chance(seed), m_failingShare(failingShare)
    {
    }
    ~FlakyServer() override { platform::services().http = m_real; }

    void start(platform::HttpRequestId id, platform::HttpRequest request) override
    {
        if (std::bernoulli_distribution(m_failingShare)(m_chance)) {
            const int kind = std::uniform_int_distribution(0, 2)(m_chance);
            m_failed.push_back({id,
                                {.status = kind == 0   ? 0
                                           : kind == 1 ? 500
                                                       : 200,
                                 .body = kind == 2 ? "{\"re" : ""}});
            return;
        }
        m_real->start(id, std::move(request));
    }
    Finished takeFinished() override
    {
        Finished finished = m_real->takeFinished();
        finished.insert(finished.end(), m_failed.begin(), m_failed.end());
        m_failed.clear();
        return finished;
    }
    void waitUntilIdle() override { m_real->waitUntilIdle(); }

private:
    platform::HttpTransport* m_real;
    std::mt19937_64 m_chance;
    double m_failingShare;
    Finished m_failed;
};

/// Where the random player starts from.
enum class Stage {
    Fresh,    ///< No save: the tutorial lies ahead.
    Town,     ///< A new hero, the tutorial done.
    Seasoned, ///< A hero of level 30 with money, who has finished the first chapter.
};

/// What a player touches to leave a form, the first that a touch reaches. The rules close on a touch anywhere, and
/// their page covers the middle of their background.
constexpr std::string_view kLeavingButtons[] = {
    "BTN_EXIT",       "BTN_BACK",    "BTN_CLOSED_SELF",  "BTN_CLOSED",        "BTN_CLOSEDMYSELF",
    "BTN_NO",         "BTN_PK_BACK", "BTN_APPLY_CANCEL", "BTN_BACK_CONTINUE", "BTN_DIALOG_CONTINUE",
    "BTN_BACKGROUND", "BTN_BG",      "BTN_SCRIPT_SKIP",  "BTN_BACK_TOPLIST",  "BTN_GET",
    "BTN_CONTINUE",   "PNL_PK",      "PNL_COMPETE",      "PNL_TOWER",         "PNL_CHOUJIANG",
};

/// Plays by chance: taps on what is drawn and anywhere, drags, double taps, two fingers and trips to the background.
/// Now and then it checks that the player can still get back to the game.
class RandomPlayTest : public GameTest, public testing::WithParamInterface<Stage> {
protected:
    static constexpr double kFailingShare = 0.2;
    static constexpr int kCheckEveryTicks = 4000;
    static constexpr int kEscapeTicks = 4000;
    static constexpr std::size_t kLoggedLines = 30;

    void SetUp() override
    {
        // The seed rules the hands, the server's failures and the game's own chance, from the first launch on.
        if (const char* seed = std::getenv("ZORAD_RANDOM_SEED"))
            m_chance.seed(m_seed = std::strtoull(seed, nullptr, 10));
        m_options.seed = static_cast<std::int64_t>(m_seed);
        m_skipsTutorial = GetParam() != Stage::Fresh;
        ASSERT_NO_FATAL_FAILURE(launch());
        if (GetParam() == Stage::Seasoned) {
            startIn(kTownLevel);
            hero().changeEXP(400000);
            hero().setMoney(100000);
            hero().setDiamond(2000);
            for (const auto& dungeon : world().dungeonLists[DungeonMode::Story])
                dungeon->finished = dungeon->chapter == 1;
            ASSERT_TRUE(GameRecord::sharedGameRecord().saveRMS(record::kGameData));
            ASSERT_NO_FATAL_FAILURE(relaunch());
        } else if (GetParam() == Stage::Town) {
            startIn(kTownLevel);
        }
        m_server.emplace(m_seed, kFailingShare);
    }
    void TearDown() override
    {
        m_server.reset();
        // What went wrong with the server and the random hands is logged, and expected.
        driver().host().takeErrors();
        quit();
    }

    void relaunch()
    {
        m_server.reset();
        driver().host().takeErrors();
        quit();
        m_options.seed = static_cast<std::int64_t>(m_seed + m_launches);
        ASSERT_NO_FATAL_FAILURE(launch());
        m_server.emplace(m_seed + m_launches++, kFailingShare);
    }

    static platform::Node& scene() { return *platform::Director::shared().scene(); }

    /// The places of the buttons that a touch would reach now.
    static std::vector<Point> reachableButtons()
    {
        std::vector<Point> places;
        platform::ui::forEachDrawnWidget(scene(), [&](platform::ui::Widget& widget) {
            if (widget.isTouchable() && platform::ui::widgetTouchedAt(scene(), widget.worldCenter()) == &widget)
                places.push_back(widget.worldCenter());
        });
        return places;
    }

    /// Plays for a number of ticks. The game may leave by its own quit button: it is then started again.
    void play(int ticks)
    {
        std::uniform_real_distribution<float> x(0, kScreenWidth);
        std::uniform_real_distribution<float> y(0, kScreenHeight);
        const auto roll = [&](int percent) { return std::uniform_int_distribution(0, 999)(m_chance) < percent; };
        for (int done = 0; done < ticks;) {
            if (!driver().host().isRunning() && !platform::failure()) {
                ASSERT_NO_FATAL_FAILURE(relaunch());
                continue;
            }
            const Point anywhere{x(m_chance), y(m_chance)};
            int passed = 1;
            if (roll(250)) {
                const std::vector<Point> buttons = reachableButtons();
                driver().tap(
                    buttons.empty()
                        ? anywhere
                        : buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_chance)]);
            } else if (roll(100)) {
                driver().tap(anywhere);
            } else if (roll(40)) {
                // A drag, as on the joystick or across a list.
                driver().down(1, anywhere);
                for (int step = 1; step <= 8; ++step)
                    driver().move(1, {anywhere.x + step * (x(m_chance) - anywhere.x) / 8, anywhere.y}), driver().tick();
                driver().up(1);
                passed = 9;
            } else if (roll(30)) {
                driver().tap(anywhere);
                driver().tick(2);
                driver().tap(anywhere);
                passed = 3;
            } else if (roll(30)) {
                driver().down(1, anywhere);
                driver().down(2, {x(m_chance), y(m_chance)});
                driver().tick(std::uniform_int_distribution(1, 20)(m_chance));
                driver().up(2);
                driver().up(1);
                passed = 10;
            } else if (roll(3)) {
                driver().host().setInBackground(true);
                driver().host().step(std::uniform_int_distribution(1, 200)(m_chance));
                driver().host().setInBackground(false);
            }
            driver().tick();
            ASSERT_FALSE(platform::failure()) << *platform::failure();
            done += passed;
            const long before = m_ticks;
            m_ticks += passed;
            if (m_ticks / kCheckEveryTicks != before / kCheckEveryTicks) {
                ASSERT_NO_FATAL_FAILURE(expectWayOut());
                std::printf("%ld ticks, %d launches\n", m_ticks, m_launches);
                std::fflush(stdout);
            }
        }
    }

    /// At rest: the game runs with only its HUD over it, or the main menu shows. The prompt overlay is always there.
    static bool atRest()
    {
        const std::vector<int> forms = drive::probeGame().forms;
        const bool menu = std::ranges::find(forms, toInt(FormId::MainMenu)) != forms.end();
        const bool playing = world().curState == GameState::Run && std::ranges::all_of(forms, [](int id) {
                                 return id == toInt(FormId::Hud) || id == toInt(FormId::Overlay);
                             });
        return menu || playing;
    }

    /// Leaves whatever shows by its leaving buttons, by a tap on a dialog or where a lesson points, as a player who
    /// wants to go on would.
    void expectWayOut()
    {
        int ticks = 0;
        for (; ticks < kEscapeTicks && driver().host().isRunning() && !atRest(); ticks += 8) {
            const auto* const leave = std::ranges::find_if(kLeavingButtons, [&](std::string_view name) {
                const platform::ui::Widget* button = platform::ui::topmostDrawnWidget(scene(), name);
                return button && platform::ui::widgetTouchedAt(scene(), button->worldCenter()) == button;
            });
            const KeyCondition* guide = world().keyCondition;
            // A lesson that waits for its control to come to the front bars nothing.
            const bool guided = guide && guide->active && world().gameControl->isNeedCheck();
            if (guided && guide->currentStep != GuideStep::Joystick &&
                guide->currentStep != GuideStep::SacrificeResult) {
                // A lesson lets the player go on only where it points.
                const Rect spot = GameControl::getSpecialGridArray(guide->currentStep);
                driver().tap({spot.x + spot.width / 2, spot.y + spot.height / 2});
            } else if (leave != std::end(kLeavingButtons))
                driver().click(*leave);
            else if (world().curState == GameState::ScriptDialog)
                driver().tap({kScreenWidth / 2, kScreenHeight / 2});
            driver().tick(8);
            ASSERT_FALSE(platform::failure()) << *platform::failure();
        }
        const std::vector<std::string>& log = driver().host().logLines();
        std::string lately;
        for (std::size_t line = log.size() > kLoggedLines ? log.size() - kLoggedLines : 0; line < log.size(); ++line)
            lately += log[line] + "\n";
        std::string buttons;
        platform::ui::forEachDrawnWidget(scene(), [&](platform::ui::Widget& widget) {
            if (!widget.isTouchable() || !widget.name().starts_with("BTN_"))
                return;
            const platform::ui::Widget* touched = platform::ui::widgetTouchedAt(scene(), widget.worldCenter());
            buttons += fmt::format(" {}{}{}", widget.name(), widget.isEnabled() ? "" : " (disabled)",
                                   touched == &widget ? ""
                                   : touched          ? fmt::format(" (covered by {})", touched->name())
                                                      : std::string(" (covered)"));
        });
        EXPECT_LT(ticks, kEscapeTicks) << "no way out of " << driver().state() << "\nbuttons:" << buttons << "\nafter\n"
                                       << lately;
        // Play on from the save, so that a long run finds more than one such screen.
        if (ticks >= kEscapeTicks) {
            ASSERT_NO_FATAL_FAILURE(relaunch());
        }
    }

    std::uint64_t m_seed = 1;
    std::mt19937_64 m_chance{m_seed};
    std::optional<FlakyServer> m_server;
    int m_launches = 1;
    long m_ticks = 0;
};

/// How long the random player plays in each stage: a short while by default, longer when ZORAD_RANDOM_TICKS says.
int playTicks()
{
    const char* ticks = std::getenv("ZORAD_RANDOM_TICKS");
    return ticks ? std::atoi(ticks) : 6000;
}

TEST_P(RandomPlayTest, NeitherFailsNorLeavesAScreenThatCannotBeLeft)
{
    ASSERT_NO_FATAL_FAILURE(play(playTicks()));
    ASSERT_NO_FATAL_FAILURE(expectWayOut());
    RecordProperty("ticks", static_cast<int>(m_ticks));
}

std::string stageName(const testing::TestParamInfo<Stage>& info)
{
    constexpr const char* kNames[] = {"Fresh", "Town", "Seasoned"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Stages, RandomPlayTest, testing::Values(Stage::Fresh, Stage::Town, Stage::Seasoned),
                         stageName);

} // namespace
} // namespace game
