/*
 * Reads and writes floating-point numbers as text in the manner of std::from_chars and
 * std::to_chars, whatever the C locale. The functions in portable do this with strtof, strtod and
 * snprintf and are compiled in every build. The public functions at the end forward either to the
 * standard library or to portable, as CD_STD_FLOAT_CHARS decides. In portable, reading goes
 * through MatchLength and Parse, and writing through Shortest, which calls Parse to test its own
 * output.
 */
#include "platform/text/FloatChars.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

// libc++ before 17 has no floating-point from_chars/to_chars.
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && __GLIBCXX__ >= 20210427)
#define CD_STD_FLOAT_CHARS 1
#else
// Also the choice for a library that has the functions but sets neither macro; the portable code
// then does the work.
#define CD_STD_FLOAT_CHARS 0
#endif

namespace platform {

namespace portable {

namespace {

// Unlike isdigit this ignores the locale and accepts a negative char.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The word must be in lower-case letters, since setting bit 0x20 lowers only the text's side. The
// end is tested before each read, as the text need not be terminated.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word) {
        if (p == last || (*p | 0x20) != *word) {
            return false;
        }
    }
    return true;
}

// How much of [first, last) the general from_chars format takes: [-]digits[.digits][e[+-]digits],
// "inf", "infinity", "nan" or "nan(chars)"; 0 when none of it matches.
size_t MatchLength(const char* first, const char* last) {
    // Only a minus is taken as a sign, so "+1" matches nothing. "12.5e3x" gives 6.
    const char* p = first;
    if (p != last && *p == '-') {
        ++p;
    }
    if (StartsWithNoCase(p, last, "inf")) {
        p += 3;
        if (StartsWithNoCase(p, last, "inity")) {
            p += 5;
        }
        return static_cast<size_t>(p - first);
    }
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        // The bracket counts only if it is closed: "nan(1)" gives 6, but "nan(1" gives 3.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last &&
                   (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) {
                ++q;
            }
            if (q != last && *q == ')') {
                p = q + 1;
            }
        }
        return static_cast<size_t>(p - first);
    }
    size_t digits = 0;
    while (p != last && IsDigit(*p)) {
        ++p;
        ++digits;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) {
            ++p;
            ++digits;
        }
    }
    // Digits on either side of the point are enough, so "5." and ".5" match, while "." and "-"
    // don't.
    if (digits == 0) {
        return 0;
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        // q looks ahead and p follows only once a digit is found, so "1e+" matches just the "1".
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) {
                ++q;
            }
            p = q;
        }
    }
    return static_cast<size_t>(p - first);
}

template <class F> F StrTo(const char* s, char** end);
// A float is read by strtof, because going through a double would round twice and could end on a
// neighbouring value.
template <> float StrTo<float>(const char* s, char** end) {
    return std::strtof(s, end);
}
template <> double StrTo<double>(const char* s, char** end) {
    return std::strtod(s, end);
}

// Writes value only on success; Shortest relies on this. The copy of the matched part gives strtod
// a terminated string and keeps it from reading more than the format allows, such as hex digits.
template <class F> std::from_chars_result Parse(const char* first, const char* last, F& value) {
    size_t n = MatchLength(first, last);
    if (n == 0) {
        return {first, std::errc::invalid_argument};
    }
    // strtod reads the locale's decimal point: hand it that one.
    std::string text(first, n);
    if (char point = *std::localeconv()->decimal_point; point != '.') {
        for (char& c : text) {
            if (c == '.') {
                c = point;
            }
        }
    }
    // strtod sets errno on a range error but never clears it, so an old ERANGE would be taken for
    // a new one.
    errno = 0;
    char* end = nullptr;
    F v = StrTo<F>(text.c_str(), &end);
    if (end != text.c_str() + text.size()) {
        return {first, std::errc::invalid_argument};
    }
    // ERANGE can also come with a tiny but usable value, which is kept. Only a result of infinity
    // ("1e999") or zero ("1e-999") is refused.
    if (errno == ERANGE && (std::isinf(v) || v == F(0))) {
        return {first + n, std::errc::result_out_of_range};
    }
    value = v;
    return {first + n, std::errc()};
}

// Writes all of the text or none of it, with no terminator; the returned pointer marks the end.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// The precision counts the digits after the point, so there is one more significant digit than
// that. The locale's decimal point is turned back into "." because the callers and Parse expect
// it.
std::string Printf(int precision, double value) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.*e", precision, value);
    std::string text(buf, n > 0 ? static_cast<size_t>(n) : 0);
    if (char point = *std::localeconv()->decimal_point; point != '.') {
        for (char& c : text) {
            if (c == point) {
                c = '.';
            }
        }
    }
    return text;
}

// Finds the shortest digits, then lays them out in fixed and scientific form and keeps the
// shorter. NaN, infinity and zero are answered first, as the digit search is meant for finite
// values above 0.
template <class F> std::to_chars_result Shortest(char* first, char* last, F value) {
    if (std::isnan(value)) {
        return Put(first, last, std::signbit(value) ? "-nan" : "nan");
    }
    if (std::isinf(value)) {
        return Put(first, last, value < 0 ? "-inf" : "inf");
    }
    if (value == F(0)) {
        return Put(first, last, std::signbit(value) ? "-0" : "0");
    }
    std::string sign = value < 0 ? "-" : "";
    F magnitude = std::fabs(value);
    // The fewest significant digits that read back as the same value.
    std::string sci;
    // 17 digits are enough to tell any two doubles apart. Reading back as F keeps floats short:
    // 0.1f stops at one digit, though it is no exact 0.1 as a double.
    for (int digits = 1; digits <= 17; ++digits) {
        sci = Printf(digits - 1, static_cast<double>(magnitude));
        // Reset on each pass, since Parse leaves it alone on failure. The largest double rounds up
        // to "2e+308" at one digit, which is out of range; back stays 0 and the search goes on.
        F back = F(0);
        Parse(sci.data(), sci.data() + sci.size(), back);
        if (back == magnitude) {
            break;
        }
    }
    // sci is "d[.ddd]e[+-]xx": split into the digits and the decimal exponent.
    size_t e = sci.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i) {
        if (sci[i] != '.') {
            digits += sci[i];
        }
    }
    int exponent = std::atoi(sci.c_str() + e + 1);
    std::string fixed;
    int n = static_cast<int>(digits.size());
    // The digits end at or before the units place. Filling up with zeros would be wrong for large
    // values: 2^60 has the shortest digits 1152921504606847 but must be written
    // 1152921504606846976. The buffer holds the largest double, which has 309 digits.
    if (exponent >= n - 1) {
        // A whole number: all of its digits, exact, as the standard library writes them.
        char whole[400];
        int len = std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(magnitude));
        fixed.assign(whole, len > 0 ? static_cast<size_t>(len) : 0);
    } else if (exponent >= 0) {
        // The point falls inside the digits: 1234.5 has digits "12345" and exponent 3, so four
        // digits go before it.
        fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<size_t>(exponent + 1));
    } else {
        // Below 1, zeros fill the gap after the point: 0.015 has digits "15" and exponent -2, so
        // one zero.
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    std::string scientific = digits.substr(0, 1);
    if (n > 1) {
        scientific += "." + digits.substr(1);
    }
    char exp[16];
    // The exponent has a sign and at least two digits, as in "1e+05", and this counts in the
    // length comparison.
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exp;
    // A tie goes to the fixed form: 10000 is as long as "1e+04" and stays, while 100000 becomes
    // "1e+05".
    return Put(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}

} // namespace

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return Shortest(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return Shortest(first, last, value);
}

std::to_chars_result FloatToCharsScientific(char* first, char* last, double value, int precision) {
    // Sent to Shortest so that both ways of writing spell these values alike; the precision has no
    // meaning for them.
    if (std::isnan(value) || std::isinf(value)) {
        return Shortest(first, last, value);
    }
    return Put(first, last, Printf(precision, value));
}

} // namespace portable

#if CD_STD_FLOAT_CHARS

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}

std::to_chars_result FloatToCharsScientific(char* first, char* last, double value, int precision) {
    // The precision is the number of digits after the point, as in the portable version: 1234.5
    // with 2 gives "1.23e+03".
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

#else

// These keep the results and error codes of the standard functions, so callers needn't know which
// branch was built.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return portable::FloatFromChars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return portable::FloatFromChars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return portable::FloatToChars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return portable::FloatToChars(first, last, value);
}

std::to_chars_result FloatToCharsScientific(char* first, char* last, double value, int precision) {
    return portable::FloatToCharsScientific(first, last, value, precision);
}

#endif

} // namespace platform
