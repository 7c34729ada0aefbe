// Shortest round-trip texts of floating-point numbers and their parse, with a printf/strtod stand-in.
#include "engine/Number_Text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

namespace {

template <class Real>
Real Read_Back(const char* text)
{
    if constexpr (std::is_same_v<Real, float>) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

std::to_chars_result Copy_Out(char* first, char* last, const std::string& text)
{
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// A decimal d.ddd x 10^exponent, kept as its digits.
struct Decimal {
    std::string m_Digits;
    int m_Exponent = 0;

    std::string Scientific_Text() const
    {
        std::string text = m_Digits.substr(0, 1);
        if (m_Digits.size() > 1) text += "." + m_Digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "e%c%02d", m_Exponent < 0 ? '-' : '+', std::abs(m_Exponent));
        return text + exponent;
    }
    // One unit more or less in the last digit, with the carry or the borrow.
    Decimal Step(int direction) const
    {
        Decimal next = *this;
        std::string& d = next.m_Digits;
        int at = static_cast<int>(d.size()) - 1;
        if (direction > 0) {
            while (at >= 0 && d[static_cast<std::size_t>(at)] == '9') d[static_cast<std::size_t>(at--)] = '0';
            if (at < 0) {
                d.insert(d.begin(), '1');
                d.pop_back();
                ++next.m_Exponent;
            } else {
                ++d[static_cast<std::size_t>(at)];
            }
        } else {
            while (at >= 0 && d[static_cast<std::size_t>(at)] == '0') d[static_cast<std::size_t>(at--)] = '9';
            if (at >= 0) --d[static_cast<std::size_t>(at)];
            if (d[0] == '0') {
                d.erase(d.begin());
                d.push_back('9');
                --next.m_Exponent;
            }
        }
        return next;
    }
};

Decimal Parse_Scientific(const char* text)
{
    Decimal decimal;
    const char* exponent_At = std::strchr(text, 'e');
    for (const char* c = text; c < exponent_At; ++c)
        if (*c != '.') decimal.m_Digits += *c;
    decimal.m_Exponent = std::atoi(exponent_At + 1);
    return decimal;
}

// The fewest significant digits that read back as `value`: printf's correctly rounded "%.*e", or, where
// printf broke an exact tie towards the digits that do not read back, their neighbour. From those
// digits and the exponent the fixed and the scientific text are both made and the shorter one kept,
// as std::to_chars does.
template <class Real>
std::to_chars_result Shortest(char* first, char* last, Real value)
{
    if (std::isnan(value)) return Copy_Out(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Copy_Out(first, last, value < 0 ? "-inf" : "inf");
    const std::string sign = std::signbit(value) ? "-" : "";
    const Real magnitude = std::fabs(value);
    if (magnitude == 0) return Copy_Out(first, last, sign + "0");

    constexpr int k_Max_Digits = std::numeric_limits<Real>::max_digits10;
    char buffer[64];
    Decimal shortest;
    for (int digits = 1; digits <= k_Max_Digits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(magnitude));
        Decimal closest = Parse_Scientific(buffer);
        if (Read_Back<Real>(buffer) == magnitude || digits == k_Max_Digits) {
            shortest = closest;
            break;
        }
        const Decimal above = closest.Step(+1);
        if (Read_Back<Real>(above.Scientific_Text().c_str()) == magnitude) {
            shortest = above;
            break;
        }
        const Decimal below = closest.Step(-1);
        if (Read_Back<Real>(below.Scientific_Text().c_str()) == magnitude) {
            shortest = below;
            break;
        }
    }
    std::string& mantissa = shortest.m_Digits;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int exponent = shortest.m_Exponent;
    const int count = static_cast<int>(mantissa.size());
    const std::string scientific = shortest.Scientific_Text();

    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number: padding with zeros costs as many characters as the exact digits, so the exact
        // value is written (134217728, not 134217730), as the standard's closest-value rule asks.
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(magnitude));
        fixed = buffer;
    } else if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        fixed = mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                mantissa.substr(static_cast<std::size_t>(exponent + 1));
    }
    return Copy_Out(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

bool Starts_With_Ignoring_Case(const char* at, const char* last, const char* word)
{
    for (; *word; ++word, ++at) {
        if (at == last) return false;
        char c = *at;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != *word) return false;
    }
    return true;
}

// The length of the general-format number at `at` ("-"? digits ["." digits] [e [+-] digits], or
// inf, infinity, nan, nan(chars)), 0 when there is none: what std::from_chars would consume.
std::size_t Number_Length(const char* first, const char* last)
{
    const char* at = first;
    if (at != last && *at == '-') ++at;
    if (Starts_With_Ignoring_Case(at, last, "infinity")) return static_cast<std::size_t>(at + 8 - first);
    if (Starts_With_Ignoring_Case(at, last, "inf")) return static_cast<std::size_t>(at + 3 - first);
    if (Starts_With_Ignoring_Case(at, last, "nan")) {
        at += 3;
        if (at != last && *at == '(') {
            const char* close = at + 1;
            while (close != last && (Is_Digit(*close) || std::isalpha(static_cast<unsigned char>(*close)) || *close == '_'))
                ++close;
            if (close != last && *close == ')') at = close + 1;
        }
        return static_cast<std::size_t>(at - first);
    }
    const char* digits_Start = at;
    while (at != last && Is_Digit(*at)) ++at;
    bool any = at != digits_Start;
    if (at != last && *at == '.') {
        const char* fraction = ++at;
        while (at != last && Is_Digit(*at)) ++at;
        any = any || at != fraction;
    }
    if (!any) return 0;
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        if (exponent != last && Is_Digit(*exponent)) {
            at = exponent;
            while (at != last && Is_Digit(*at)) ++at;
        }
    }
    return static_cast<std::size_t>(at - first);
}

template <class Real>
std::from_chars_result Parse(const char* first, const char* last, Real& value)
{
    const std::size_t length = Number_Length(first, last);
    if (length == 0) return {first, std::errc::invalid_argument};
    // strtod would also take hexadecimal, blanks and '+'; the checked span has none of them.
    const std::string text(first, length);
    errno = 0;
    const Real parsed = Read_Back<Real>(text.c_str());
    if (errno == ERANGE && std::isinf(parsed)) return {first + length, std::errc::result_out_of_range};
    if (errno == ERANGE && parsed == 0) return {first + length, std::errc::result_out_of_range};
    value = parsed;
    return {first + length, std::errc()};
}

template <class Real>
std::to_chars_result Write_Text(char* first, char* last, Real value)
{
    // libstdc++ announces its floating-point overloads with __cpp_lib_to_chars; LLVM 14's libc++ has none.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::to_chars(first, last, value);
#else
    return Shortest(first, last, value);
#endif
}

template <class Real>
std::from_chars_result Read_Text(const char* first, const char* last, Real& value)
{
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value);
#else
    return Parse(first, last, value);
#endif
}

} // namespace

std::to_chars_result To_Chars(char* first, char* last, float value) { return Write_Text(first, last, value); }
std::to_chars_result To_Chars(char* first, char* last, double value) { return Write_Text(first, last, value); }
std::from_chars_result From_Chars(const char* first, const char* last, float& value) { return Read_Text(first, last, value); }
std::from_chars_result From_Chars(const char* first, const char* last, double& value) { return Read_Text(first, last, value); }

std::to_chars_result Portable_To_Chars(char* first, char* last, float value) { return Shortest(first, last, value); }
std::to_chars_result Portable_To_Chars(char* first, char* last, double value) { return Shortest(first, last, value); }
std::from_chars_result Portable_From_Chars(const char* first, const char* last, float& value) { return Parse(first, last, value); }
std::from_chars_result Portable_From_Chars(const char* first, const char* last, double& value) { return Parse(first, last, value); }

} // namespace engine
