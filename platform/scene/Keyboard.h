#pragma once

#include <string>
#include <string_view>

namespace platform {

class TextField;

/// Holds the text that is being edited, and gives the attached field the whole of it after every change.
/// The director owns it.
class Keyboard {
public:
    /// While a field is attached the host sends typing here, and keys mean nothing else.
    bool isAttached() const { return m_field != nullptr; }
    TextField* field() const { return m_field; }

    /// Takes UTF-8 and drops control characters.
    void type(std::string_view text);
    void backspace();
    /// Ends the editing.
    void enter();

private:
    friend class TextField;

    void deliver();

    TextField* m_field = nullptr;
    std::string m_buffer;
};

} // namespace platform
