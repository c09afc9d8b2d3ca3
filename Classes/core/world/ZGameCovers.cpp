/*
 * Covers the screen with a black or a white layer and slides two curtains over it.
 * addScreenCurtain attaches them to the scene and sets where the curtains start. The fades change
 * a cover's opacity over time, while the into and out methods switch it at once.
 */
#include "core/Milliseconds.h"
#include "core/world/ZGame.h"

#include "platform/scene/Actions.h"
#include "platform/scene/Layer.h"

namespace game {
namespace {

namespace actions = platform::actions;

// Above the full-screen forms, so that a fade covers the HUD, and below the dialogs.
constexpr int kCoverZ = 150;
constexpr int kInstantFadeMilliseconds = 40;
constexpr float kCurtainSeconds = 1;

RefPtr<platform::Action> fade(int milliseconds, std::uint8_t opacity)
{
    return actions::fadeTo(toSeconds(milliseconds), opacity);
}

void restart(Node& cover)
{
    // Ends an earlier fade, which would otherwise compete with the new one for the opacity.
    cover.stopAllActions();
    cover.setVisible(true);
}

void fadeCover(Node& cover, bool in, int milliseconds)
{
    restart(cover);
    // Only fading in has this shortcut; fading out runs as an action at any length and leaves the
    // cover visible with opacity 0.
    if (in && milliseconds <= kInstantFadeMilliseconds)
        cover.setOpacity(Node::kOpaque);
    else
        cover.runAction(fade(milliseconds, in ? Node::kOpaque : 0));
}

void showCover(Node& cover)
{
    cover.setOpacity(Node::kOpaque);
    cover.setVisible(true);
}

void hideCover(Node& cover)
{
    // A fade left running could raise the opacity again.
    cover.stopAllActions();
    cover.setOpacity(0);
    cover.setVisible(false);
}

void slideCurtain(Node& curtain, int rise)
{
    curtain.setVisible(true);
    // The move is relative, so an equal and opposite one brings the curtain back.
    curtain.runAction(actions::moveBy(kCurtainSeconds, {0, rise}));
}

} // namespace

void ZGame::addScreenCurtain()
{
    getRootNode(RootLayer::ScreenEffects)->addChild(effectLayer);
    for (Node* cover : {blackLayer, whiteLayer, curtainTop, curtainBottom})
        getRootNode(RootLayer::Forms)->addChild(cover, kCoverZ);
    curtainTop->setPositionY(kScreenHeight);
    curtainBottom->setPositionY(-kScreenHeight);
}

void ZGame::screenInBlack(bool in, int milliseconds)
{
    fadeCover(*blackLayer, in, milliseconds);
}

void ZGame::screenInWhite(bool in, int milliseconds)
{
    fadeCover(*whiteLayer, in, milliseconds);
}

void ZGame::fadeInAndOutBlack(int inMilliseconds, int outMilliseconds)
{
    restart(*blackLayer);
    // In sequence, so that the fade out waits for the fade in to end.
    blackLayer->runAction(actions::sequence({fade(inMilliseconds, Node::kOpaque), fade(outMilliseconds, 0)}));
}

void ZGame::intoBlackScreen()
{
    showCover(*blackLayer);
}

void ZGame::intoWhiteScreen()
{
    showCover(*whiteLayer);
}

void ZGame::outBlackScreen()
{
    hideCover(*blackLayer);
}

void ZGame::outWhiteScreen()
{
    hideCover(*whiteLayer);
}

void ZGame::DownwardScreenCurtain(int height)
{
    slideCurtain(*curtainTop, -height);
    slideCurtain(*curtainBottom, height);
}

void ZGame::UpwardScreenCurtain(int height)
{
    // A height of 100 moves the top curtain up and the bottom one down by 100, undoing a finished
    // downward slide of 100.
    DownwardScreenCurtain(-height);
}

} // namespace game
