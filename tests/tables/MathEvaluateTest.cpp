/*
 * Checks the arithmetic behind table formulas, in which `{0}` stands for a number. FormatFormula
 * writes the number into the text, Evaluate turns the text into a double, and Rounded, Truncated
 * or Narrowed converts that to an int or float. The upgrade chains and the probability calculation
 * feed one level's result into the next, so their tests depend on how those steps behave together.
 * The last test repeats some of the checks while CommaLocale holds the process-wide locale, and
 * its destructor must run before other tests rely on a decimal point.
 */
#include "tables/MathEvaluate.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "tables/ConfigRow.h"

namespace {

// The process under a locale that writes numbers with a decimal comma, for as long as it
// lives: LC_NUMERIC of the C library (an installed German or French locale, or one generated
// with localedef into a folder of the test's own) and the C++ global locale.
class CommaLocale {
public:
    CommaLocale() {
        // setlocale returns null and changes nothing for a locale that is not installed, so the
        // loop ends at the first name the system knows.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_NUMERIC, name)) {
                break;
            }
        }
        if (!IsComma()) {
            Generate();
        }
        // Replaces just the number punctuation of the classic locale, so the C++ side needs no
        // installed locale. The locale object owns the facet and deletes it.
        struct Comma : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
        };
        mSavedCpp = std::locale::global(std::locale(std::locale::classic(), new Comma));
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, "C");
        std::locale::global(mSavedCpp);
        // A folder may exist even when localedef failed, so the folder's name decides the cleanup,
        // not the locale. The error_code overload keeps a failed removal from throwing out of the
        // destructor.
        if (!mFolder.empty()) {
            unsetenv("LOCPATH");
            std::error_code ec;
            std::filesystem::remove_all(mFolder, ec);
        }
    }
    // A copy would restore the locale and remove the folder a second time.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Asks the C library alone; the C++ facet is built above and cannot be absent.
    static bool IsComma() { return std::localeconv()->decimal_point[0] == ','; }

private:
    // Failure is not reported here: the locale simply stays as it was, and the test finds out
    // through IsComma.
    void Generate() {
        std::string pattern = (std::filesystem::temp_directory_path() / "locale-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and afterwards pattern
        // holds the real folder name.
        if (!mkdtemp(pattern.data())) {
            return;
        }
        mFolder = pattern;
        const std::string command =
            "localedef -i de_DE -f UTF-8 " + mFolder.string() + "/de_DE.UTF-8 >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) {
            // LOCPATH must be set before setlocale, which looks there for a folder named like the
            // locale.
            setenv("LOCPATH", mFolder.c_str(), 1);
            std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        }
    }

    std::filesystem::path mFolder;
    std::locale mSavedCpp;
};

struct EvalCase {
    const char* formula;
    double input;
    double expected;
};

class FormulaExamples : public ::testing::TestWithParam<EvalCase> {};

TEST_P(FormulaExamples, EvaluatesToTheExpectedNumber) {
    const EvalCase& c = GetParam();
    // The cast picks whole-number formatting; the sample inputs are all whole, so it loses
    // nothing.
    std::string text = MathEvaluate::FormatFormula(c.formula, static_cast<int>(c.input));
    EXPECT_DOUBLE_EQ(MathEvaluate::Evaluate(text), c.expected) << text;
}

// Some samples pin down choices: 10/4 stays 2.5, -10%3 is -1 because the remainder takes the
// dividend's sign, and 1--2 is 1 - (-2) = 3. The formula's own round sends 2.5 to 3, while Rounded
// sends it to 2.
INSTANTIATE_TEST_SUITE_P(
    Samples, FormulaExamples,
    ::testing::Values(EvalCase{"{0}*1.2+10", 50, 70}, EvalCase{"{0}/4", 10, 2.5},
                      EvalCase{"{0}%3", 10, 1}, EvalCase{"floor({0}*0.9)", 25, 22},
                      EvalCase{"{0}-5", -3, -8}, EvalCase{"{0}%{0}", 7, 0},
                      EvalCase{"-{0}%3", 10, -1}, EvalCase{"ceiling({0}/3)", 10, 4},
                      EvalCase{"round({0}/4)", 10, 3}, EvalCase{"({0}+2)*(3-1)", 4, 12},
                      EvalCase{"{0}--2", 1, 3}));

TEST(MathEvaluate, NegativeInputIsSpacedSoItIsNotReadAsPartOfANumber) {
    // No space is inserted: the first minus is read as a sign and the second as subtraction,
    // giving -3 - 5 = -8.
    EXPECT_EQ(MathEvaluate::FormatFormula("{0}-5", -3), "-3-5");
    EXPECT_DOUBLE_EQ(MathEvaluate::Evaluate("-3-5"), -8.0);
}

TEST(MathEvaluate, DivisionByZeroIsInfinityAndDoesNotRound) {
    double result = MathEvaluate::Evaluate(MathEvaluate::FormatFormula("{0}/0", 5));
    EXPECT_TRUE(std::isinf(result));
    EXPECT_GT(result, 0);
    // Evaluating 5/0 succeeds; the error comes at the conversion, since no int can hold infinity.
    EXPECT_THROW(MathEvaluate::Rounded(result), FormulaError);
    EXPECT_THROW(MathEvaluate::Truncated(result), FormulaError);
}

TEST(MathEvaluate, NonNumbersGiveNotANumberAndInvalidTextThrows) {
    EXPECT_TRUE(std::isnan(MathEvaluate::Evaluate("abc")));
    EXPECT_TRUE(std::isnan(MathEvaluate::Evaluate(""))); // the empty element's text
    EXPECT_THROW(MathEvaluate::Rounded(MathEvaluate::Evaluate("abc")), FormulaError);
    for (const char* bad : {"(1+2", "1+", "{0}*2", "1 2", "5)"}) {
        EXPECT_THROW(MathEvaluate::Evaluate(bad), FormulaError) << '"' << bad << '"';
    }
    // The explicit length keeps the null character inside the text. Built from the plain literal,
    // the string would end at "1" and be valid.
    EXPECT_THROW(MathEvaluate::Evaluate(std::string("1\0+2", 4)), FormulaError);
}

TEST(MathEvaluate, RoundedSendsHalvesToEvenTruncatedGoesTowardZero) {
    struct Case {
        double value;
        int rounded;
        int truncated;
    };
    // 2.5 and 3.5 go to the even neighbours 2 and 4, and -2.9 shows the two conversions apart: -3
    // rounded, -2 truncated.
    for (Case c : {Case{2.5, 2, 2}, Case{3.5, 4, 3}, Case{-2.5, -2, -2}, Case{2.9, 3, 2},
                   Case{-2.9, -3, -2}, Case{110.00000000000001, 110, 110}, Case{0.5, 0, 0}}) {
        EXPECT_EQ(MathEvaluate::Rounded(c.value), c.rounded) << c.value;
        EXPECT_EQ(MathEvaluate::Truncated(c.value), c.truncated) << c.value;
    }
    EXPECT_EQ(MathEvaluate::Rounded(MathEvaluate::Evaluate("10 / 4")), 2);
    EXPECT_EQ(MathEvaluate::Truncated(MathEvaluate::Evaluate("10 / 4")), 2);
}

TEST(MathEvaluate, ConversionsRefuseValuesOutsideTheIntRange) {
    EXPECT_EQ(MathEvaluate::Rounded(2147483647.0), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    EXPECT_EQ(MathEvaluate::Rounded(-2147483648.0), -2147483647 - 1);
    EXPECT_THROW(MathEvaluate::Rounded(2147483648.0), FormulaError);
    EXPECT_THROW(MathEvaluate::Truncated(-2147483649.0), FormulaError);
    EXPECT_THROW(MathEvaluate::Truncated(std::numeric_limits<double>::quiet_NaN()), FormulaError);
}

TEST(MathEvaluate, NarrowedIsTheNearestFloat) {
    EXPECT_EQ(MathEvaluate::Narrowed(0.729), 0.729f);
    EXPECT_EQ(MathEvaluate::Narrowed(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(MathEvaluate::Narrowed(-1e300), -std::numeric_limits<float>::infinity());
    // This double lies slightly above the largest float but is still nearest to it, so it does not
    // become infinity as 1e300 does.
    EXPECT_EQ(MathEvaluate::Narrowed(3.4028235e38), std::numeric_limits<float>::max());
}

TEST(MathEvaluate, IntegerUpgradeChainRoundsAtEveryStep) {
    const int expected[] = {100, 110, 121, 133};
    for (int level = 1; level <= 4; ++level) {
        // Level 1 is the base itself, so level n applies the formula n - 1 times: 100, 110, 121,
        // then 133.1 rounded to 133.
        EXPECT_EQ(MathEvaluate::UpgradeChainRounded(100, "{0}*1.1", level), expected[level - 1])
            << "level " << level;
    }
    // Level 0 (an unknown level) keeps the base, as level 1 does.
    EXPECT_EQ(MathEvaluate::UpgradeChainRounded(100, "{0}*1.1", 0), 100);
    EXPECT_EQ(MathEvaluate::UpgradeChainTruncated(10, "{0}*1.5", 3), 22); // 15, then 22.5
    EXPECT_EQ(MathEvaluate::UpgradeChainRounded(10, "{0}*1.5", 3), 22);   // 15, then 22.5 -> 22
    // Tells stepwise rounding from rounding once at the end: 16 * 1.5 is 24, whereas 11 * 1.5 *
    // 1.5 = 24.75 would round to 25.
    EXPECT_EQ(MathEvaluate::UpgradeChainRounded(11, "{0}*1.5", 3), 24);   // 16.5->16, 24
}

TEST(MathEvaluate, FloatUpgradeChainNarrowsAtEveryStep) {
    EXPECT_EQ(MathEvaluate::UpgradeChainNarrowed(1.5f, "{0}*2", 1), 1.5f);
    // Two applications: 1.5 to 3, then 6.
    EXPECT_EQ(MathEvaluate::UpgradeChainNarrowed(1.5f, "{0}*2", 3), 6.0f);
    EXPECT_EQ(MathEvaluate::UpgradeChainNarrowed(0.9f, "{0}*0.9", 3), 0.81f * 0.9f);
}

TEST(MathEvaluate, ProbabilityAppliesTheFormulaLevelTimes) {
    // Levels count from 0 here, so level 2 applies the formula twice (0.9, 0.81, 0.729), where the
    // upgrade chains need level 3 for that.
    EXPECT_EQ(MathEvaluate::ProbalilityCalculate(2, 0.9f, "{0}*0.9"), static_cast<float>(0.729));
    EXPECT_EQ(MathEvaluate::ProbalilityCalculate(1, 0.9f, "{0}*0.9"), static_cast<float>(0.81));
}

TEST(MathEvaluate, ProbabilityAtLevelZeroDoesNotEvaluate) {
    // An invalid formula would throw if it were evaluated.
    EXPECT_EQ(MathEvaluate::ProbalilityCalculate(0, 0.25f, "(((("), 0.25f);
    EXPECT_EQ(MathEvaluate::ProbalilityCalculate(-3, 0.25f, "(((("), 0.25f);
    // Proves the premise of the two checks above: the same text does throw once a level calls for
    // it.
    EXPECT_THROW(MathEvaluate::ProbalilityCalculate(1, 0.25f, "(((("), FormulaError);
}

TEST(MathEvaluate, NumbersAreFormattedWithoutExponentAndWithAPoint) {
    struct FloatCase {
        float value;
        const char* text;
    };
    // Floats keep 7 significant digits and doubles 15, so the argument's type matters: 0.9f
    // widened to double would show as 0.899999976158142. Digits beyond the limit become zeros, as
    // in 12345680.
    for (FloatCase c : {FloatCase{0.9f, "0.9"}, FloatCase{0.81f, "0.81"}, FloatCase{1.5f, "1.5"},
                        FloatCase{100.0f, "100"}, FloatCase{-2.25f, "-2.25"},
                        FloatCase{1.0f / 3.0f, "0.3333333"}, FloatCase{12345678.0f, "12345680"},
                        FloatCase{0.0000015f, "0.0000015"}, FloatCase{0.0f, "0"}}) {
        EXPECT_EQ(MathEvaluate::FormatNumber(c.value), c.text) << c.value;
    }
    EXPECT_EQ(MathEvaluate::FormatNumber(110.00000000000001), "110");
    EXPECT_EQ(MathEvaluate::FormatNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(MathEvaluate::FormatNumber(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(MathEvaluate::FormatNumber(1e20), "100000000000000000000");
    EXPECT_EQ(MathEvaluate::FormatNumber(-42), "-42");
    EXPECT_EQ(MathEvaluate::FormatFormula("{0}+{0}", 0.5f), "0.5+0.5");
}

TEST(MathEvaluate, FormattedSpecialValuesEvaluateBackToThemselves) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(MathEvaluate::Evaluate(MathEvaluate::FormatFormula("{0}", inf)), inf);
    EXPECT_EQ(MathEvaluate::Evaluate(MathEvaluate::FormatFormula("{0}*2", -inf)), -inf);
    // NaN is unequal even to itself, so it needs isnan where the infinities can be compared
    // directly.
    EXPECT_TRUE(std::isnan(MathEvaluate::Evaluate(
        MathEvaluate::FormatFormula("{0}+1", std::numeric_limits<float>::quiet_NaN()))));
    EXPECT_DOUBLE_EQ(MathEvaluate::Evaluate(MathEvaluate::FormatFormula("{0}/10", 1e20)), 1e19);
}

TEST(MathEvaluate, SkillKeys) {
    EXPECT_EQ(MathEvaluate::FormatSkillString(103), "103Skill");
    EXPECT_EQ(MathEvaluate::FormatSkillPartsString(1004, 2), "1004SkillPart2");
}

TEST(MathEvaluate, CheckNPCNameTellsTheSevenLargeKindsApart) {
    // False means a large kind. The name may stand anywhere in the text, as in "EnemyOrcGiant12",
    // but case and spelling must match: "orcgiant" and "DevilLord" count as small.
    for (const char* big : {"OrcGiant", "OrcGiant(Clone)", "EnemyOrcGiant12", "ImperialKnight",
                            "OrcSiege", "DevilLoad", "HellFire", "Robot", "Hydra_3"}) {
        EXPECT_FALSE(MathEvaluate::CheckNPCName(big)) << big;
    }
    for (const char* small : {"Footman", "Orc", "Giant", "orcgiant", "", "DevilLord"}) {
        EXPECT_TRUE(MathEvaluate::CheckNPCName(small)) << small;
    }
}

TEST(MathEvaluate, NumbersAreWrittenAndReadWithAPointUnderACommaLocale) {
    CommaLocale comma;
    // Fails rather than skips: under a point locale the checks below would pass without testing
    // anything. A locale-bound strtod would stop at the point and read "0.9" as 0.
    ASSERT_TRUE(CommaLocale::IsComma())
        << "no comma locale could be had (install the locales package)";
    EXPECT_DOUBLE_EQ(MathEvaluate::Evaluate("0.9*2"), 1.8);
    EXPECT_DOUBLE_EQ(MathEvaluate::Evaluate(MathEvaluate::FormatFormula("{0}*2", 0.25f)), 0.5);
    EXPECT_EQ(MathEvaluate::FormatNumber(0.5f), "0.5");
    EXPECT_EQ(MathEvaluate::FormatNumber(1234.5678), "1234.5678");
    EXPECT_EQ(MathEvaluate::FormatNumber(0.000125), "0.000125");
    EXPECT_EQ(MathEvaluate::UpgradeChainRounded(10, "{0}*1.5", 3), 22);
    float cell = 0.0f;
    EXPECT_TRUE(ConfigRow::ParseFloat("1.5", cell));
    EXPECT_EQ(cell, 1.5f);
    // The table reader refuses the comma form even while the locale itself uses it.
    EXPECT_FALSE(ConfigRow::ParseFloat("1,5", cell));
}

} // namespace
