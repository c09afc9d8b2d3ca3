// The local server's answers to whatever a client sends.
#include "core/ZTools.h"
#include "core/io/Base64.h"
#include "platform/backend/Host.h"
#include "platform/backend/TemporaryFolder.h"
#include "platform/base/Digest.h"
#include "server/Service.h"
#include "tests/faults/fuzz/FuzzTargets.h"

#include <algorithm>
#include <filesystem>

namespace game::fuzz {
namespace {

/// The form of a player's upload as the client sends it: the JSON text in Base64 and then in hexadecimal, and its
/// signature.
std::string signedUpload(std::string_view json, const std::string& salt)
{
    const std::string base64 = EnCodingData(json);
    return "EncoderData=" + ZTools::toHexadecimal(std::vector<std::uint8_t>(base64.begin(), base64.end())) +
           "&Token=" + platform::md5Hex(std::string(json) + salt);
}

} // namespace

/// Each line is one request: G or P, the path, a space and the query or form. They go, in turn, to a server with a
/// new database; the first is often a registration. A line that starts with U is the JSON text of an upload, which is
/// signed as the client would, so that the reader of uploads sees more than refused signatures.
Reader requestReader()
{
    auto folder = std::make_shared<platform::TemporaryFolder>();
    auto options = std::make_shared<server::Options>();
    options->playersFile = platform::defaultAssetFolder() + server::kPlayersAsset;
    options->salt = "salt";
    options->clock = [] { return std::int64_t{1'717'588'800}; };
    options->seed = 1;
    return [folder, options](std::string_view bytes) {
        options->databaseFile = folder->path() + "/server.db";
        std::filesystem::remove(options->databaseFile);
        server::Service service(*options);
        while (!bytes.empty()) {
            const std::size_t end = std::min(bytes.find('\n'), bytes.size());
            std::string_view line = bytes.substr(0, end);
            bytes.remove_prefix(std::min(end + 1, bytes.size()));
            if (line.size() < 2)
                continue;
            if (line[0] == 'U') {
                try {
                    service.answer(server::Method::Post, "updateInfoEncoderEX.jsp",
                                   server::Form(signedUpload(line.substr(1), options->salt)));
                } catch (const server::Refusal&) {
                }
                continue;
            }
            const server::Method method = line[0] == 'P' ? server::Method::Post : server::Method::Get;
            line.remove_prefix(1);
            const std::size_t space = std::min(line.find(' '), line.size());
            try {
                const server::Form form(line.substr(std::min(space + 1, line.size())));
                service.answer(method, line.substr(0, space), form);
            } catch (const server::Refusal&) {
            }
        }
    };
}

} // namespace game::fuzz
