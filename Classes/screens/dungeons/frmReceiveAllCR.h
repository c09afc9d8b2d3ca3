#pragma once

#include "screens/dungeons/DungeonForm.h"

namespace game {

/// Gives the hero every ready chapter box as it opens, and lists them. Reports `Yes` when the player confirms.
class frmReceiveAllCR : public DungeonForm {
public:
    frmReceiveAllCR() : DungeonForm(FormId::ReceiveAll, LayerClass::Dialog) {}

    void initForm(const FormArgument&) override;

private:
    bool init() override;
    void listBoxes(std::span<DuplicateReward* const> boxes);
    ui::Widget* makeRow(const DuplicateReward& box, int index);
    void rollThroughList();
    void BTN_YES_Click();

    ui::ScrollView* m_list = nullptr;
};

} // namespace game
