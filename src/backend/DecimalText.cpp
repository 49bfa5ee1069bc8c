/*
 * Reads a decimal number from the start of a text and reports where it stopped, through strtod or
 * std::from_chars depending on the standard library. Either way, value changes only on success.
 */
#include "backend/DecimalText.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace burger {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
DecimalRead readDecimal(std::string_view text, double& value) {
    // from_chars takes an optional '-', then digits, "inf" or "nan": no blanks, no '+'
    // and no hexadecimal, which strtod would take.
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::string_view rest = text.substr(sign);
    const bool hex = rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
    const bool starts = !rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.' ||
                                          rest[0] == 'i' || rest[0] == 'I' || rest[0] == 'n' || rest[0] == 'N');
    if (!starts) {
        return {text.data(), std::errc::invalid_argument};
    }
    // strtod would read "0x1F" as 31, so a hex text is cut after its zero: 0 is read and stop
    // points at the x. The copy also supplies the closing null that strtod needs and a string_view
    // may lack.
    const std::string copy(hex ? text.substr(0, sign + 1) : text);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) {
        return {text.data(), std::errc::invalid_argument};
    }
    // end points into the copy, so its offset is carried over to the caller's text.
    const char* stop = text.data() + (end - copy.c_str());
    if (errno == ERANGE) {
        return {stop, std::errc::result_out_of_range};
    }
    value = v;
    return {stop, std::errc()};
}
#else
DecimalRead readDecimal(std::string_view text, double& value) {
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return {stop, error};
}
#endif

} // namespace burger
