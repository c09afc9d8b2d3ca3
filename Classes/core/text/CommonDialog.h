#pragma once

#include "core/Engine.h"
#include "core/text/GbkText.h"

namespace game {

/// A story text that is shown page by page.
class CommonDialog : public Ref {
public:
    static constexpr int kNoSpeaker = -1;
    static constexpr int kRightSide = 1;

    static CommonDialog* create() { return makeParked<CommonDialog>(); }

    /// Takes UTF-8. "[/p=n]" before the text names the speaker.
    void init(std::string_view text);
    /// Turns to the next page, or finds that the text is over.
    void update();
    /// The page that was just drawn showed this many bytes.
    void updateStartIndex(int bytes) { m_startIndex += bytes; }
    bool isOver() const { return m_over; }

    int speaker() const { return m_speaker; }
    /// All the rest of the text, from the start of the current page.
    const GbkText& pageText() const { return m_pageText; }

    int side = 0; ///< Where the portrait stands: `kRightSide`, or else on the left.

private:
    void prebuilt();

    int m_speaker = kNoSpeaker;
    GbkText m_text;
    GbkText m_pageText;
    int m_length = 0;
    int m_startIndex = 0;
    bool m_over = false;
};

} // namespace game
