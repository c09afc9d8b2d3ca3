#pragma once

#include "server/Codes.h"
#include "server/Database.h"

#include <optional>
#include <string_view>

// The encodings of requests and replies.

namespace server {

enum class Method { Get, Post };

/// Thrown to answer with another status than 200. The request then changes nothing.
struct Refusal {
    int status;
    std::string reason;
};

/// The values of a query or a form text. Whatever is missing or malformed is refused.
class Form {
public:
    explicit Form(std::string_view text);

    const std::string& text(const std::string& key) const;
    int number(const std::string& key, int low, int high) const;

private:
    std::map<std::string, std::string> m_values;
};

/// Writes a compact JSON object, member by member.
class JsonObject {
public:
    JsonObject& add(std::string_view key, const Value& value);
    JsonObject& flag(std::string_view key, bool value) { return raw(key, value ? "true" : "false"); }
    /// `json` is a JSON text already.
    JsonObject& raw(std::string_view key, std::string_view json);
    std::string text() const { return "{" + m_members + "}"; }

private:
    std::string m_members;
};

std::string jsonArray(const std::vector<JsonObject>& elements);

/// Both refuse a text that is not in their encoding.
std::string decodeHex(std::string_view text);
std::string decodeBase64(std::string_view text);

bool isSignedBy(std::string_view token, std::string_view text, std::string_view salt);

/// The length of a UTF-8 text in GB2312; none when that cannot hold it.
std::optional<std::size_t> gb2312Length(std::string text);

} // namespace server
