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

/// Moves a panel's bottom edge up by `rise` points, or down when it is negative, and leaves its top edge and the
/// widgets in it where they are.
void raiseBottom(ui::Widget& panel, float rise)
{
    const float localTop = panel.localBounds().maxY();
    const Size size = panel.contentSize();
    panel.setContentSize({size.width, size.height - rise});
    panel.setPositionY(panel.position().y + (1 - panel.anchor().y) * rise);
    const float drop = panel.localBounds().maxY() - localTop;
    for (ui::Widget* child : panel.widgets())
        child->setPositionY(child->position().y + drop);
}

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
    fitToAnswers();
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

// The list keeps its height, and a short one would leave its well half empty: the well and the dialog end below the
// last answer instead, as far below it as the list begins below the well's top, and the dialog stays in the middle of
// the screen. The list hangs out below them, empty. Every choice dialog shares the layout's one tree, which keeps the
// last one's fit, so the fit starts from the well as it is.
void frmSelectDialog::fitToAnswers()
{
    ui::Widget& dialog = *find("DIALOG");
    ui::Widget& well = *m_list->parentWidget();
    const float listHeight = m_list->contentSize().height;
    const float listTop = m_list->position().y + (1 - m_list->anchor().y) * listHeight;
    const float margin = well.localBounds().maxY() - listTop;
    const auto rows = static_cast<float>(std::ssize(m_list->widgets()) * kRowHeight + 2 * kListMargin);
    const float rise = well.contentSize().height - (2 * margin + std::min(rows, listHeight));
    raiseBottom(well, rise);
    raiseBottom(dialog, rise);
    dialog.setPositionY(dialog.position().y - rise / 2);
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
