// The menu borrows the live hero from the world, so that the skills page can show him at work.

#include "actors/hero/ZHero.h"
#include "actors/particles/ParticleGroup.h"
#include "core/ids/RecordName.h"
#include "core/save/GameRecord.h"
#include "forms/menu/frmAttribeMain.h"

#include <cmath>

namespace game {

// Lends the hero to the menu. The order matters: his state is saved before he is moved, because
// `restoreHeroPosition` and `onExit` read his place back from `m_heroInWorld`.
void frmAttribeMain::onEnter()
{
    frmBase::onEnter();
    ZHero& hero = *world().hero;
    hero.specialSaveForUI(*m_heroInWorld);
    hero.removeFromParent(false);
    adjustHeroPosition();
    hero.setState(ActorState::Stand);
    hero.gameState = GameState::UI;
    world().getRootNode(RootLayer::Auras)->setVisible(false);
    scheduleUpdate();
}

void frmAttribeMain::onExit()
{
    frmBase::onExit();
    // The qualified name passes over this class's own override, which stops only the pages, so the
    // menu's own opening is stopped here as well.
    frmBase::stopAllAnimation();
    // The game may be shutting down under the open menu.
    if (!ZGame::exists() || !world().hero)
        return;
    ZHero& hero = *world().hero;
    hero.specialRestoreForUI(*m_heroInWorld);
    hero.setVisible(true);
    hero.gameState = GameState::Run;
    hero.updateSpecialBuff();
    world().skillPreviewLayer->removeAllChildren();
    if (Node* auras = world().getRootNode(RootLayer::Auras))
        auras->setVisible(true);
    world().cleanSkillExhibition();
}

void frmAttribeMain::adjustHeroPosition()
{
    ZHero& hero = *world().hero;
    hero.setWorldX(world().cameraX);
    hero.setWorldY(world().cameraY + kScreenHeight);
    hero.setFacing(Direction::Right);
}

void frmAttribeMain::restoreHeroPosition()
{
    ZHero& hero = *world().hero;
    hero.setWorldX(m_heroInWorld->worldX());
    hero.setWorldY(m_heroInWorld->worldY());
    hero.setFacing(m_heroInWorld->facing());
}

// The hero goes back to his saved place just for the write, and then returns to the camera's
// corner. Without the first step the record would hold the menu's spot as his place in the world.
void frmAttribeMain::saveInUI()
{
    if (world().tutorialMode)
        return;
    restoreHeroPosition();
    GameRecord::sharedGameRecord().saveRMS(record::kGameData);
    adjustHeroPosition();
}

void frmAttribeMain::paintHero()
{
    ZGame& game = world();
    Layer& stage = *game.skillPreviewLayer;
    const Point feet = m_heroAnchor->worldPosition();
    // Shifts the stage so that a child at x = `cameraX` lands on the anchor. With scale 0.5,
    // `cameraX` 1000 and the anchor at 300, the stage goes to -200, and 1000 * 0.5 - 200 is 300
    // again.
    stage.setPosition(Point(std::trunc(feet.x - stage.scaleX() * game.cameraX), std::trunc(feet.y)));
    const bool shown = m_tab == MenuTab::Skills && m_heroShown;
    game.hero->setVisible(shown);
    if (!shown)
        return;

    // The loop walks a copy, since each removal changes the stage's own list. Children that are no
    // `ZObject` stay on the stage.
    for (const RefPtr<Node>& child : std::vector(stage.children())) {
        if (dynamic_cast<ZObject*>(child.get()))
            child->removeFromParent(false);
    }
    ParticleGroup::sharedParticleGroup().logic();
    game.updateDynamicList();
    game.logicObjWithState(GameState::UI);
    game.paintObjWithState(GameState::UI, stage);
}

} // namespace game
