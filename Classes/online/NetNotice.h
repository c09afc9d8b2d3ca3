#pragma once

#include "core/tables/Record.h"

#include <string>
#include <string_view>

namespace game {

/// The arena's notice line.
struct NetNotice : Record<NetNotice> {
    /// A reply without a notice keeps the old text.
    void parseData(std::string_view reply);
    void cleanData();

    bool needNotice = false;
    std::string content;
};

} // namespace game
