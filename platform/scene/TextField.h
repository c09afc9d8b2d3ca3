#pragma once

#include "platform/scene/Label.h"
#include "platform/scene/Touch.h"

namespace platform {

/// A label that the keyboard edits. It takes no touches by itself: a subclass registers and decides when to attach.
/// In a box too small for the text it shows the end.
class TextField : public Label, public TouchHandler {
public:
    static TextField* create() { return makeParked<TextField>(); }
    ~TextField() override;

    /// What was typed, without the placeholder. `text()` is what shows.
    const std::string& input() const { return m_input; }
    /// Sets the input.
    void setText(std::string_view text) override;
    /// Shows in grey while the input is empty.
    void setPlaceholder(std::string_view placeholder);

    /// False when a hook refuses. Attaching detaches the field that had the keyboard.
    bool attachKeyboard();
    bool detachKeyboard();
    bool hasKeyboard() const;

    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    // The field is its own delegate: a hook that answers true keeps the field from doing the thing itself.
    virtual bool onTextFieldAttachWithIME() { return false; }
    virtual bool onTextFieldDetachWithIME() { return false; }
    /// Gets the whole edited text after every change, deletions included.
    virtual bool onTextFieldInsertText(std::string_view) { return false; }
    virtual bool onTextFieldDeleteBackward() { return false; }

    /// Gives up the keyboard. Overrides must call it.
    void onExit() override;
    float wrapWidth() const override;

private:
    friend class Keyboard;

    void receiveEdit(std::string_view wholeText);
    void receiveBackspace();
    void releaseKeyboard();

    std::string m_input;
    std::string m_placeholder;
    bool m_receiving = false;
};

} // namespace platform
