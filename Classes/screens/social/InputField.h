#pragma once

#include "core/text/CursorTextField.h"
#include "core/text/FontManager.h"
#include "forms/frmBase.h"

namespace game {

/// Adds a text field to the form, centred on a widget of its layout.
inline CursorTextField* addInputField(frmBase& form, const ui::Widget& place, std::string_view placeholder,
                                      float fontSize, Size size)
{
    constexpr int kAboveLayout = 100;
    CursorTextField* field = CursorTextField::textFieldWithPlaceHolder(placeholder, kGameFont, fontSize, size);
    field->setAnchor({0.5f, 0.5f});
    field->setPosition(place.worldPosition());
    form.addChild(field, kAboveLayout);
    return field;
}

} // namespace game
