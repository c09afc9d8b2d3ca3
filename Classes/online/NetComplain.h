#pragma once

#include "core/tables/Record.h"

#include <string>

namespace game {

/// Feedback that waits to be sent.
struct NetComplain : Record<NetComplain> {
    static constexpr std::size_t kCapacity = 6;

    struct Entry {
        std::string strComplain;
        std::string strQQ; ///< How to reach the player.
    };

    /// A full queue drops its oldest entry.
    void addNewComplain(std::string text, std::string contact);
    void cleanComplain();
    /// All texts, and all contacts, as the upload carries them.
    std::string getComplain() const;
    std::string getQQ() const;

    std::vector<Entry> entries; ///< Oldest first.
    bool bNeedUpdate = false;   ///< Something is unsent.
};

} // namespace game
