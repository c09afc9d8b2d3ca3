#pragma once

#include "core/tables/Prize.h"
#include "screens/dungeons/DungeonForm.h"

namespace game {

/// A dialog that rolls through rewards which it has already granted, one "PNL_REWARD_STENCIL" each.
class RewardListForm : public DungeonForm {
protected:
    explicit RewardListForm(FormId id) : DungeonForm(id, LayerClass::Dialog) {}

    void takeList(Layout layout, std::string_view list);
    /// Makes `count` rows anew, and hands each to `fill` with its index.
    void listRows(int count, const std::function<void(ui::Widget&, int)>& fill);
    void addItemCells(ui::Widget& row, const RewardList& items);
    /// Input stays blocked until the list has rolled to its end.
    void playOpening();
    void clearList();

private:
    void rollThroughList();

    Layout m_layout{};
    ui::ScrollView* m_list = nullptr;
};

} // namespace game
