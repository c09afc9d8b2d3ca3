#pragma once

#include "online/NetObject.h"
#include "platform/base/Json.h"

namespace game {

/// The player in a row of an arena list, a candidate or a search result. The snapshot is not parsed yet.
RefPtr<NetObject> readArenaEntry(platform::JsonView row);

} // namespace game
