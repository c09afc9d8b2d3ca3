#pragma once

#include "core/tables/Record.h"
#include "platform/base/Http.h"

#include <string>
#include <string_view>

namespace game {

/// The arena's notice line.
struct NetNotice : Record<NetNotice> {
    /// A reply without a notice keeps the old text.
    void parseData(std::string_view reply);
    /// Reads the notice of a reply; one that failed, is no JSON object or whose text cannot be drawn brings none.
    void readReply(const platform::HttpResponse& reply);
    void cleanData();

    bool needNotice = false;
    std::string content;
};

} // namespace game
