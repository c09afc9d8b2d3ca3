/*
 * Runs Expat over a whole document and passes its tags and text to a `Handler`. The callbacks
 * reach the `Session` through the user data pointer. Text gathers there until the next tag, so the
 * handler gets each stretch in one piece and before that tag.
 */
#include "platform/base/Sax.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <expat.h>

#include <memory>
#include <utility>

namespace platform::sax {
namespace {

struct Session {
    Handler& handler;
    std::string pendingText; ///< Expat cuts text at line ends and entities.

    void flushText()
    {
        // The temporary string lives until the handler returns, while `pendingText` is already
        // empty for the next stretch.
        if (!pendingText.empty())
            handler.text(std::exchange(pendingText, {}));
    }
};

void onStart(void* data, const char* name, const char** pairs)
{
    auto& session = *static_cast<Session*>(data);
    session.flushText();
    std::vector<Attribute> attributes;
    // Expat lists names and values alternately and ends the array with a null pointer. The views
    // point into its memory, hence their short validity.
    for (; *pairs; pairs += 2)
        attributes.push_back({pairs[0], pairs[1]});
    session.handler.startElement(name, attributes);
}

void onEnd(void* data, const char* name)
{
    auto& session = *static_cast<Session*>(data);
    session.flushText();
    session.handler.endElement(name);
}

void onText(void* data, const char* text, int length)
{
    static_cast<Session*>(data)->pendingText.append(text, length);
}

bool parseNamed(std::string_view name, std::string_view document, Handler& handler)
{
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    Session session{handler};
    XML_SetUserData(parser.get(), &session);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    // The document comes in a single call and is marked as final, so an element left open counts
    // as an error.
    if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK)
        return true;
    logWarning("{}, line {}: {}", name, XML_GetCurrentLineNumber(parser.get()),
               XML_ErrorString(XML_GetErrorCode(parser.get())));
    return false;
}

} // namespace

bool parse(std::string_view document, Handler& handler)
{
    return parseNamed("XML", document, handler);
}

bool parseFile(std::string_view name, Handler& handler)
{
    const auto bytes = files::read(name);
    return bytes && parseNamed(name, std::string(bytes->begin(), bytes->end()), handler);
}

} // namespace platform::sax
