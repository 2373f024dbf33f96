// Included first in every file of the browser build. emscripten's C++ library (libc++ 14) lacks
// a few C++20 pieces the code uses; these stand in for them with the standard's behaviour.
#pragma once

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

namespace web_compat {

// std::from_chars for floating point: the plain decimal or exponent form (no leading blanks,
// '+' or "0x"), and "inf" / "nan"; out of range gives result_out_of_range and leaves `value`.
template <class Float>
from_chars_result FromChars(const char* first, const char* last, Float& value) {
    const size_t length = static_cast<size_t>(last - first);
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const bool startsWell =
        p != last && ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    const bool hex = p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (!startsWell || hex || length >= 512) return {first, errc::invalid_argument};
    char text[512];
    memcpy(text, first, length);
    text[length] = '\0';
    char* end = nullptr;
    errno = 0;
    const Float parsed = is_same_v<Float, float> ? strtof(text, &end) : strtod(text, &end);
    if (end == text) return {first, errc::invalid_argument};
    const char* stop = first + (end - text);
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

// std::to_chars for floating point, shortest form that reads back to the same value.
template <class Float>
to_chars_result ToChars(char* first, char* last, Float value) {
    char text[64];
    int n = 0;
    for (int precision = 1; precision <= (is_same_v<Float, float> ? 9 : 17); ++precision) {
        n = snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        const Float back = is_same_v<Float, float> ? strtof(text, nullptr) : strtod(text, nullptr);
        if (back == value || value != value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(n));
    return {first + n, errc()};
}

// std::to_chars for floating point in a given format and precision, as printf writes it.
template <class Float>
to_chars_result ToChars(char* first, char* last, Float value, chars_format format, int precision) {
    const char* pattern = format == chars_format::scientific ? "%.*e" : format == chars_format::fixed ? "%.*f" : "%.*g";
    char text[400];
    const int n = snprintf(text, sizeof text, pattern, precision, static_cast<double>(value));
    if (n < 0 || n >= static_cast<int>(sizeof text) || n > last - first) return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(n));
    return {first + n, errc()};
}

}  // namespace web_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return web_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return web_compat::FromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return web_compat::ToChars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return web_compat::ToChars(first, last, value, format, precision);
}

}  // namespace std
