#pragma once

#include <string_view>
#include <system_error>

namespace burger {

// std::from_chars for a double, the whole of `text` or the part it reads, with its
// answer: libc++ before 14 (emscripten's, for the browser) has no floating-point
// from_chars, and there the same forms are read by strtod in the "C" locale, which the
// game never leaves.
struct DecimalRead {
    const char* stop;
    std::errc error;
};
DecimalRead readDecimal(std::string_view text, double& value);

} // namespace burger
