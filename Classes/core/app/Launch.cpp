#include "core/app/Launch.h"

#include "platform/scene/Application.h"
#include "platform/scene/Director.h"

namespace game {
namespace {

// PENDING: the application delegate, which boots the game. This one shows an empty scene.
class EmptyApplication : public platform::Application {
public:
    bool onLaunch() override
    {
        platform::Director::shared().runScene(platform::Scene::create());
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

} // namespace

std::unique_ptr<platform::Application> createApplication(const Settings&)
{
    return std::make_unique<EmptyApplication>();
}

} // namespace game
