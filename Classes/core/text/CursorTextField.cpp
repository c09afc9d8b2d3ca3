/*
 * A text field that opens the keyboard when tapped, closes it on a tap elsewhere, and keeps a
 * blinking cursor at the end of the input. It listens for touches only while it is on stage.
 * `touchBegan` notes where a touch started and `touchEnded` decides from that whether it was a
 * tap. The text callbacks then set the text and move the cursor after it.
 */
#include "core/text/CursorTextField.h"

#include "core/ZTools.h"
#include "platform/scene/Action.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"

namespace game {
namespace {

constexpr float kCursorWidth = 4;
constexpr float kBlinkSeconds = 0.25f;
constexpr Color kCursorColor{255, 255, 255};

} // namespace

CursorTextField* CursorTextField::textFieldWithPlaceHolder(std::string_view placeholder, std::string_view font,
                                                           float fontSize, Size size)
{
    auto* field = makeParked<CursorTextField>();
    field->setFont({std::string(font), fontSize});
    field->setAlignment(platform::HAlign::Left, platform::VAlign::Center);
    field->setDimensions(size);
    field->setPlaceholder(placeholder);
    // This comes last because the cursor is centred by the height of the field. It must still
    // happen before the field is used, as the other methods use the cursor without a check.
    field->initCursorSprite(fontSize);
    return field;
}

void CursorTextField::initCursorSprite(float height)
{
    using namespace platform::actions;
    m_cursor = LayerColor::create(kCursorColor);
    m_cursor->setContentSize({kCursorWidth, height});
    // In a field 40 high, a cursor of height 20 starts at 10, which leaves equal room above and
    // below.
    m_cursor->setPosition(0, (contentSize().height - height) / 2);
    m_cursor->setVisible(false);
    addChild(m_cursor);
    m_cursor->runAction(repeatForever(sequence({fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds)})));
}

void CursorTextField::moveCursorToEnd()
{
    // Without input the cursor goes to the left edge, whatever size the text reports.
    m_cursor->setPositionX(input().empty() ? 0 : textSize().width);
}

void CursorTextField::setInputText(std::string_view text)
{
    setText(text);
    m_cursor->setPositionX(0);
}

void CursorTextField::onEnter()
{
    TextField::onEnter();
    // Ahead of the widgets, which swallow the touches on the dialog around the field.
    platform::Director::shared().touches().add(*this, platform::TouchMode::Targeted, platform::kTextFieldTouchPriority);
}

void CursorTextField::onExit()
{
    // The touch list was given this very object, so it has to be taken off before the field leaves
    // the scene.
    platform::Director::shared().touches().remove(*this);
    TextField::onExit();
}

// Touches outside the field are accepted too, since `touchEnded` needs them to close the keyboard.
bool CursorTextField::touchBegan(const platform::Touch& touch)
{
    m_touchStart = touch.location;
    return true;
}

void CursorTextField::touchEnded(const platform::Touch& touch)
{
    const Point moved = touch.location - m_touchStart;
    // A move of one unit or more along either axis is a drag and leaves the keyboard as it is.
    // From (100, 50), ending at (100.5, 50) is still a tap, while (101, 50) is not.
    if (std::abs(moved.x) >= 1 || std::abs(moved.y) >= 1)
        m_touchStart = {-1, -1};
    else if (isInTextField(touch))
        openIME();
    else
        closeIME();
}

bool CursorTextField::isInTextField(const platform::Touch& touch) const
{
    return localBounds().contains(toLocal(touch.location));
}

void CursorTextField::openIME()
{
    m_cursor->setVisible(false);
    attachKeyboard();
}

void CursorTextField::closeIME()
{
    m_cursor->setVisible(false);
    detachKeyboard();
}

bool CursorTextField::onTextFieldAttachWithIME()
{
    moveCursorToEnd();
    return false;
}

bool CursorTextField::onTextFieldInsertText(std::string_view text)
{
    std::string trimmed(text);
    // The given text replaces the whole input and is not appended to it.
    setText(ZTools::Trim(trimmed));
    moveCursorToEnd();
    return true;
}

bool CursorTextField::onTextFieldDeleteBackward()
{
    logDebug("onTextFieldDeleteBackward");
    return true;
}

} // namespace game
