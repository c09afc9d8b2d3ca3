#include "forms/dialogs/frmSelectDialog.h"

#include "core/script/SelectedDialogSystem.h"
#include "core/world/ZGame.h"
#include "platform/ui/Bars.h"
#include "platform/ui/ScrollView.h"

namespace game {
namespace {

// In points.
constexpr int kRowHeight = 40;
constexpr int kListMargin = 5;

} // namespace

bool frmSelectDialog::init()
{
    takeLayout(Layout::Choice);
    m_slider = find<ui::Slider>("SLD_ChoiceItems");
    m_list = find<ui::ScrollView>("SV_CHOICE");
    coupleSlider(*m_slider, *m_list);
    return true;
}

void frmSelectDialog::initForm(const FormArgument&)
{
    m_list->removeAllWidgets();
    m_choice = SelectedDialogSystem::sharedSelectedDialogSystem().getSelectedDialog(world().choiceIndex);
    if (!m_choice || m_choice->options.empty()) {
        // With nothing to tap, the first update closes the form.
        logError("Choice dialog {} has no answers", world().choiceIndex);
        return scheduleUpdate();
    }
    initChoice();
    updateChoice();
}

void frmSelectDialog::initChoice()
{
    // Measured against the view, since an earlier, longer list has left the container large.
    const Size view = m_list->contentSize();
    const int count = static_cast<int>(m_choice->options.size());
    const auto needed = static_cast<float>(count * kRowHeight + 2 * kListMargin);
    const float height = std::max(needed, view.height);
    m_list->setInnerSize({view.width, height});
    m_slider->setEnabled(needed > view.height);
    initScrollView(*m_list);
    initSlider(*m_slider);

    for (int i = 0; i < count; ++i) {
        ui::Widget* row = copyLayout(Layout::ChoiceRow);
        row->find("BTN_Choice")->setTag(i);
        row->setPosition(0, height - kListMargin - (i + 1) * kRowHeight);
        m_list->addWidget(row);
    }
}

void frmSelectDialog::updateChoice()
{
    setText(find("LBL_CHOICE_TITLE"), m_choice->question);
    for (ui::Widget* row : m_list->widgets()) {
        ui::Widget* button = onClick(row->find("BTN_Choice"), &frmSelectDialog::BtnChoiceItems_Click);
        setText(button->find("LBL_Choice"), m_choice->options[button->tag()]);
    }
}

void frmSelectDialog::BtnChoiceItems_Click(ui::Widget& button)
{
    m_choice->answer = button.tag();
    dismissToPreviousState();
}

} // namespace game
