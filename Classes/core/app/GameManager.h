#pragma once

#include "core/Engine.h"
#include "platform/scene/Layer.h"

namespace game {

/// The one layer of the one scene. It boots the game, runs the tick and hands touches to the game-state layers.
class GameManager : public Layer {
public:
    static platform::Scene* scene();
    static GameManager* create();
    ~GameManager() override;

    /// The tick.
    void paint(float seconds);

    bool touchBegan(const platform::Touch& touch) override;
    void touchEnded(const platform::Touch& touch) override;

private:
    void init();
    void addRootLayers();
    Label* addCaption(std::string_view text, float fontSize, Point position, int tag);
    void loadGloableResources();
    void finishBoot();
    void calculateGameTime();

    static constexpr int kTicksPerCountLine = kTicksPerMinute;

    bool m_booting = true;
    int m_bootCounter = 0;
    /// Since the boot.
    int m_tickCount = 0;
    RefPtr<Label> m_loadingLabel;
};

} // namespace game
