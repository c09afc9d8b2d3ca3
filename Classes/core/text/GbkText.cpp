/*
 * Wraps GBK bytes without checking them, and leaves conversion to and from UTF-8 to `Character`.
 */
#include "core/text/GbkText.h"

#include "core/text/Character.h"

namespace game {

GbkText GbkText::fromBytes(std::string bytes)
{
    GbkText text;
    text.m_bytes = std::move(bytes);
    return text;
}

GbkText GbkText::fromUtf8(std::string_view text)
{
    return Character::UTF8ToGB2312(text);
}

std::string GbkText::utf8() const
{
    return Character::GB2312ToUTF8(*this);
}

} // namespace game
