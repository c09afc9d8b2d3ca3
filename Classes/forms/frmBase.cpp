/*
 * Carries what forms have in common: layouts, animations, results and closing. Layout trees are
 * shared, so `takeLayout` wipes the handlers of the former user, and a form must bind its own
 * afterwards. Animations are recorded as they start and stopped when the form leaves the scene.
 * Reporting a result and closing are separate steps: `onCallBack` does not dismiss the form, and
 * `dismiss` does not call the listener.
 */
#include "forms/frmBase.h"

#include "core/audio/MusicInfo.h"
#include "core/items/Weapon.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/frmStencil.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/armature/Armature.h"
#include "platform/ui/Animations.h"

namespace game {
namespace {

constexpr int kMainGroupZ = 0;
constexpr int kTopGroupZ = 10;

const frmBase* formHolding(Layout layout)
{
    // Climbs from the layout's root to the nearest form around it; null means that no form holds
    // the layout.
    const Node* node = frmStencil::sharedFrmStencil().getForm(layout);
    while (node && !dynamic_cast<const frmBase*>(node))
        node = node->parent();
    return static_cast<const frmBase*>(node);
}

/// Keeps a form from crashing on a layout that was never loaded.
ui::Widget* orStandIn(ui::Widget* root, Layout layout)
{
    if (root)
        return root;
    logError("Layout {} is not loaded", toInt(layout));
    return makeParked<ui::Panel>();
}

} // namespace

frmBase::frmBase(FormId id, LayerClass layerClass)
    : m_mainGroup(makeRef<ui::TouchGroup>()), m_topGroup(makeRef<ui::TouchGroup>()), m_formId(id),
      m_layerClass(layerClass)
{
    addChild(m_mainGroup, kMainGroupZ);
    addChild(m_topGroup, kTopGroupZ);
}

frmBase::~frmBase()
{
    // Decorations hang on shared widgets, which outlive the form, so they would otherwise turn up
    // in the next form that uses the layout.
    for (Node* decoration : m_decorations)
        decoration->removeFromParent();
    m_mainGroup->clear();
    m_topGroup->clear();
}

void frmBase::onExit()
{
    Layer::onExit();
    unscheduleAll();
    stopAllAnimation();
}

void frmBase::scheduleUpdate()
{
    schedule("update", kTickSeconds, [this](float seconds) { update(seconds); });
}

void frmBase::setTouchEnabledForm(bool enabled)
{
    m_mainGroup->setTouchEnabled(enabled);
    m_topGroup->setTouchEnabled(enabled);
}

void frmBase::onCallBack(FormResult result)
{
    // The listener is taken out before it runs, so a nested report cannot call it twice, and one
    // that it registers meanwhile is kept.
    if (const Listener listener = std::exchange(m_listener, nullptr))
        listener(result);
}

void frmBase::dismiss()
{
    closeForm(this);
}

void frmBase::dismissToPreviousState()
{
    dismiss();
    world().switchToState(world().prevState);
}

void frmBase::ExitFormCheckPause()
{
    if (world().curState == GameState::Pause) {
        MusicInfo::sharedMusicInfo().resumeAllEffect();
        world().switchToState(world().prevState);
    }
    dismiss();
}

ui::Widget* frmBase::takeLayout(Layout layout, ui::Widget& holder)
{
    ui::Widget* root = orStandIn(frmStencil::sharedFrmStencil().getForm(layout), layout);
    // Its former form may not have died yet.
    root->forgetHandlers();
    holder.addWidget(root);
    return root;
}

ui::Widget* frmBase::copyLayout(Layout layout)
{
    return orStandIn(frmStencil::sharedFrmStencil().getStencil(layout), layout);
}

void frmBase::decorate(ui::Widget& widget, Node* node, int zOrder)
{
    // Drops decorations that have already left their widget, so the list does not grow for as long
    // as the form lives.
    std::erase_if(m_decorations, [](const Node* decoration) { return !decoration->parent(); });
    widget.addNode(node, zOrder);
    m_decorations.emplace_back(node);
}

Armature* frmBase::playArmature(std::string_view name, int movement)
{
    Armature* armature = Armature::create(name);
    armature->playWithIndex(movement);
    return armature;
}

void frmBase::OpenFormOpacity(const std::vector<RefPtr<Node>>& nodes)
{
    for (Node* node : nodes) {
        node->setCascadeOpacity(true);
        OpenFormOpacity(node->children());
    }
}

void frmBase::startAnimation(Layout layout, std::string_view name, std::function<void()> onEnd)
{
    m_startedAnimations.emplace(layout, name);
    ui::Animations::shared().play(frmStencil::getUIJson(layout), name, m_lifetime, std::move(onEnd));
}

void frmBase::stopAnimation(Layout layout, std::string_view name)
{
    ui::Animations::shared().stop(frmStencil::getUIJson(layout), name);
}

void frmBase::stopAllAnimation()
{
    // Emptying the set first makes a second call harmless. A layout held by this form or by none
    // is stopped.
    for (const auto& [layout, name] : std::exchange(m_startedAnimations, {})) {
        // A form that took the layout over meanwhile has started its own run.
        if (isOneOf(formHolding(layout), this, nullptr))
            stopAnimation(layout, name);
    }
}

void frmBase::refuse(const GbkText& reason)
{
    playEffect(Sound::Refusal);
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->showText(reason, frmPromptTips::kRed);
}

frmBase* frmBase::tell(const GbkText& message)
{
    return showForm(FormId::MessageBox, message);
}

void frmBase::openQuestion(const GbkText& question, Listener onAnswer)
{
    showForm(FormId::Question, question)->addListenerCallBack(std::move(onAnswer));
}

void frmBase::EnterEquipDisplayWithAction(Weapon* weapon, Point origin, float scale)
{
    DismissWeaponDisplayAttribe();
    world().handOver.weaponDetailOrigin = origin;
    m_weaponDetail = showForm(FormId::WeaponDetail, weapon);
    if (!m_weaponDetail)
        return;
    m_weaponDetail->addListenerCallBack(this, &frmBase::EquipDisplayAttribeFinished);
    m_weaponDetail->setScale(scale);

    // Slide it back if it, or the close button on its corner, would cross the screen's right edge.
    constexpr float kCloseButtonOverhang = 12;
    const Node& root = *m_weaponDetail->find("PNL_DETAIL")->parent();
    // Measured after `setScale`, because the world position includes the scale. On a form 960
    // wide, a right edge at 1000 moves the pop-up 40 to the left; one at 900 gives -60, which
    // `max` turns into no move.
    const float right = root.toWorld({root.contentSize().width + kCloseButtonOverhang, 0}).x;
    m_weaponDetail->setPositionX(m_weaponDetail->position().x - std::max(0.0f, right - contentSize().width));
}

void frmBase::DismissWeaponDisplayAttribe()
{
    closeForm(std::exchange(m_weaponDetail, nullptr));
}

void frmBase::EquipDisplayAttribeFinished(FormResult result)
{
    // Other results leave the pop-up open. The callback is virtual, so a form that overrides it
    // decides for itself.
    if (result == FormResult::No)
        DismissWeaponDisplayAttribe();
}

} // namespace game
