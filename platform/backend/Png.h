#pragma once

#include "platform/base/Services.h"

namespace platform {

class PngDecoder : public ImageDecoder {
public:
    std::optional<Image> decodePng(std::span<const std::uint8_t> bytes) override;
};

/// False when the file cannot be written.
bool savePng(const Image& image, const std::string& path);

} // namespace platform
