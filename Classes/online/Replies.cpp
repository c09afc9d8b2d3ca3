/*
 * Checks server replies and turns them into typed values, or into nothing when the shape is wrong.
 * wholeReply is the gate for the strict readers: replyObject, replySeconds and isReplyCode start
 * from it, and replyAction builds on replyObject. replyNumber and replyText don't check for
 * success themselves, so a caller that must tell a failure from a real 0 needs a strict reader.
 * The amount checks work on single JSON members after the document has been accepted.
 */
#include "online/Replies.h"

#include "core/ZTools.h"
#include "core/text/GbkText.h"
#include "server/Codes.h"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

constexpr int kDecimal = 10;
constexpr std::size_t kLongestUserId = 18;
// Eighteen nines stay below the 64-bit limit of about 9.22e18, so strtoll cannot overflow on a
// text that passes.
constexpr std::size_t kLongestSeconds = 18;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

// Only spaces and tabs go; a line break stays and makes the digit checks fail. A text of blanks
// alone comes back empty.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

std::int64_t replyNumber(const platform::HttpResponse& reply)
{
    return std::strtoll(ZTools::getResponseData(reply).c_str(), nullptr, kDecimal);
}

std::string replyText(const platform::HttpResponse& reply)
{
    std::string text = ZTools::getResponseData(reply);
    // Needs a NUL in the text: without one, find gives npos and resize throws.
    text.resize(text.find('\0'));
    return text;
}

std::optional<std::string> wholeReply(const platform::HttpResponse& reply)
{
    // The body is searched before replyText runs, because replyText cuts at the first NUL and
    // would hide whatever followed it.
    if (!reply.succeeded() || reply.body.find('\0') != std::string::npos)
        return std::nullopt;
    std::string text = replyText(reply);
    if (text.empty())
        return std::nullopt;
    return text;
}

std::optional<platform::JsonDocument> replyObject(const platform::HttpResponse& reply)
{
    const std::optional<std::string> text = wholeReply(reply);
    if (!text)
        return std::nullopt;
    platform::JsonDocument document(*text);
    if (!document.root().isObject())
        return std::nullopt;
    return document;
}

bool isListOfObjects(platform::JsonView value)
{
    // An empty array passes, so a list without entries is a valid reply.
    return value.isArray() && std::ranges::all_of(value.elements(), &platform::JsonView::isObject);
}

std::optional<std::int64_t> replySeconds(const platform::HttpResponse& reply)
{
    const std::optional<std::string> text = wholeReply(reply);
    if (!text)
        return std::nullopt;
    const std::string_view digits = trimmed(*text);
    if (!isDigits(digits) || digits.size() > kLongestSeconds)
        return std::nullopt;
    return std::strtoll(std::string(digits).c_str(), nullptr, kDecimal);
}

bool isReplyCode(const platform::HttpResponse& reply, int code)
{
    const std::optional<std::string> text = wholeReply(reply);
    // Compared as text, not as numbers: for code 1, " 1 " matches but "01" and "1.0" do not.
    return text && trimmed(*text) == std::to_string(code);
}

bool isShownText(std::string_view text)
{
    // The conversion gives nothing for bytes that are no UTF-8 and for characters that the boxes cannot draw.
    return !text.empty() && text.find('\0') == std::string_view::npos && !GbkText::fromUtf8(text).empty();
}

bool ActionReply::done() const
{
    return result == server::codes::kDone;
}

// An empty or undrawable message voids the whole answer, even when its result is good. Whether the
// action succeeded is left to done().
std::optional<ActionReply> replyAction(const platform::HttpResponse& reply)
{
    const std::optional<platform::JsonDocument> answer = replyObject(reply);
    if (!answer || !(*answer)["result"].isInt() || !(*answer)["describe"].isText())
        return std::nullopt;
    ActionReply action{(*answer)["result"].asInt(), (*answer)["describe"].asText()};
    if (!isShownText(action.describe))
        return std::nullopt;
    return action;
}

// With a most of 100, a missing member gives 0, 100 gives 100, and 101, -1 or "5" in quotes give
// none.
std::optional<int> replyAmount(platform::JsonView value, int most)
{
    if (!value.exists())
        return 0;
    if (!value.isInt() || value.asInt() < 0 || value.asInt() > most)
        return std::nullopt;
    return value.asInt();
}

std::optional<int> requiredAmount(platform::JsonView value, int most)
{
    return value.exists() ? replyAmount(value, most) : std::nullopt;
}

bool isUserId(std::string_view text)
{
    // isDigits comes first because it refuses an empty text, on which front() would be undefined.
    return isDigits(text) && text.size() <= kLongestUserId && text.front() != '0';
}

} // namespace game
