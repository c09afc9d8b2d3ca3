#pragma once

#include <span>
#include <string_view>

namespace platform::sax {

struct Attribute {
    std::string_view name;
    std::string_view value;
};

/// Receives a document in order. All texts are UTF-8 and valid only during the call.
class Handler {
public:
    virtual ~Handler() = default;
    virtual void startElement(std::string_view name, std::span<const Attribute> attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    /// Everything between two tags, in one piece, white space included. Never empty.
    virtual void text(std::string_view text) = 0;
};

/// False, with a warning, for a malformed document; the handler has then seen the part before the fault.
bool parse(std::string_view document, Handler& handler);
/// The same for an asset. A missing one gives false, quietly.
bool parseFile(std::string_view name, Handler& handler);

} // namespace platform::sax
