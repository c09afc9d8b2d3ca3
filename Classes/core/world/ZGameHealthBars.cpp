/*
 * Draws health bars over the actors from a fixed pool and remembers which attacked monster counts
 * as the current one. initZObjectHPBar builds the pool before painting, and each paint hands its
 * bars out afresh along the draw list, so no bar belongs to an actor for longer than one pass.
 */
#include "core/world/ZGame.h"

#include "actors/ZObject.h"
#include "forms/frmStencil.h"
#include "platform/ui/Ui.h"

namespace game {

/// One copy of the health-bar layout, which holds a look for the hero and one for everybody else.
class HealthBar : public Ref {
public:
    HealthBar()
        : m_root(frmStencil::sharedFrmStencil().getStencil(Layout::HealthBar)), m_hero(*m_root, "IMG_HERO_HPSTENCIL"),
          m_other(*m_root, "IMG_ZOBJECT_HPSTENCIL")
    {
    }

    void showFor(const ZObject& actor, Node& parent)
    {
        // A pooled bar may have served another kind of actor before, so both frames are set each
        // time.
        const bool hero = actor.isHero();
        m_hero.frame->setVisible(hero);
        m_other.frame->setVisible(!hero);
        const Look& look = hero ? m_hero : m_other;
        look.health->setPercent(actor.hpBar.percent);
        // The trail shows health that is still draining away: 60 percent with a drain of 15 puts
        // the trail at 75 behind a bar of 60.
        look.trail->setPercent(actor.hpBar.percent + actor.hpBar.drain);
        m_root->setPosition({actor.worldX(), world().screenY(actor.worldY() + kPointsBelowFeet)});
        // One step above the actor fits in the gap that paintObjWithState leaves between
        // neighbours.
        parent.addChild(m_root, actor.zOrder() + 1);
    }

private:
    static constexpr int kPointsBelowFeet = 10;

    struct Look {
        Look(ui::Widget& root, std::string_view name)
            : frame(root.find(name)), health(frame->find<ui::LoadingBar>("PB_HP_RD")),
              trail(frame->find<ui::LoadingBar>("PB_CUR_HP"))
        {
        }

        ui::Widget* frame;
        ui::LoadingBar* health;
        ui::LoadingBar* trail;
    };

    // Must be declared before the two looks: members are built in this order, and the looks search
    // this root and keep plain pointers into it.
    RefPtr<ui::Widget> m_root;
    Look m_hero;
    Look m_other;
};

namespace {

constexpr std::size_t kHealthBarCount = 32;

bool needsHealthBar(const ZObject& actor)
{
    return (isOneOf(actor.kind, ActorKind::Monster, ActorKind::Stone) || actor.hpBar.shown || actor.isHero()) &&
           !actor.hasFlag(ActorFlag::Dormant);
}

} // namespace

void ZGame::addAttackedMonster(ZObject* monster)
{
    // A different monster takes over if its rank is at least as high: with rank 2 held, a hit on
    // rank 1 changes nothing.
    if (!attackedMonster || (monster->slot() != attackedMonster->slot() && monster->rank >= attackedMonster->rank))
        attackedMonster = monster;
}

void ZGame::cleanAttackedMonster(const ZObject* monster)
{
    if (attackedMonster == monster)
        attackedMonster.reset();
}

void ZGame::initZObjectHPBar()
{
    // Tops the pool up, so a second call adds nothing.
    while (hpBarPool.size() < kHealthBarCount)
        hpBarPool.push_back(makeRef<HealthBar>());
}

void ZGame::exitZObjectHPBar()
{
    hpBarPool.clear();
}

void ZGame::paintZObjectHPBar()
{
    Node& parent = *getRootNode(RootLayer::Actors);
    auto bar = hpBarPool.begin();
    for (ZObject* actor : drawList) {
        if (!needsHealthBar(*actor))
            continue;
        // Runs even when the pool is spent, so that actors without a bar still get their health
        // step.
        actor->logicZObjectHP();
        if (bar != hpBarPool.end())
            (*bar++)->showFor(*actor, parent);
    }
}

} // namespace game
