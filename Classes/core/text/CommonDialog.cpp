/*
 * Splits a story text into pages without knowing how much fits on one. `update` offers all the
 * remaining text, the drawing side reports the bytes it showed through `updateStartIndex`, and the
 * next `update` goes on from there. Without that report the same page comes again.
 */
#include "core/text/CommonDialog.h"

#include "core/ZTools.h"

namespace game {
namespace {

constexpr std::string_view kSpeakerTag = "[/p=";

} // namespace

void CommonDialog::init(std::string_view text)
{
    m_speaker = kNoSpeaker;
    const std::size_t tag = text.find(kSpeakerTag);
    // Without a tag the search starts at `npos` and finds nothing, so the text stays whole.
    // "[/p=2]Hello" gives speaker 2 and "Hello".
    if (const std::size_t end = text.find(']', tag); end != std::string_view::npos) {
        m_speaker = ZTools::toInt(std::string(text.substr(tag + kSpeakerTag.size())));
        text.remove_prefix(end + 1);
    }
    m_text = GbkText::fromUtf8(text);
    prebuilt();
    update();
}

void CommonDialog::prebuilt()
{
    m_length = static_cast<int>(m_text.size());
    m_pageText = {};
    m_startIndex = 0;
    m_over = false;
    logDebug("dlg len = {}", m_length);
}

void CommonDialog::update()
{
    if (m_startIndex >= m_length) {
        m_over = true;
        return;
    }
    // The index counts bytes, so the reported bytes must end between characters, or a two-byte
    // character is cut in half.
    m_pageText = GbkText::fromBytes(m_text.bytes().substr(m_startIndex));
    logDebug("startIndex = {},length = {}", m_startIndex, m_length);
}

} // namespace game
