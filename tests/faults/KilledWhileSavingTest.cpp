#include "tests/support/Process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <regex>

namespace {

using namespace std::chrono_literals;

/// How many times the saving game is killed: a few by default, more when ZORAD_KILLS says.
int killCount()
{
    const char* kills = std::getenv("ZORAD_KILLS");
    return kills ? std::atoi(kills) : 4;
}

/// The last number of a line "WORD N" in the text; -1 for none.
int lastNumber(const std::string& text, const std::string& word)
{
    int number = -1;
    const std::regex line(word + " (\\d+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
        number = std::stoi((*it)[1]);
    return number;
}

TEST(KilledWhileSavingTest, EveryRestartFindsAWholeSave)
{
    std::mt19937 chance(13);
    int whole = 0;
    for (int run = 0; run < killCount(); ++run) {
        SCOPED_TRACE(run);
        const platform::TemporaryFolder saves;
        int saved = -1;
        {
            support::Process game(std::string(SAVING_GAME) + " " + saves.path());
            // Once it saves, it is killed at some moment of one of the next saves.
            ASSERT_TRUE(support::eventually([&] { return game.output().find("saved 1\n") != std::string::npos; }))
                << game.errors();
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 300'000)(chance)));
            game.killNow();
            saved = lastNumber(game.output(), "saved");
        }
        support::Process restart(std::string(SAVING_GAME) + " --check " + saves.path());
        ASSERT_EQ(restart.wait(), 0) << restart.errors();
        const std::string found = restart.output();
        EXPECT_EQ(found.find("damaged"), std::string::npos) << found;
        // The save that was cut off is either all there or not at all.
        const int money = lastNumber(found, "money");
        EXPECT_TRUE(money == 1000 + saved || money == 1000 + saved + 1) << money << " after " << saved << " saves";
        whole += found.find("damaged") == std::string::npos && (money == 1000 + saved || money == 1001 + saved);
    }
    RecordProperty("whole", whole);
    std::printf("%d of %d restarts found a whole save\n", whole, killCount());
}

} // namespace
