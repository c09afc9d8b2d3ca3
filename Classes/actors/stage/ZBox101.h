#pragma once

#include "actors/ZObject.h"
#include "core/tables/Prize.h"

#include <optional>

namespace game {

/// The chest that a dying monster may leave. It stands until the hero steps on it, and then gives one item.
class ZBox101 : public ZObject {
public:
    /// Rolls the content, and comes in where the caster died.
    void initState() override;
    void checkAppearanceStyle() override;
    void action() override;

    int chestId = -1; ///< The drop group that the content is rolled from.

private:
    /// Each look has one state for each phase.
    enum class Phase { ComingIn, Standing, Opening, Leaving, Count };

    void enter(Phase phase);
    void doBox_In();
    void doBox_Stand();
    void doBox_Pick();
    void doBox_Out();
    bool isCollisionWithHero() const;
    void openIfTouched();
    void createDropGoods();
    void pickBox() const;
    void vanish();

    std::optional<Prize> m_content;
    int m_look = 0;
};

} // namespace game
