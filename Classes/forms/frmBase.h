#pragma once

#include "core/ids/FormId.h"
#include "core/ids/Layout.h"
#include "forms/FormArgument.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Layer.h"
#include "platform/ui/TouchGroup.h"

#include <functional>
#include <set>

namespace platform::ui {
class Slider;
}

namespace game {

class GoodsBase;
class Weapon;

/// Decides which forms lie above which.
enum class LayerClass { FullScreen, Dialog, Prompt };

/// The base of every screen and dialog; see docs/forms.md.
class frmBase : public Layer {
public:
    using Listener = std::function<void(FormResult)>;

    /// For the form manager. None when `init` fails.
    template <std::derived_from<frmBase> Form>
    static frmBase* create()
    {
        frmBase* form = makeParked<Form>();
        return form->init() ? form : nullptr;
    }

    ~frmBase() override;

    /// Fills the widgets and starts the opening animation, before the form is in the scene. The layout is as its last
    /// user left it.
    virtual void initForm(const FormArgument&) {}
    virtual void updateSliderByScrollView(ui::ScrollView& view, ui::Slider& slider);
    virtual void updateScrollViewBySlider(ui::Slider& slider, ui::ScrollView& view);
    /// Stops what `playAnimation` started. Leaving the scene calls it.
    virtual void stopAllAnimation();
    /// For a form that another one embeds as a tab. To take a form off the screen, use `dismiss`.
    virtual void close() {}

    FormId formId() const { return m_formId; }
    void setFormId(FormId id) { m_formId = id; }
    LayerClass layerClass() const { return m_layerClass; }
    const platform::Lifetime& lifetime() const { return m_lifetime; }
    void setTouchEnabledForm(bool enabled);

    /// Never none: a missing widget is an error in the log and yields a stand-in.
    template <std::derived_from<ui::Widget> T = ui::Widget>
    T* find(std::string_view name) const
    {
        return (m_mainGroup->tryFind(name) || !m_topGroup->tryFind(name) ? m_mainGroup : m_topGroup)->find<T>(name);
    }

    // ---- The result

    /// Replaces the former listener.
    void addListenerCallBack(Listener listener) { m_listener = std::move(listener); }

    /// A form that dies first is not called; any other shared object is kept alive until the answer.
    template <class Target, class Class>
    void addListenerCallBack(Target* target, void (Class::*callback)(FormResult))
    {
        if (!target || !callback)
            m_listener = nullptr;
        else if constexpr (std::derived_from<Target, frmBase>)
            m_listener = target->lifetime().guard(std::bind_front(callback, target));
        else if constexpr (std::derived_from<Target, Ref>)
            m_listener = [kept = RefPtr<Target>(target), callback](FormResult result) { (*kept.*callback)(result); };
        else
            m_listener = std::bind_front(callback, target);
    }

    /// Calls the listener, at most once.
    void onCallBack(FormResult result);

    // ---- Closing. The form lives on until the frame ends.

    void dismiss();
    /// For a form that has a game state of its own.
    void dismissToPreviousState();
    void ExitFormCheckPause();

    // ---- Lists and item cells

    static void initSlider(ui::Slider& slider);
    static void initScrollView(ui::ScrollView& view);
    static void checkSLDPercent(ui::Slider& slider);
    static void displayGoodsBase(const GoodsBase& goods, ui::Widget& cell);
    /// Without a weapon the cell shows an empty slot.
    static void displayEquipMent(const Weapon* weapon, ui::Widget& cell);
    static void addDynamicEquipICON(int number, ui::Widget& widget);
    static void initDynamicIPHone6s(ui::Widget& root);
    static void addDynamicIPHone6s(ui::Widget& widget);
    /// Lets a fade reach these nodes and all under them.
    static void OpenFormOpacity(const std::vector<RefPtr<Node>>& nodes);

    // ---- The weapon-detail pop-up

    /// `origin` is the place on the screen from which it opens.
    void EnterEquipDisplayWithAction(Weapon* weapon, Point origin, float scale);
    void DismissWeaponDisplayAttribe();
    virtual void EquipDisplayAttribeFinished(FormResult result);

protected:
    static constexpr std::string_view kOpening = "Animation0";
    static constexpr std::string_view kClosing = "Animation1";

    frmBase(FormId id, LayerClass layerClass);

    /// Takes the layouts, finds the widgets and binds the handlers.
    virtual bool init() { return true; }
    /// Overrides must call it.
    void onExit() override;

    /// Calls `update` every tick until the form leaves the scene.
    void scheduleUpdate();
    virtual void update(float) {}

    // ---- Layouts and widgets

    /// Adds the shared layout above those taken before, and gives its root.
    ui::Widget* takeLayout(Layout layout) { return takeLayout(layout, *m_mainGroup); }
    ui::Widget* takeLayout(Layout layout, ui::Widget& holder);
    /// A new row or cell.
    static ui::Widget* copyLayout(Layout layout);
    ui::TouchGroup& mainGroup() const { return *m_mainGroup; }
    ui::TouchGroup& topGroup() const { return *m_topGroup; }

    static void setText(ui::Widget* widget, const GbkText& text) { widget->setText(text.utf8()); }

    /// Adds an armature or particles to a shared widget for as long as this form lives.
    void decorate(ui::Widget& widget, Node* node, int zOrder = 0);
    /// A new armature that plays this movement.
    static Armature* playArmature(std::string_view name, int movement);
    /// Makes each follow the other.
    void coupleSlider(ui::Slider& slider, ui::ScrollView& view);

    /// Binds a member function or a lambda and gives the widget. One that takes nothing, or the widget, hears taps;
    /// one that takes the widget and a `ui::TouchPhase` hears every phase.
    template <class Handler>
    ui::Widget* onClick(ui::Widget* widget, Handler handler)
    {
        widget->onTouch(m_lifetime.guard([call = bound(handler)](ui::Widget& touched, ui::TouchPhase phase) {
            using Call = decltype(call);
            if constexpr (std::invocable<Call, ui::Widget&, ui::TouchPhase>)
                call(touched, phase);
            else if (phase != ui::TouchPhase::Ended)
                return;
            else if constexpr (std::invocable<Call, ui::Widget&>)
                call(touched);
            else
                call();
        }));
        return widget;
    }

    template <class Handler>
    ui::Widget* onClick(std::string_view name, Handler handler)
    {
        return onClick(find(name), std::move(handler));
    }

    // ---- Animations of the layouts

    void playAnimation(Layout layout, std::string_view name) { startAnimation(layout, name, nullptr); }

    /// `onEnd`, a member function or a lambda, is not called once the form has left the scene.
    template <class Handler>
    void playAnimation(Layout layout, std::string_view name, Handler onEnd)
    {
        startAnimation(layout, name, bound(std::move(onEnd)));
    }

    static void stopAnimation(Layout layout, std::string_view name);

    // ---- Talking to the player

    /// The refusal sound and a red prompt line.
    static void refuse(const GbkText& reason);
    /// Opens the message box.
    static frmBase* tell(const GbkText& message);

    /// Opens the yes/no box; `onAnswer`, a member function or a lambda, takes a `FormResult`.
    template <class Handler>
    void ask(const GbkText& question, Handler onAnswer)
    {
        openQuestion(question, m_lifetime.guard(bound(std::move(onAnswer))));
    }

    /// For a form that reports more than once.
    const Listener& listener() const { return m_listener; }

private:
    template <class Form, class Result, class... Args>
    auto bound(Result (Form::*member)(Args...))
    {
        return [form = static_cast<Form*>(this), member](Args... args) { (form->*member)(args...); };
    }

    template <class Callable>
    Callable bound(Callable callable)
    {
        return callable;
    }

    void startAnimation(Layout layout, std::string_view name, std::function<void()> onEnd);
    static void openQuestion(const GbkText& question, Listener onAnswer);

    RefPtr<ui::TouchGroup> m_mainGroup;
    RefPtr<ui::TouchGroup> m_topGroup;
    FormId m_formId;
    LayerClass m_layerClass;
    Listener m_listener;
    RefPtr<frmBase> m_weaponDetail;
    std::set<std::pair<Layout, std::string>> m_startedAnimations;
    std::vector<RefPtr<Node>> m_decorations;
    platform::Lifetime m_lifetime;
};

} // namespace game
