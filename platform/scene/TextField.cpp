/*
 * Keeps the typed input apart from the text that the label shows, and ties the field to the
 * director's one keyboard. Attaching copies the input into the keyboard's buffer; edits come back
 * through receiveEdit and receiveBackspace, where a hook may step in before setText stores them.
 * Leaving the scene and destruction both release the keyboard, so that it is not left with a field
 * that is gone.
 */
#include "platform/scene/TextField.h"

#include "platform/base/Utf8.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/GlyphCache.h"

#include <algorithm>

namespace platform {
namespace {

constexpr Color kPlaceholderColor{127, 127, 127};

Keyboard& keyboard()
{
    return Director::shared().keyboard();
}

} // namespace

TextField::~TextField()
{
    releaseKeyboard();
}

void TextField::setText(std::string_view text)
{
    m_input = text;
    // During an edit the buffer keeps what a hook trims, or no space could ever be typed.
    if (hasKeyboard() && !m_receiving)
        keyboard().m_buffer = m_input;
    Label::setText(m_input.empty() ? m_placeholder : m_input);
}

void TextField::setPlaceholder(std::string_view placeholder)
{
    m_placeholder = placeholder;
    if (m_input.empty())
        Label::setText(m_placeholder);
}

bool TextField::attachKeyboard()
{
    if (hasKeyboard())
        return true;
    if (onTextFieldAttachWithIME())
        return false;
    keyboard().enter();
    // If the keyboard is still attached after enter(), this field gives up and changes nothing in
    // it.
    if (keyboard().isAttached())
        return false;
    keyboard().m_field = this;
    keyboard().m_buffer = m_input;
    return true;
}

bool TextField::detachKeyboard()
{
    // A field without the keyboard answers true and does not ask the hook.
    if (hasKeyboard() && onTextFieldDetachWithIME())
        return false;
    releaseKeyboard();
    return true;
}

bool TextField::hasKeyboard() const
{
    return keyboard().field() == this;
}

void TextField::draw(DrawList& list, const Transform& toScreen)
{
    if (displayedOpacity() == 0)
        return;
    list.noteText(text(), boundsOf(localBounds(), toScreen));
    // Text 130 wide in a box 100 wide moves by -30, which brings its end into view. Wrapped text
    // 60 high in a box 40 high moves up by 20.
    const Transform toEnd{.tx = std::min(0.f, contentSize().width - textSize().width),
                          .ty = wrapWidth() > 0 ? std::max(0.f, textSize().height - contentSize().height) : 0};
    const bool overflows = toEnd.tx < 0 || toEnd.ty > 0;
    if (overflows)
        list.pushClip(boundsOf(localBounds(), toScreen));
    // The placeholder borrows the node's colour for this one draw; the field's own colour is put
    // back afterwards.
    const Color ownColor = color();
    if (m_input.empty())
        Node::setColor(kPlaceholderColor);
    drawText(list, m_input.empty() ? toScreen : toScreen * toEnd);
    Node::setColor(ownColor);
    if (overflows)
        list.popClip();
}

void TextField::onExit()
{
    releaseKeyboard();
}

float TextField::wrapWidth() const
{
    const float height = dimensions().height;
    // With a line height of 20, a box 39 high keeps the text on one line, however long; at 40 it
    // wraps.
    const bool holdsOneLine = height > 0 && height < 2 * GlyphCache::shared().lineHeight(font());
    return holdsOneLine ? 0 : dimensions().width;
}

void TextField::receiveEdit(std::string_view wholeText)
{
    m_receiving = true;
    if (!onTextFieldInsertText(wholeText))
        setText(wholeText);
    m_receiving = false;
}

void TextField::receiveBackspace()
{
    m_receiving = true;
    if (!onTextFieldDeleteBackward()) {
        std::string shorter = m_input;
        utf8::dropLast(shorter);
        setText(shorter);
    }
    m_receiving = false;
}

void TextField::releaseKeyboard()
{
    // A fresh Keyboard drops field and buffer together. The check protects an edit that belongs to
    // another field.
    if (hasKeyboard())
        keyboard() = Keyboard();
}

} // namespace platform
