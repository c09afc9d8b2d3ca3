// The game, saving without pause so that another process can kill it at any moment of a save; or, with --check, the
// game started again on what such a save left, saying what it finds.
//
//   saving-game SAVES        saves the hero with one more coin each time, and prints "saved N" after the Nth
//   saving-game --check SAVES  prints "money M" for the hero that a continued game gets, and "damaged FILE" for each
//                              file that does not read whole, at the start or after it
#include "actors/hero/ZHero.h"
#include "core/ids/LevelId.h"
#include "core/save/GameRecord.h"
#include "core/save/SaveFiles.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "tools/drive/Driver.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

using namespace game;

constexpr int kFirstMoney = 1000;

drive::Driver launch(const std::string& saves)
{
    platform::HeadlessOptions options;
    options.saveFolder = saves;
    options.offline = true;
    return drive::Driver(options, Settings{.offline = true});
}

int keepSaving(const std::string& saves)
{
    drive::Driver driver = launch(saves);
    GameRecord& store = GameRecord::sharedGameRecord();
    if (!driver.untilForm(toInt(FormId::MainMenu)) || !store.saveRMS(record::kTeaching) || !store.checkTeaching())
        return EXIT_FAILURE;
    closeForm(FormId::MainMenu);
    world().heroID = 0;
    world().intoGameLoad(kTownLevel, LoadMode::NewGame);
    if (!driver.untilLevel(kTownLevel))
        return EXIT_FAILURE;
    ZHero& hero = *world().hero;
    hero.setMoney(kFirstMoney);
    for (int count = 1;; ++count) {
        hero.addMoney(1, false);
        // A full save, and a payment that must land with what it bought.
        if (!store.saveRMS(count % 2 == 0 ? std::initializer_list<std::string_view>{record::kGameData}
                                          : std::initializer_list<std::string_view>{record::kWallet,
                                                                                    record::kTimeLimitedCounters}))
            return EXIT_FAILURE;
        std::printf("saved %d\n", count);
        std::fflush(stdout);
    }
}

int check(const std::string& saves)
{
    drive::Driver driver = launch(saves);
    if (!driver.untilForm(toInt(FormId::MainMenu)))
        return EXIT_FAILURE;
    // The boot has finished whatever commit the killed one had decided, and has kept what it could not read.
    for (const GameRecord::Unread& unread : GameRecord::sharedGameRecord().untold())
        std::printf("damaged %s\n", unread.file.c_str());
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".yqdat" && !save::readJSONRecord(name))
            std::printf("damaged %s\n", name.c_str());
    }
    GameRecord::sharedGameRecord().readRMS(record::kGameData);
    closeForm(FormId::MainMenu);
    world().heroID = 0;
    world().intoGameLoad(kTownLevel, LoadMode::Continue);
    if (!driver.untilLevel(kTownLevel))
        return EXIT_FAILURE;
    std::printf("money %d\n", world().hero->getMoney());
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--check")
        return check(argv[2]);
    return argc == 2 ? keepSaving(argv[1]) : EXIT_FAILURE;
}
