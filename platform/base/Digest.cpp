/*
 * Hashes the bytes in one OpenSSL call and spells each digest byte as two hex digits, so that 0x0a
 * gives "0a".
 */
#include "platform/base/Digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <span>

namespace platform {

std::string md5Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string text;
    for (const unsigned char byte : std::span(digest, length))
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace platform
