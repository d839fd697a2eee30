/*
 * Compares the portable float reading and writing with std::from_chars and std::to_chars, which
 * serve as the reference. Reading must agree on error code, end position and value, while writing
 * must agree character for character. The inputs are a table of awkward texts, chosen edge values
 * and a large set of generated numbers. The last test has no reference: it switches the process to
 * a locale with a decimal comma and expects the usual point in both directions.
 */
#include "platform/text/FloatChars.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include <gtest/gtest.h>

namespace {

using platform::portable::FloatFromChars;
using platform::portable::FloatToChars;
using platform::portable::FloatToCharsScientific;

// The portable reading against the standard library's on the same text: same result code, same
// end, same value.
template <class F> void ExpectSameParse(std::string_view text) {
    // Both start from the same odd value. std::from_chars leaves its target alone when it fails,
    // so the portable version must leave -7 in place too.
    F mine = F(-7), theirs = F(-7);
    auto a = FloatFromChars(text.data(), text.data() + text.size(), mine);
    auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
    EXPECT_EQ(a.ec, b.ec) << text;
    // Compared as offsets, so that a failure prints how many characters were read.
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << text;
    // NaN is not equal even to itself, so it needs its own check.
    if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(mine)) << text;
    } else {
        EXPECT_EQ(mine, theirs) << text;
        // 0.0 == -0.0 is true, so only the sign bit shows whether "-0" kept its sign.
        EXPECT_EQ(std::signbit(mine), std::signbit(theirs)) << text;
    }
}

template <class F> std::string Mine(F v) {
    char buf[64];
    auto r = FloatToChars(buf, buf + sizeof buf, v);
    // No terminating zero is written, so the string is built from the returned end pointer.
    return r.ec == std::errc() ? std::string(buf, r.ptr) : "error";
}

template <class F> std::string Theirs(F v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : "error";
}

// Reading takes the longest valid start and stops there: "12.5px" ends before the p, "1e+" after
// the 1, and "0x1p3" after the 0. A leading plus or space is refused. Some texts depend on the
// type: 3.5e38 and 1e-50 are out of range for float but ordinary for double.
const char* const kTexts[] = {"0",
                              "-0",
                              "1",
                              "-1",
                              "0.5",
                              ".5",
                              "5.",
                              "12.5px",
                              "1e3",
                              "1E-3",
                              "1e",
                              "1e+",
                              "1e+5x",
                              "-.5e-2",
                              "+1",
                              " 1",
                              "",
                              "-",
                              ".",
                              "e5",
                              "inf",
                              "-inf",
                              "INFINITY",
                              "infinit",
                              "nan",
                              "-nan",
                              "nan(12ab)",
                              "nan(",
                              "0x1p3",
                              "1,5",
                              "3.4028235e38",
                              "3.5e38",
                              "1e400",
                              "-1e400",
                              "1e-400",
                              "1e-50",
                              "123456789012345678901234567890",
                              "0.1",
                              "0.30000000000000004",
                              "2.2250738585072014e-308",
                              "4.9e-324",
                              "1.17549435e-38",
                              "1.4e-45",
                              "007",
                              "1..2",
                              "12e3.5"};

TEST(FloatChars, PortableReadingMatchesTheStandardLibrary) {
    for (const char* text : kTexts) {
        ExpectSameParse<float>(text);
        ExpectSameParse<double>(text);
    }
}

TEST(FloatChars, PortableShortestTextMatchesTheStandardLibrary) {
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              0.1,
                              0.5,
                              1.5,
                              100.0,
                              1e6,
                              1234567.0,
                              1e20,
                              1e21,
                              1e-4,
                              1e-5,
                              0.000123,
                              123456.0,
                              3.141592653589793,
                              1.0 / 3.0,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double v : doubles) {
        EXPECT_EQ(Mine(v), Theirs(v)) << v;
        // The float is tested apart from the double because its shortest text differs: 1.0 / 3.0
        // needs about half as many digits as a float.
        EXPECT_EQ(Mine(static_cast<float>(v)), Theirs(static_cast<float>(v))) << v;
    }
    // Values of every size and digit count, from a fixed seed.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 20000; ++i) {
        // ldexp scales by a power of two, so sizes run up to 10 * 2^40, about 1.1e13, and down to
        // tiny fractions.
        double v = std::ldexp(mantissa(random), exponent(random));
        // ASSERT stops at the first mismatch instead of printing thousands.
        ASSERT_EQ(Mine(v), Theirs(v)) << v;
        ASSERT_EQ(Mine(static_cast<float>(v)), Theirs(static_cast<float>(v))) << v;
        // Random values nearly always need full length, so rounding to two decimals adds short
        // ones, such as 3.14159 becoming 3.14.
        float f = static_cast<float>(std::round(v * 100.0) / 100.0);
        ASSERT_EQ(Mine(f), Theirs(f)) << f;
    }
}

TEST(FloatChars, PortableScientificMatchesTheStandardLibrary) {
    // Several values test rounding. At precision 0, -2.5 and 15.0 are exact ties and go to the
    // even digit, giving -2e+00 and 2e+01. 2.675 is stored slightly below its written value, so
    // precision 2 gives 2.67e+00.
    for (double v : {0.0, 1.0, -2.5, 15.0, 0.000123456, 98765.4321, 1e300, 2.675}) {
        for (int precision : {0, 1, 2, 5, 12}) {
            char a[64], b[64];
            auto ra = FloatToCharsScientific(a, a + sizeof a, v, precision);
            auto rb = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, precision);
            EXPECT_EQ(std::string(a, ra.ptr), std::string(b, rb.ptr)) << v << " " << precision;
        }
    }
}

TEST(FloatChars, PortableRefusesTooSmallABuffer) {
    char buf[4];
    // "123.25" needs six characters and the buffer has four.
    EXPECT_EQ(FloatToChars(buf, buf + sizeof buf, 123.25).ec, std::errc::value_too_large);
    EXPECT_EQ(FloatToCharsScientific(buf, buf + sizeof buf, 1.5, 3).ec, std::errc::value_too_large);
}

// A locale that writes a decimal comma must change neither reading nor writing.
TEST(FloatChars, PortableIgnoresTheLocalesDecimalComma) {
    // Stays empty unless the test has to build a locale itself, and so decides below whether there
    // is anything to remove.
    std::filesystem::path folder;
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        // setlocale returns null and changes nothing when the locale is not installed, so the loop
        // can simply try the next name.
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = true;
            break;
        }
    }
    if (!comma) {
        std::string pattern = (std::filesystem::temp_directory_path() / "locale-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer; afterwards pattern holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::string command =
            "localedef -i de_DE -f UTF-8 " + pattern + "/de_DE.UTF-8 >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "no locale with a decimal comma";
        // glibc searches LOCPATH for locales, so it must be set before setlocale is called.
        setenv("LOCPATH", pattern.c_str(), 1);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    }
    // Makes sure the comma is really in force, as otherwise the checks below would prove nothing.
    ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
    double v = 0.0;
    std::string_view text = "2.75";
    // A reader that followed the locale would stop at the point and return 2.
    auto r = FloatFromChars(text.data(), text.data() + text.size(), v);
    std::string formatted = Mine(0.125);
    char sci[32];
    auto rs = FloatToCharsScientific(sci, sci + sizeof sci, 0.125, 2);
    // The locale belongs to the whole process, so results are gathered first, then the locale and
    // folder are put back, and only then are the results checked.
    std::setlocale(LC_NUMERIC, "C");
    if (!folder.empty()) {
        unsetenv("LOCPATH");
        std::filesystem::remove_all(folder);
    }
    EXPECT_EQ(r.ec, std::errc());
    EXPECT_EQ(r.ptr, text.data() + text.size());
    EXPECT_EQ(v, 2.75);
    EXPECT_EQ(formatted, "0.125");
    EXPECT_EQ(std::string(sci, rs.ptr), "1.25e-01");
}

} // namespace
