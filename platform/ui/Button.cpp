/*
 * Draws a button from up to three pictures and a title, choosing by its state at every draw. The
 * button visits the title itself, so draw has to place it at the middle and hand it the opacity.
 */
#include "platform/ui/Button.h"

namespace platform::ui {
namespace {

constexpr float kSinkPoints = 2;
constexpr Color kPressedShade{215, 215, 215};
constexpr Color kDimShade{150, 150, 160};

} // namespace

Button::Button()
{
    setTouchable(true);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled)
{
    setPicture(normal);
    m_pressedPicture.load(pressed);
    m_disabledPicture.load(disabled);
}

void Button::setText(std::string_view text)
{
    m_title->setText(text);
    fitToContent();
}

Size Button::naturalSize() const
{
    return normalPicture() ? normalPicture().size() : m_title->contentSize();
}

void Button::drawTree(DrawList& list, const Transform& toScreen)
{
    // On the left of toScreen the shift is applied last, so it is the same distance whatever the
    // button's scale or rotation.
    const Transform sunk{.ty = -kSinkPoints};
    Widget::drawTree(list, m_sinks && isPressed() ? sunk * toScreen : toScreen);
}

void Button::draw(DrawList& list, const Transform& toScreen)
{
    const Picture* picture = &normalPicture();
    Color shade;
    // Not being bright wins over being pressed. A shade only stands in for a picture that is not
    // there, and for a press only if the button sinks.
    if (!isBright() && m_disabledPicture)
        picture = &m_disabledPicture;
    else if (!isBright())
        shade = kDimShade;
    else if (isPressed() && m_pressedPicture)
        picture = &m_pressedPicture;
    else if (isPressed() && m_sinks)
        shade = kPressedShade;

    drawFill(list, toScreen);
    drawPicture(list, toScreen, *picture, tinted(vertexColor(), shade));
    if (text().empty())
        return;
    const Point middle = localBounds().center();
    m_title->setOpacity(displayedOpacity());
    m_title->visit(list, toScreen * Transform{.tx = middle.x, .ty = middle.y});
}

RefPtr<Widget> Button::copyKind() const
{
    const auto copy = makeRef<Button>();
    copy->m_pressedPicture = m_pressedPicture;
    copy->m_disabledPicture = m_disabledPicture;
    // Cloned, so that the copy's title can change without changing this one.
    copy->m_title = static_cast<Label*>(m_title->clone());
    copy->m_sinks = m_sinks;
    return copy;
}

} // namespace platform::ui
