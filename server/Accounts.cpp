// Registration, the user check, the upload, and the small requests that need no player.

#include "server/Service.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <algorithm>
#include <limits>

namespace server {
namespace {

// The least version that isOutdated lets through, and the number that version() replies with.
constexpr int kGameVersion = 278854;
constexpr int kMaxInt = std::numeric_limits<int>::max();
// Compared with the length that gb2312Length gives, not with the size of the UTF-8 text: four
// Chinese characters are 8 bytes in GB2312 but 12 in UTF-8.
constexpr std::size_t kMaxNameBytes = 8;
// Eight digits, so that no id reads as one of the codes.
constexpr int kFirstUserId = 10'000'000;
// Both ends can be drawn, which gives 90,000,000 possible ids.
constexpr int kLastUserId = 99'999'999;
constexpr int kLastIcon = 11;
constexpr int kMaxLevel = 200;
constexpr int kMaxScore = 10'000'000;
constexpr int kLastFeature = 5;
// The number of newest complaints that complain() leaves in the table.
constexpr int kKeptComplaints = 1000;

// A client of the same or a higher version passes: 278853 is outdated, 278854 is not.
bool isOutdated(const Form& form)
{
    return form.number("gv", 0, kMaxInt) < kGameVersion;
}

// A name without a GB2312 length is refused, and so is an empty one or one of spaces alone, as
// neither has a character other than a space. The bytes are compared as unsigned char because the
// bytes of a Chinese character are 0x80 and above; as signed values they would count as control
// characters.
bool isNickname(const std::string& name)
{
    const std::optional<std::size_t> length = gb2312Length(name);
    return length && *length <= kMaxNameBytes && name.find_first_not_of(' ') != std::string::npos &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '\x7f'; });
}

/// A JSON text from a client, of which every flaw is refused.
class Upload {
public:
    explicit Upload(const std::string& text)
    {
        // The iterative parser keeps its state off the call stack, so deeply nested input cannot
        // exhaust it. The second flag makes invalid UTF-8 a parse error as well.
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
        require(!m_document.Parse<kFlags>(text.data(), text.size()).HasParseError(), "JSON");
    }

    bool hasObject(const char* name) const
    {
        // The order matters: HasMember may be asked only of an object, and the index operator
        // needs a member that exists.
        return m_document.IsObject() && m_document.HasMember(name) && m_document[name].IsObject();
    }

    int number(const std::string& name, int low, int high) const
    {
        const rapidjson::Value* value = find(name);
        // The tests run from left to right, so a missing value is never dereferenced. IsInt
        // refuses 5.0, "5" and numbers that do not fit an int; both bounds are allowed values.
        require(value && value->IsInt() && value->GetInt() >= low && value->GetInt() <= high, name);
        return value->GetInt();
    }

    std::string text(const std::string& name) const
    {
        const rapidjson::Value* value = find(name);
        require(value && value->IsString(), name);
        return value->GetString();
    }

    // Static, so that upload() can report its own test of the inner JSON in the same way.
    static void require(bool met, const std::string& what)
    {
        if (!met)
            throw Refusal{status::kBadRequest, "malformed " + what};
    }

private:
    // Null when a step of the path is missing or is not a container, so callers need no check of
    // the outer objects. The name becomes part of a JSON Pointer, where '/' and '~' have a meaning
    // of their own; use plain member names.
    const rapidjson::Value* find(const std::string& name) const
    {
        return rapidjson::Pointer(("/DataObject/BASEValue/" + name).c_str()).Get(m_document);
    }

    rapidjson::Document m_document;
};

} // namespace

// The body is either a code or the new id, both as bare numbers. Version and maintenance come
// before the name, so a client that is turned away for those learns nothing about its nickname.
std::string Service::registerPlayer(const Form& form)
{
    const std::string& name = form.text("userName");
    if (isOutdated(form))
        return std::to_string(codes::kNewerVersion);
    if (!setting("maintenance").empty())
        return std::to_string(codes::kMaintenance);
    if (!isNickname(name))
        return std::to_string(codes::kNameRefused);

    std::uniform_int_distribution<int> anyId(kFirstUserId, kLastUserId);
    std::string userId;
    // INSERT OR IGNORE changes no row when the drawn id is taken, and the loop then draws another.
    // With rewardDay set to today, the test in reward() first succeeds on the day after
    // registration.
    do {
        userId = std::to_string(anyId(m_chance));
    } while (m_db.change("INSERT OR IGNORE INTO players(userId, nickname, score, rewardDay) VALUES(?, ?, ?, ?)",
                         {userId, name, kStartingScore, today()}) == 0);
    return userId;
}

// The player is looked up first but judged last: an outdated version or maintenance is reported
// even for an unknown user.
std::string Service::checkUser(const Form& form)
{
    // Gives the object and not its text, so that a branch can add its own fields before it is
    // turned into the reply.
    const auto code = [](int value) { return JsonObject().add("returnValue", value); };
    const std::optional<Row> player = findPlayer(form.text("UserID"));
    if (isOutdated(form))
        return code(codes::kNewerVersion).text();
    if (const std::string tips = setting("maintenance"); !tips.empty())
        return code(codes::kMaintenance).add("Tips", tips).text();
    if (!player)
        return code(codes::kNotRegistered).text();
    // The "id" of the reply is the uid of the database row, not the UserID that the client sent.
    return code(codes::kDone).add("CMScore", player->number("score")).add("id", player->number("uid")).text();
}

// Undoes the hex and then the Base64 layer, checks the token against the resulting JSON, and
// parses it only after that. The fields are read while the parameter list is being built, so one
// malformed field throws before the UPDATE runs and leaves the row as it was.
std::string Service::upload(const Form& form)
{
    const std::string json = decodeBase64(decodeHex(form.text("EncoderData")));
    if (!isSignedBy(form.text("Token"), json, m_options.salt))
        throw Refusal{status::kForbidden, "wrong token: do both sides have the same ZORAD_SALT?"};

    const Upload data(json);
    // JSON inside a JSON string. It is parsed a second time just to prove that it holds a
    // NETObject, and is stored as the text that came.
    const std::string info = data.text("dataInf");
    Upload::require(Upload(info).hasObject("NETObject"), "dataInf");
    // The nickname stays as it was registered.
    if (!m_db.change("UPDATE players SET icon = ?, hero = ?, level = ?, fighting = ?, score = ?, info = ?, "
                     "playedThisWeek = 1 WHERE userId = ? AND NOT computer",
                     {data.number("icon", 0, kLastIcon), data.number("heroID", 0, 1),
                      data.number("level", 1, kMaxLevel), data.number("fightingValue", 0, kMaxInt),
                      data.number("score", 0, kMaxScore), info, data.text("userID")}))
        throw Refusal{status::kForbidden, "unknown player"};
    // Sending the same data twice also ends here, since SQLite counts the rows that an UPDATE
    // matches, even if their values stay the same. No match means an unknown id or that of a
    // computer-made player.
    return std::to_string(codes::kDone);
}

std::string Service::complain(const Form& form)
{
    m_db.change("INSERT INTO complaints VALUES(?, ?, ?, ?)",
                {m_options.clock(), form.text("UserID"), form.text("Complain"), form.text("QQ")});
    // Must directly follow the INSERT, whose rowid it counts back from. If the new row is 2500,
    // rows up to 1500 go and 1501 to 2500 stay.
    m_db.change("DELETE FROM complaints WHERE rowid <= last_insert_rowid() - ?", {kKeptComplaints});
    return std::to_string(codes::kDone);
}

// A stored report with the same key gives way to the new one.
std::string Service::storePlayerInfo(const Form& form)
{
    m_db.change("INSERT OR REPLACE INTO reports VALUES(?, ?, ?)",
                {form.text("UserID"), form.text("tele"), form.text("data")});
    return std::to_string(codes::kDone);
}

std::string Service::version(const Form&)
{
    return std::to_string(kGameVersion);
}

// An empty setting means that there is no notice: needNotice is then 0 and the content empty.
std::string Service::notice(const Form&)
{
    const std::string content = setting("notice");
    return JsonObject().add("needNotice", content.empty() ? 0 : 1).add("content", content).text();
}

std::string Service::time(const Form&)
{
    return std::to_string(m_options.clock());
}

std::string Service::timeForFeature(const Form& form)
{
    // The value is not used, because the answer is the same for each feature; the call is there
    // for its range, 0 to 5.
    form.number("type", 0, kLastFeature);
    // The client takes any body for the time, so only a failure keeps a feature closed.
    if (isOutdated(form) || !setting("maintenance").empty())
        throw Refusal{status::kClosed, "closed"};
    return time(form);
}

} // namespace server
