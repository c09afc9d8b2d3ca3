#pragma once

// Reading the server's replies. A handler believes a reply only when it came whole and has the shape of its operation;
// anything else reads as none, and the handler tells the player its own failure, never the reply's text.

#include "platform/base/Http.h"
#include "platform/base/Json.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A decimal reply, such as a code or a time; 0 when it begins with no number.
std::int64_t replyNumber(const platform::HttpResponse& reply);
/// The reply text without its closing NUL.
std::string replyText(const platform::HttpResponse& reply);

/// The reply text, when the request succeeded with a body that is not empty and holds no NUL byte.
std::optional<std::string> wholeReply(const platform::HttpResponse& reply);
/// A whole reply that is a JSON object.
std::optional<platform::JsonDocument> replyObject(const platform::HttpResponse& reply);
/// Whether a value is a JSON array of objects, as every list that the server sends is.
bool isListOfObjects(platform::JsonView value);
/// A whole reply of the decimal digits of a time in seconds since 1970, blanks around them allowed.
std::optional<std::int64_t> replySeconds(const platform::HttpResponse& reply);
/// Whether a whole reply is the plain code `code`: its digits alone, blanks around them allowed.
bool isReplyCode(const platform::HttpResponse& reply, int code);

/// Whether a text of the server can be put before the player: not empty, no NUL, and UTF-8 whose every character the
/// message boxes can draw.
bool isShownText(std::string_view text);

/// The answer to a request that changes something: {"result": int, "describe": text}.
struct ActionReply {
    int result = 0;
    /// The server's message to the player, UTF-8; a shown text.
    std::string describe;

    bool done() const;
};
std::optional<ActionReply> replyAction(const platform::HttpResponse& reply);

/// A count or an amount of a reply: a whole number from 0 to `most`. A missing member reads as 0; none when the
/// member holds anything else.
std::optional<int> replyAmount(platform::JsonView value, int most = INT_MAX);
/// The same for a member that must be there.
std::optional<int> requiredAmount(platform::JsonView value, int most = INT_MAX);

/// Whether a text has the form of the UserIDs that the server hands out: decimal digits, not beginning with 0.
bool isUserId(std::string_view text);

} // namespace game
