#include "core/text/Character.h"

#include "core/Engine.h"

#include <iconv.h>

#include <algorithm>

namespace game {

namespace {

constexpr const char* kUtf8 = "utf-8";
constexpr const char* kGb2312 = "gb2312";

class Converter {
public:
    Converter(const char* from, const char* to) : m_handle(iconv_open(to, from)) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter()
    {
        if (isOpen())
            iconv_close(m_handle);
    }

    bool convert(std::string_view input, std::span<char> output)
    {
        char* in = const_cast<char*>(input.data());
        char* out = output.data();
        std::size_t inLeft = input.size();
        std::size_t outLeft = output.size();
        return isOpen() && iconv(m_handle, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    }

    /// Up to the first NUL; empty on failure.
    std::string convertText(std::string_view text)
    {
        text = text.substr(0, text.find('\0'));
        if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; }))
            return std::string(text);
        // No character more than doubles, so a NUL always follows the result.
        std::string result(2 * (text.size() + 2), '\0');
        result.resize(convert(text, result) ? result.find('\0') : 0);
        return result;
    }

private:
    // iconv_open gives (iconv_t)-1 when it fails.
    bool isOpen() const { return m_handle != reinterpret_cast<iconv_t>(-1); } // NOLINT(performance-no-int-to-ptr)

    iconv_t m_handle;
};

} // namespace

// Opening a converter costs far more than using it, so both stay open. Neither encoding has a state to reset.
// Only the UTF-8 side is traced, to keep the log readable.

GbkText Character::UTF8ToGB2312(std::string_view text)
{
    thread_local Converter converter(kUtf8, kGb2312);
    logDebug("Test:{}", text);
    return GbkText::fromBytes(converter.convertText(text));
}

std::string Character::GB2312ToUTF8(const GbkText& text)
{
    thread_local Converter converter(kGb2312, kUtf8);
    std::string result = converter.convertText(text.bytes());
    logDebug("Test:{}", result);
    return result;
}

int Character::code_convert(const char* from, const char* to, std::string_view input, std::span<char> output)
{
    std::ranges::fill(output, '\0');
    return Converter(from, to).convert(input, output) ? 0 : -1;
}

} // namespace game
