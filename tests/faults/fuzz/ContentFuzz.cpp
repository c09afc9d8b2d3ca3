// The readers of the compiled content: levels and their maps, frame animations and data tables.
#include "core/data/GlobalData.h"
#include "core/graphics/MapDrawer.h"
#include "core/graphics/YQBatchNode.h"
#include "core/graphics/ZAnimation.h"
#include "core/items/MissionGroupManager.h"
#include "core/tables/RewardManager.h"
#include "platform/base/Failure.h"
#include "platform/scene/DrawList.h"
#include "tests/faults/fuzz/FuzzGame.h"
#include "tests/faults/fuzz/FuzzTargets.h"

#include <algorithm>
#include <filesystem>

namespace game::fuzz {
namespace {

/// Ids that the content does not use, so that nothing caches them.
constexpr int kSpareLevel = 9000;
constexpr int kSpareAnimation = 90000;

struct ContentGame {
    explicit ContentGame(std::initializer_list<const char*> folders) : overlay(folders), game(overlay.path()) {}

    // Declared before the game, which is built on this folder's path: members are constructed in
    // this order and destroyed in reverse, so the folder outlives the game.
    AssetOverlay overlay;
    FuzzGame game;
};

} // namespace

/// Even first byte: the rest is the open field's objects, and the game enters it. Odd: it is a map, which is drawn.
Reader levelReader()
{
    // Shared, because a std::function must be copyable: copies of the reader use one game, which
    // lives as long as the last of them.
    auto content = std::make_shared<ContentGame>(std::initializer_list<const char*>{"sceneInfo", "maps"});
    content->game.enterField();
    return [content](std::string_view bytes) {
        if (bytes.empty())
            return;
        // Only the lowest bit counts: 0x02 writes sceneInfo/249.bin, 0x03 writes maps/9000.a.
        const bool map = (bytes[0] & 1) != 0;
        bytes.remove_prefix(1);
        const std::filesystem::path file =
            map ? fmt::format("maps/{}.a", kSpareLevel) : fmt::format("sceneInfo/{}.bin", kFieldLevel);
        // The overlay holds links to the real files. putFile removes the link before it writes, so
        // the bytes do not go through it into the real content.
        putFile(content->overlay.path() / file, bytes);
        if (map) {
            const RefPtr<Node> back = makeRef<Node>();
            const RefPtr<Node> front = makeRef<Node>();
            MapDrawer drawer;
            if (drawer.loadMap(*back, *front, kSpareLevel)) {
                platform::DrawList list;
                for (const int x : {0, 400, 5000})
                    drawer.paint(*back, *front, x, 0);
                back->visit(list, {});
                front->visit(list, {});
            }
            drawer.release(*back, *front);
        } else {
            world().intoGameLoad(kFieldLevel, LoadMode::NewGame);
            constexpr int kLoadPatience = 400;
            drive::Driver& driver = content->game.driver();
            // A failure also ends the wait, and the result is dropped, since arbitrary bytes need
            // not give a level that loads.
            static_cast<void>(driver.until(
                "the level", [&] { return platform::failure() || driver.probe().level == kFieldLevel; },
                kLoadPatience));
            static_cast<void>(driver.tick(5));
        }
        // The spare map has no real file behind it and is just removed, while the field's link
        // must come back.
        if (map)
            std::filesystem::remove(content->overlay.path() / file);
        else
            content->overlay.restore(file);
        // A failure left standing would end the next input's wait for its level at once.
        platform::clearFailure();
        content->game.forget();
    };
}

/// The bytes as a world animation, whose every action is played through and drawn.
Reader animationReader()
{
    auto content = std::make_shared<ContentGame>(std::initializer_list<const char*>{"animations"});
    return [content](std::string_view bytes) {
        const std::filesystem::path file = content->overlay.path() / fmt::format("animations/{}.bin", kSpareAnimation);
        putFile(file, bytes);
        const RefPtr<YQBatchNode> node = makeRef<YQBatchNode>();
        if (const RefPtr<ZAnimation> animation = ZAnimation::loadAnimation(*node, kSpareAnimation)) {
            platform::DrawList list;
            // The count comes from the input, so the cap bounds the work: at most 4 actions of 40
            // ticks, or 160 paints. A count of zero or less plays nothing.
            for (int action = 0; action < std::min(animation->actionCount(), 4); ++action) {
                PlayState state{.action = action};
                ModulePoses poses;
                animation->reset(state, poses);
                for (int tick = 0; tick < 40; ++tick) {
                    // The last argument alternates, so both of its values are painted in each
                    // action.
                    animation->paint({*node, list, {}}, 100, 100, state.action, poses, tick % 2 == 0);
                    animation->updateAnimation(state, poses);
                }
                animation->getBlockBox(0);
            }
        }
        std::filesystem::remove(file);
        platform::clearFailure();
        content->game.forget();
    };
}

/// The first byte picks a data table, which the rest replaces; the tables are then read as at the boot.
Reader tableReader()
{
    auto content = std::make_shared<ContentGame>(std::initializer_list<const char*>{"data"});
    auto tables = std::make_shared<std::vector<std::string>>();
    for (const auto& entry : std::filesystem::directory_iterator(content->overlay.path() / "data")) {
        if (entry.path().extension() == ".bin")
            tables->push_back("data/" + entry.path().filename().string());
    }
    // The order of a directory iteration is unspecified. Sorting lets a stored input pick the same
    // table on each run, as long as the set of tables stays the same.
    std::ranges::sort(*tables);
    return [content, tables](std::string_view bytes) {
        if (bytes.empty())
            return;
        // Without the cast, a signed char of 0xFF would be -1 and turn into a huge index before
        // the remainder. As 255, with 10 tables, it picks number 5.
        const std::string& table = (*tables)[static_cast<unsigned char>(bytes[0]) % tables->size()];
        bytes.remove_prefix(1);
        putFile(content->overlay.path() / table, bytes);
        // The manager is shared between inputs, so it is purged before loading to start from the
        // new bytes, not from the last input's state.
        RewardManager::purgeRewardManager();
        if (RewardManager::sharedRewardManager()->load())
            world().loadGlobleRes();
        MissionGroupManager::purgeMissionGroupManager();
        MissionGroupManager::sharedMissionGroupManager().load();
        // Only after both managers have loaded, as they read the replaced table through the
        // overlay.
        content->overlay.restore(table);
        platform::clearFailure();
        content->game.forget();
    };
}

} // namespace game::fuzz
