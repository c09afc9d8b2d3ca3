#pragma once

#include "core/Engine.h"
#include "platform/scene/TextField.h"

namespace game {

/// A line of text input. A tap on it opens the keyboard, and a tap elsewhere closes it. Texts are UTF-8.
class CursorTextField : public platform::TextField {
public:
    static CursorTextField* textFieldWithPlaceHolder(std::string_view placeholder, std::string_view font,
                                                     float fontSize, Size size);

    const std::string& getInputText() const { return input(); }
    void setInputText(std::string_view text);
    void openIME();
    void closeIME();
    bool isInTextField(const platform::Touch& touch) const;

    bool touchBegan(const platform::Touch& touch) override;
    void touchEnded(const platform::Touch& touch) override;

private:
    void initCursorSprite(float height);
    void moveCursorToEnd();
    void onEnter() override;
    void onExit() override;
    bool onTextFieldAttachWithIME() override;
    bool onTextFieldInsertText(std::string_view text) override;
    bool onTextFieldDeleteBackward() override;

    Node* m_cursor = nullptr;
    Point m_touchStart;
};

} // namespace game
