#pragma once

#include "platform/ui/Label.h"

namespace platform::ui {

/// Touchable from the start. It shows its pressed picture under a finger, and its disabled one while not bright.
class Button : public Widget {
public:
    Button();

    void setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled = {}) override;
    /// Whether the button and its children move down while it is pressed.
    void setSinks(bool sinks) { m_sinks = sinks; }

    std::string_view text() const override { return m_title->text(); }
    void setText(std::string_view text) override;
    /// Its position counts from the middle of the button.
    Label& title() { return *m_title; }

    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    RefPtr<Widget> copyKind() const override;
    Size naturalSize() const override;
    void drawTree(DrawList& list, const Transform& toScreen) override;

private:
    Picture m_pressedPicture;
    Picture m_disabledPicture;
    RefPtr<Label> m_title = makeRef<Label>();
    bool m_sinks = true;
};

} // namespace platform::ui
