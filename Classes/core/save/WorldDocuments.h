#pragma once

#include "core/io/JsonArchive.h"

namespace game::save {

/// The document of a record that is one file and lives in the world's reward or online state; empty for other names.
JsonArchive::Document worldDocument(std::string_view recordName);

} // namespace game::save
