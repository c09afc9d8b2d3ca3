/*
 * Splits a GBK speech into pages of about 56 bytes and turns them by a tick countdown. `init` must
 * run before the first `logic`, since it sets the page count and the first text.
 */
#include "core/notices/ConveniceDialog.h"

#include "core/Milliseconds.h"
#include "core/tables/RewardManager.h"

namespace game {
namespace {

constexpr int kPageTicks = 100;
constexpr int kDefaultTime = -1;
constexpr std::size_t kPageBytes = 56;
constexpr unsigned char kFirstLeadByte = 0x80;

/// Where a page begins. A character that the cut would split goes whole to the later page.
std::size_t pageStart(const std::string& bytes, std::size_t page)
{
    // Walks from the start because the second byte of a character can't be told apart by its
    // value. With 55 single bytes and then a double one, the walk jumps from 55 to 57 past the cut
    // at 56, and the page begins at 55.
    const std::size_t cut = page * kPageBytes;
    std::size_t at = 0;
    while (at < cut)
        at += static_cast<unsigned char>(bytes[at]) >= kFirstLeadByte ? 2 : 1;
    return at == cut ? cut : cut - 1;
}

} // namespace

ConveniceDialog::ConveniceDialog(const ConveniceData& row)
    : itemNumber(row.itemNumber), portrait(row.portrait), speaker(row.speaker), speech(row.speech),
      m_pageTicks(toTicks(row.displayMilliseconds))
{
}

void ConveniceDialog::init()
{
    if (m_pageTicks == kDefaultTime)
        m_pageTicks = kPageTicks;
    m_lastPage = speech.size() / kPageBytes;
    turnToPage(0);
}

void ConveniceDialog::logic()
{
    // The row's display time covers the first page only; later pages get `kPageTicks`.
    if (--m_pageTicks > 0)
        return;
    if (m_page >= m_lastPage) {
        finished = true;
        return;
    }
    m_pageTicks = kPageTicks;
    // Nothing in this class clears the flag again.
    pageChanged = true;
    turnToPage(m_page + 1);
}

void ConveniceDialog::turnToPage(std::size_t page)
{
    const std::string& bytes = speech.bytes();
    const std::size_t begin = pageStart(bytes, page);
    const std::size_t end = page < m_lastPage ? pageStart(bytes, page + 1) : bytes.size();
    m_page = page;
    pageText = GbkText::fromBytes(bytes.substr(begin, end - begin));
}

} // namespace game
