/*
 * Takes a plain snapshot of the running game for the driver, and opens a form by its number; both
 * check that the game exists before they touch it.
 */
#include "tools/drive/GameProbe.h"

#include "actors/hero/ZHero.h"
#include "core/world/ZGame.h"
#include "forms/frmBase.h"
#include "forms/frmManager.h"

namespace drive {

GameProbe probeGame()
{
    using namespace game;
    if (!ZGame::exists())
        return {};
    const ZGame& game = world();
    GameProbe probe{.state = toInt(game.curState)};
    // The scene id counts only with a hero and a level root in place and loading over; until then
    // the level stays empty.
    if (game.hero && game.levelRoot && game.curState != GameState::Loading)
        probe.level = game.curSceneID;

    if (const Node* root = game.getRootNode(RootLayer::Forms)) {
        for (const Node* child : root->children()) {
            if (const auto* form = dynamic_cast<const frmBase*>(child))
                probe.forms.push_back(toInt(form->formId()));
        }
    }
    if (const ZHero* hero = game.hero)
        probe.hero = {hero->level,     hero->getHP(),    hero->worldX(),
                      hero->groundY(), hero->getMoney(), hero->getDiamond()};
    return probe;
}

bool openGameForm(int id)
{
    return game::ZGame::exists() && game::showForm(game::FormId{id}) != nullptr;
}

} // namespace drive
