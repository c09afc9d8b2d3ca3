/*
 * Shows the loading screen: init looks up the widgets once, initForm resets the number and starts
 * animations, particles and a tip, and update then copies the world's load counter to the screen
 * on every tick.
 */
#include "forms/front/frmLoading.h"

#include "core/ZTools.h"
#include "core/tables/RewardManager.h"
#include "core/world/ZGame.h"
#include "platform/particles/ParticleSystem.h"

namespace game {
namespace {

constexpr int kParticleZ = 1000;

} // namespace

bool frmLoading::init()
{
    takeLayout(Layout::Loading);
    find("IMG_JPG_BG")->setPicture("icon/jpg_bg/beijing1.jpg");
    m_particleHolder = find("IMG_Particle");
    m_progress = find("ATL_LOADING_PROGRESS");
    return true;
}

void frmLoading::initForm(const FormArgument&)
{
    m_progress->setNumber(0);
    playAnimation(Layout::Loading, "Animation0");
    playAnimation(Layout::Loading, "Animation1");
    m_particleHolder->addNode(ParticleSystem::create("particle/loading.plist"), kParticleZ);
    showLevelTips();
}

void frmLoading::showLevelTips()
{
    const std::vector<GbkText>& tips = RewardManager::sharedRewardManager()->levelTips;
    const int count = static_cast<int>(tips.size());
    // Without tips the label is blanked; the test also keeps an empty vector from being indexed.
    setText(find("LBL_LEVELTIPS"), tips.empty() ? GbkText() : tips[ZTools::getRandomValue(0, count)]);
}

void frmLoading::onEnter()
{
    frmBase::onEnter();
    scheduleUpdate();
}

void frmLoading::onExit()
{
    frmBase::onExit();
    // initForm adds a new particle system at each showing, so the old one has to go here.
    m_particleHolder->removeAllNodes();
}

void frmLoading::update(float)
{
    m_progress->setNumber(world().loadCounter);
}

} // namespace game
