#pragma once

#include "core/Engine.h"
#include "core/text/GbkText.h"

namespace game {

enum class DropKind;

/// One pick-up notice: it slides in, holds, rises for each newer one and fades. The HUD builds its widget.
class DropGoods : public Ref {
public:
    static DropGoods* create() { return makeParked<DropGoods>(); }
    DropGoods();
    ~DropGoods() override;

    void setWTNode(ui::Widget* node);
    /// Makes room for a newer notice below.
    void setMove(bool moving);
    void setFade(bool fading);
    void logic();

    DropKind kind{};
    GbkText name;
    Color color;
    int amount = 0;
    int icon = 0;
    bool animatedIcon = false; ///< `icon` numbers an armature.
    int x = 0;
    int y = 0;
    bool done = false;
    RefPtr<ui::Widget> widget;

private:
    void rise();
    void fade();

    int m_slideTicks = 0;
    int m_holdTicks = 0;
    int m_moveTicks = 0;
    int m_fadeTicks = 0;
    int m_pushes = 0;
    bool m_moving = false;
    bool m_fading = false;
};

} // namespace game
