#include "desktop/Input.h"

#include "platform/backend/Window.h"
#include "platform/scene/Director.h"
#include "platform/ui/Inspect.h"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

using namespace platform;

constexpr int kMouseTouch = 0;
constexpr int kStickTouch = 1;
constexpr int kFirstButtonTouch = 2;

// The joystick's resting place, which is also where the tutorial lets a thumb through.
constexpr Point kStickCenter{130, 100};
constexpr float kStickReachPoints = 50;

struct DirectionKey {
    std::string_view key;
    Point direction;
};

constexpr DirectionKey kDirectionKeys[] = {{"W", {0, 1}},  {"A", {-1, 0}},    {"S", {0, -1}},    {"D", {1, 0}},
                                           {"Up", {0, 1}}, {"Left", {-1, 0}}, {"Down", {0, -1}}, {"Right", {1, 0}}};

struct ButtonKey {
    std::string_view key;
    std::string_view widgetName;
    /// Carry on what the first one began, once that is out of reach: the first of them within reach is pressed.
    std::array<std::string_view, 2> laterWidgetNames{};
};

constexpr ButtonKey kButtonKeys[] = {
    {"J", "Button_ATK"},
    {"Space", "Button_ATK"},
    {"K", "Button_Skill1"},
    {"L", "Button_Skill2"},
    {"U", "Button_Skill3"},
    {"I", "Button_Skill4"},
    {"O", "Button_Skill5"},
    {"P", "Button_Skill6"},
    {"1", "BTN_ADD_HP"},
    {"2", "BTN_ADD_MP"},
    {"3", "BTN_ADD_DISTORTION"},
    {"4", "BTN_ADD_AB"},
    {"F", "BTN_BAOQI"},
    {"E", "BTN_NPC_TALK", {"BTN_DIALOG_CONTINUE", "BTN_BG"}},
    {"Escape", "BTN_PAUSE", {"BTN_BACKGROUND"}},
};

template <class Binding, std::size_t Count>
const Binding* findKey(const Binding (&bindings)[Count], std::string_view key)
{
    const Binding* found = std::ranges::find(bindings, key, &Binding::key);
    return found == std::end(bindings) ? nullptr : found;
}

TouchDispatcher& touches()
{
    return Director::shared().touches();
}

Keyboard& keyboard()
{
    return Director::shared().keyboard();
}

/// None when a dialog covers the button: a key must not press whatever lies over it.
const ui::Widget* reachableButton(std::string_view name)
{
    Node& scene = *Director::shared().scene();
    const ui::Widget* button = name.empty() ? nullptr : ui::topmostDrawnWidget(scene, name);
    return button && ui::widgetTouchedAt(scene, button->worldCenter()) == button ? button : nullptr;
}

void editText(std::string_view key)
{
    if (key == "Backspace")
        keyboard().backspace();
    else if (key == "Return" || key == "Keypad Enter" || key == "Escape")
        keyboard().enter();
}

} // namespace

void Input::handle(const WindowEvent& event)
{
    using Kind = WindowEvent::Kind;
    switch (event.kind) {
    case Kind::MouseDown:
        return touches().touchDown(kMouseTouch, event.location);
    case Kind::MouseMove:
        return touches().touchMove(kMouseTouch, event.location);
    case Kind::MouseUp:
        return touches().touchUp(kMouseTouch, event.location);
    case Kind::KeyDown:
        return pressKey(event);
    case Kind::KeyUp:
        return releaseKey(event.text);
    case Kind::Text:
        return keyboard().type(event.text);
    case Kind::FocusLost:
    case Kind::Minimized:
        touches().cancelAll();
        return releaseAllKeys();
    case Kind::Restored:
    case Kind::Quit:
        return;
    }
}

void Input::update()
{
    if (keyboard().isAttached())
        releaseAllKeys();
    // The joystick lets go of a thumb that moves while the hero cannot, but a held key means "walk as soon as you can".
    if (m_stickIsDown) {
        touches().touchAgain(kStickTouch, kStickCenter, kDefaultTouchPriority);
        moveStick();
    }
}

void Input::pressKey(const WindowEvent& event)
{
    const std::string& key = event.text;
    if (keyboard().isAttached())
        return editText(key);
    if (event.isRepeat || !Director::shared().scene())
        return;

    m_heldKeys.push_back(key);
    if (const ButtonKey* button = findKey(kButtonKeys, key))
        pressButton(button->widgetName, button->laterWidgetNames,
                    kFirstButtonTouch + static_cast<int>(button - kButtonKeys));
    else if (findKey(kDirectionKeys, key))
        pressStick();
}

void Input::releaseKey(const std::string& key)
{
    if (std::erase(m_heldKeys, key) == 0)
        return;
    if (const ButtonKey* button = findKey(kButtonKeys, key))
        releaseButton(button->widgetName);
    else if (heldDirection() == Point())
        releaseStick();
    else if (findKey(kDirectionKeys, key))
        moveStick();
}

void Input::releaseAllKeys()
{
    while (!m_heldKeys.empty())
        releaseKey(std::string(m_heldKeys.back()));
}

void Input::pressButton(std::string_view widgetName, std::span<const std::string_view> laterWidgetNames, int touchId)
{
    const ui::Widget* button = reachableButton(widgetName);
    for (std::size_t i = 0; !button && i < laterWidgetNames.size(); ++i)
        button = reachableButton(laterWidgetNames[i]);
    if (!button || m_heldButtons.contains(widgetName))
        return;
    const Point place = button->worldCenter();
    m_heldButtons[widgetName] = {touchId, place};
    touches().touchDown(touchId, place);
}

void Input::releaseButton(std::string_view widgetName)
{
    const auto holdsIt = [&](const std::string& key) {
        const ButtonKey* button = findKey(kButtonKeys, key);
        return button && button->widgetName == widgetName;
    };
    if (std::ranges::any_of(m_heldKeys, holdsIt))
        return;
    if (const auto held = m_heldButtons.extract(widgetName))
        touches().touchUp(held.mapped().touchId, held.mapped().place);
}

void Input::pressStick()
{
    // Each key is a new touch, in case the last one went down before there was a joystick to take it.
    releaseStick();
    if (ui::widgetTouchedAt(*Director::shared().scene(), kStickCenter))
        return;
    m_stickIsDown = true;
    touches().touchDown(kStickTouch, kStickCenter);
    moveStick();
}

void Input::releaseStick()
{
    if (std::exchange(m_stickIsDown, false))
        touches().touchUp(kStickTouch, kStickCenter);
}

Point Input::heldDirection() const
{
    Point held;
    for (const std::string& key : m_heldKeys) {
        if (const DirectionKey* found = findKey(kDirectionKeys, key)) {
            const Point direction = found->direction;
            held = {direction.x != 0 ? direction.x : held.x, direction.y != 0 ? direction.y : held.y};
        }
    }
    return held;
}

void Input::moveStick()
{
    Point offset = heldDirection() * kStickReachPoints;
    // The hero walks only while the thumb is off the middle, so up or down alone leans one point to a side.
    if (offset.x == 0)
        offset.x = m_lastSide;
    m_lastSide = offset.x < 0 ? -1 : 1;
    touches().touchMove(kStickTouch, kStickCenter + offset);
}

} // namespace desktop
