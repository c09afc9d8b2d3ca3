/*
 * Edits one buffer of UTF-8 text and, after typing or a backspace, sends the attached field a copy
 * of the whole; without a field, input is dropped.
 */
#include "platform/scene/Keyboard.h"

#include "platform/base/Utf8.h"
#include "platform/scene/TextField.h"

namespace platform {
namespace {

constexpr char32_t kDelete = 0x7F;

} // namespace

void Keyboard::type(std::string_view text)
{
    if (!m_field)
        return;
    for (const char32_t character : utf8::decode(text))
        if (character >= U' ' && character != kDelete && character != utf8::kReplacement)
            m_buffer += utf8::encode(character);
    deliver();
}

void Keyboard::backspace()
{
    // The reference keeps the field alive through its own callbacks, and `deliver` reads `m_field`
    // afresh in case they detached it.
    const RefPtr<TextField> field = m_field;
    if (!field)
        return;
    utf8::dropLast(m_buffer);
    field->receiveBackspace();
    deliver();
}

void Keyboard::enter()
{
    if (const RefPtr<TextField> field = m_field)
        field->detachKeyboard();
}

void Keyboard::deliver()
{
    if (const RefPtr<TextField> field = m_field)
        field->receiveEdit(std::string(m_buffer));
}

} // namespace platform
