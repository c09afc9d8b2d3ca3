/*
 * Builds one scene from a plain background, a touch layer, a group of widgets and a text field,
 * and turns input into log lines or a stored offset. `onLaunch` puts the parts together and hands
 * the scene to the director, while `addButton` gives a button a handler that logs its name and the
 * phase of the touch. The stick, the group and the field are public members, so a caller can read
 * or steer them directly while the scene shows them.
 */
#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"
#include "platform/scene/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchGroup.h"

namespace support {

/// A small application with what the hosts steer: a joystick, buttons and a text field. It logs what happens to them.
class Controls : public platform::Application {
public:
    static constexpr platform::Color kBackground{40, 80, 160};

    /// Takes the left half of the screen.
    struct Stick : platform::Layer {
        bool touchBegan(const platform::Touch& touch) override
        {
            center = touch.location;
            return center.x < 400;
        }
        // Measured from where the touch began, not from the last move: a start at (100, 100) and a
        // move to (130, 90) give (30, -10).
        void touchMoved(const platform::Touch& touch) override { offset = touch.location - center; }
        void touchEnded(const platform::Touch&) override { offset = {}; }

        platform::Point center;
        platform::Point offset;
    };

    struct Field : platform::TextField {
        bool onTextFieldInsertText(std::string_view text) override
        {
            platform::logInfo("typed <{}>", text);
            return false;
        }
    };

    bool onLaunch() override
    {
        using namespace platform;
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(kBackground));
        stick->setTouchMode(TouchMode::Swallowing);
        stick->setTouchEnabled(true);
        scene->addChild(stick);
        scene->addChild(hud);
        scene->addChild(field);
        field->setFont({"fontlib/thght.ttf", 20});
        field->setPosition(400, 240);

        addButton("Button_ATK", {700, 60});
        addButton("BTN_PAUSE", {700, 420});
        // The phase is tested first, so a press or a drag never asks for the keyboard; "editing"
        // is logged only when `attachKeyboard` reports success.
        addButton("BTN_NAME", {500, 420})->onTouch([this](ui::Widget&, ui::TouchPhase phase) {
            if (phase == ui::TouchPhase::Ended && field->attachKeyboard())
                logInfo("editing");
        });
        Director::shared().runScene(scene);
        logInfo("launched");
        return true;
    }
    void onEnterBackground() override { platform::logInfo("background"); }
    void onEnterForeground() override { platform::logInfo("foreground"); }

    platform::ui::Widget* addButton(const std::string& name, platform::Point place)
    {
        using namespace platform;
        auto* button = makeParked<ui::Button>();
        button->setName(name);
        button->setContentSize({60, 60});
        button->setPosition(place);
        button->setFill({255, 0, 0});
        // The phase's number picks the word, so the array must keep the order of `TouchPhase` and
        // cover its values.
        button->onTouch([](ui::Widget& widget, ui::TouchPhase phase) {
            constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
            logInfo("{} {}", widget.name(), kPhases[static_cast<std::size_t>(phase)]);
        });
        hud->addWidget(button);
        return button;
    }

    // Created with the object, so `addButton` can rely on `hud` before `onLaunch` runs.
    platform::RefPtr<Stick> stick = platform::makeRef<Stick>();
    platform::RefPtr<platform::ui::TouchGroup> hud = platform::makeRef<platform::ui::TouchGroup>();
    platform::RefPtr<Field> field = platform::makeRef<Field>();
};

} // namespace support
