#pragma once

#include "core/Engine.h"
#include "core/text/GbkText.h"

#include <any>

namespace game {

/// What an opener hands to a form: nothing, a number, a text, a shared object or a plain record.
/// Asking for another kind than it holds gives an empty answer.
class FormArgument {
public:
    FormArgument() = default;
    FormArgument(int number) : m_value(number) {}
    FormArgument(GbkText text) : m_value(std::move(text)) {}

    template <class Enum>
    requires std::is_enum_v<Enum> FormArgument(Enum value) : m_value(static_cast<int>(value)) {}

    template <std::derived_from<Ref> T>
    FormArgument(T* object) : m_object(object)
    {
    }

    template <std::derived_from<Ref> T>
    FormArgument(const RefPtr<T>& object) : m_object(object.get())
    {
    }

    /// Holds a copy, which `record` gives back.
    template <class T>
    static FormArgument ofRecord(T record)
    {
        FormArgument argument;
        argument.m_value = std::move(record);
        return argument;
    }

    bool empty() const { return !m_object && !m_value.has_value(); }
    int number(int otherwise = 0) const { return record<int>() ? *record<int>() : otherwise; }
    GbkText text() const { return record<GbkText>() ? *record<GbkText>() : GbkText(); }

    template <class T>
    T* object() const
    {
        return dynamic_cast<T*>(m_object.get());
    }

    template <class T>
    const T* record() const
    {
        return std::any_cast<T>(&m_value);
    }

private:
    std::any m_value;
    RefPtr<Ref> m_object;
};

} // namespace game
