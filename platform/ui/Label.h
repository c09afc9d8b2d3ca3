#pragma once

#include "platform/scene/Label.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

/// Text in the widget's colour. With a size it wraps inside that box; without one it is as large as its text.
class Label : public Widget {
public:
    std::string_view text() const override { return m_renderer->text(); }
    void setText(std::string_view text) override;
    void setFont(Font font);
    void setFontFile(std::string_view file);
    float fontSize() const { return m_renderer->fontSize(); }

    void setContentSize(Size size) override;

    /// What draws the text: for the alignment, the wrapping, or a ready texture in place of the text.
    platform::Label& renderer() { return *m_renderer; }

    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    RefPtr<Widget> copyKind() const override;
    Size naturalSize() const override;

private:
    RefPtr<platform::Label> m_renderer = makeRef<platform::Label>();
};

/// A number drawn from a strip of sixteen equal cells, which stand for the characters "0" to "?".
class AtlasLabel : public Widget {
public:
    std::string_view text() const override { return m_text; }
    /// A space leaves a gap; any other character is an error, and leaves one too.
    void setText(std::string_view text) override;
    /// `spacing` is added between the cells, in points; a negative one lets them overlap.
    void setDigits(std::string_view file, float spacing = 0);

    void draw(DrawList& list, const Transform& toScreen) override;

protected:
    RefPtr<Widget> copyKind() const override;
    Size naturalSize() const override;

private:
    Size cellSize() const;

    std::string m_text;
    Picture m_digits;
    float m_spacing = 0;
};

} // namespace platform::ui
