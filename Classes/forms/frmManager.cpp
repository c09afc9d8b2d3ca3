#include "forms/frmManager.h"

#include "core/SharedInstance.h"
#include "core/world/ZGame.h"
#include "forms/FormTable.h"

namespace game {
namespace {

constexpr EnumArray<LayerClass, int, 3> kZOrders{100, 300, 500};

bool isPreloaded(FormId id)
{
    return isOneOf(id, FormId::Hud, FormId::HeroMenu);
}

/// None before the scene is built and after it is gone.
Node* formsRoot()
{
    return ZGame::exists() && world().gameManager ? world().getRootNode(RootLayer::Forms) : nullptr;
}

} // namespace

frmManager& frmManager::sharedfrmManager()
{
    return SharedInstance<frmManager>::get();
}

void frmManager::purgefrmManager()
{
    SharedInstance<frmManager>::purge();
}

int frmManager::zOrderOf(LayerClass layerClass)
{
    return kZOrders[layerClass];
}

void frmManager::LoadForm(FormId id)
{
    if (frmBase* form = isPreloaded(id) ? createForm(id) : nullptr) {
        form->setFormId(id);
        m_loadedForms.emplace_back(form);
    }
}

void frmManager::UNLoadForm(FormId id)
{
    // They die only once the list is in order again, since a destructor may come back here.
    const auto held = m_loadedForms;
    std::erase_if(m_loadedForms, [id](const frmBase* form) { return form->formId() == id; });
}

frmBase* frmManager::loadedForm(FormId id) const
{
    for (frmBase* form : m_loadedForms | std::views::reverse) {
        if (form->formId() == id)
            return form;
    }
    return nullptr;
}

frmBase* frmManager::ShowDialog(FormId id, const FormArgument& argument)
{
    frmBase* form = isPreloaded(id) ? loadedForm(id) : createForm(id);
    if (!form)
        return nullptr;
    // A preloaded form may be showing already.
    CloseDialog(form);
    form->setFormId(id);
    form->initForm(argument);
    // A new form that has nothing to show says so by hiding itself.
    if (!isPreloaded(id) && !form->isVisible())
        return nullptr;
    if (Node* root = formsRoot())
        root->addChild(form, zOrderOf(form->layerClass()), toInt(id));
    return form;
}

frmBase* frmManager::shownForm(FormId id) const
{
    const Node* root = formsRoot();
    return root ? dynamic_cast<frmBase*>(root->childByTag(toInt(id))) : nullptr;
}

void frmManager::CloseDialog(FormId id)
{
    CloseDialog(shownForm(id));
}

void frmManager::CloseDialog(frmBase* form)
{
    if (Node* root = formsRoot(); root && form)
        root->removeChild(form);
}

void frmManager::closeAllBut(FormId kept)
{
    Node* root = formsRoot();
    if (!root)
        return;
    const auto others = [&] {
        std::vector<RefPtr<frmBase>> forms;
        for (const RefPtr<Node>& child : root->children()) {
            auto* form = dynamic_cast<frmBase*>(child.get());
            if (form && form->formId() != kept)
                forms.emplace_back(form);
        }
        return forms;
    };
    // A form may open another as it closes, but no chain of them is long.
    constexpr int kRounds = 4;
    std::vector<RefPtr<frmBase>> open = others();
    for (int round = 0; round < kRounds && !open.empty(); ++round, open = others()) {
        for (const RefPtr<frmBase>& form : open)
            CloseDialog(form.get());
    }
    if (!open.empty())
        logError("forms kept opening others as they closed");
}

} // namespace game
