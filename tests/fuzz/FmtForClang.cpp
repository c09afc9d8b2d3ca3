// clang names one template of fmt otherwise than the g++ that built the shared library, so that the library's copy is
// not found. This instance stands in for it.
#include <fmt/format.h>

template void fmt::detail::vformat_to<char>(fmt::detail::buffer<char>&, fmt::basic_string_view<char>,
                                            fmt::basic_format_args<fmt::buffer_context<fmt::type_identity_t<char>>>,
                                            fmt::detail::locale_ref);
