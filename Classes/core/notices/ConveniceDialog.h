#pragma once

#include "core/Engine.h"
#include "core/text/GbkText.h"

namespace game {

struct ConveniceData;

/// A speech that runs beside the action, page by page. The world queues and ticks it, and the overlay draws it.
class ConveniceDialog : public Ref {
public:
    static ConveniceDialog* create(const ConveniceData& row) { return makeParked<ConveniceDialog>(row); }
    explicit ConveniceDialog(const ConveniceData& row);

    /// Turns to the first page.
    void init();
    void logic();

    int itemNumber = 0;
    int portrait = 0;
    GbkText speaker;
    GbkText speech;
    GbkText pageText;
    bool pageChanged = false;
    bool finished = false;

private:
    void turnToPage(std::size_t page);

    int m_pageTicks = 0;
    std::size_t m_page = 0;
    std::size_t m_lastPage = 0;
};

} // namespace game
