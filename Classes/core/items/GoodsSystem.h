#pragma once

#include "core/items/GoodsBase.h"

namespace game {

/// One template for each goods class. Every stack in play is a copy of one.
class GoodsSystem {
public:
    static GoodsSystem& sharedGoodsSystem();
    static void purgeGoodsSystem();

    /// From the world's game data.
    void loadGoodsSystem();
    void addAGoodsStencil(int row);
    /// A blank object of that class; a plain `GoodsBase` for any other number.
    static GoodsBase* produceGoods(int type);

    /// An empty stack. Null, and logged, for an unknown class.
    GoodsBase* createAGoods(int classId) const;
    /// The shared template. Null, and logged, for an unknown class.
    GoodsBase* getAGoodsStencil(int classId) const;
    const std::vector<RefPtr<GoodsBase>>& stencils() const { return m_stencils; }

private:
    std::vector<RefPtr<GoodsBase>> m_stencils;
};

} // namespace game
