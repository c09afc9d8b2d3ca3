#pragma once

#include "tools/drive/Driver.h"

#include <string>
#include <vector>

namespace drive {

/// Plays one run that opens every form, visits every chapter and meets every boss, and writes a picture of each to
/// the folder: `form-NN-name.png`, `chapter-N.png` and `boss-NAME.png`. Answers one line for each picture that it
/// could not take; an empty list means that all were written.
std::vector<std::string> runGallery(Driver& driver, const std::string& folder, float scale);

} // namespace drive
