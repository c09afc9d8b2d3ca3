/*
 * Connects the game to the host's application cycle. createApplication passes the settings to the
 * network before the app object exists, and onLaunch then builds the scene whose ticks do the
 * remaining loading. The background and foreground handlers stop and restart animation, director
 * and sound in pairs.
 */
#include "core/app/Launch.h"

#include "core/app/GameManager.h"
#include "core/graphics/XAction.h"
#include "core/input/RockerHandler.h"
#include "core/world/ZGame.h"
#include "online/NetManager.h"
#include "platform/base/Analytics.h"
#include "platform/base/Audio.h"
#include "platform/base/Chance.h"
#include "platform/base/Services.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"

namespace game {
namespace {

using platform::Audio;
using platform::Director;

class AppDelegate : public platform::Application {
public:
    ~AppDelegate() override
    {
        ZGame::destoryGame();
        XAction::purgeXAction();
        Audio::purge();
    }

    bool onLaunch() override
    {
        const platform::Services& services = platform::services();
        // The seed and the texture format come before the scene is built, so that whatever its
        // creation draws or loads falls under them.
        platform::chance::seed(services.clock->launchSeed());
        Director::shared().setDefaultTextureFormat(platform::TextureFormat::Rgba4444);
        platform::Scene* scene = GameManager::scene();
        services.analytics->setAccount(services.analytics->deviceId());
        Director::shared().runScene(scene);
        return true;
    }

    void onEnterBackground() override
    {
        // Has no counterpart in onEnterForeground: coming back does not restart the rocker.
        RockerHandler::sharedRockerHandler().endRocker();
        Director::shared().stopAnimation();
        Director::shared().pause();
        Audio::shared().pauseMusic();
        Audio::shared().pauseAllEffects();
        logDebug("onEnterBackground");
    }

    void onEnterForeground() override
    {
        Director::shared().startAnimation();
        Director::shared().resume();
        Audio::shared().resumeMusic();
        Audio::shared().resumeAllEffects();
        logDebug("onEnterForeground");
    }
};

} // namespace

std::unique_ptr<platform::Application> createApplication(const Settings& settings)
{
    net().configure(settings);
    return std::make_unique<AppDelegate>();
}

} // namespace game
