#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A formula that does not evaluate, or a result that does not convert to the asked type. Formulas
// are content: the message names the formula so that the table row can be found.
class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Table formulas and small shared helpers. A formula is an arithmetic text with "{0}" for the
// value it transforms ("{0}*1.1+5"); it is evaluated as an XPath 1.0 number expression. Costs,
// upgrade curves, wish chances and skill numbers all go through here. Also the saved-value
// cipher of the preference store (DES-CBC, PKCS#7, Base64) keyed by the build's save code.
class MathEvaluate {
public:
    // Evaluates an arithmetic text: + - * / % (remainder with the sign of the dividend), unary
    // minus, parentheses and the XPath number functions (floor, ceiling, round). Division by
    // zero gives an infinity. Throws FormulaError for a text that is not an expression.
    static double Evaluate(std::string_view expression);

    // Puts the value into every "{0}" of the formula: integers plain, floats with at most 7
    // significant digits, doubles with at most 15, always with "." and never with an exponent.
    static std::string FormatFormula(std::string_view formula, int value);
    static std::string FormatFormula(std::string_view formula, float value);
    static std::string FormatFormula(std::string_view formula, double value);
    static std::string FormatNumber(int value);
    static std::string FormatNumber(float value);
    static std::string FormatNumber(double value);

    // Converting a result back. Rounded: nearest int, halves to even; truncated: toward zero.
    // Both throw FormulaError for not-a-number, infinities and values outside the int range.
    // Narrowed: nearest float.
    static int Rounded(double value);
    static int Truncated(double value);
    static float Narrowed(double value);

    // Upgrade chains: the value at a level is the base with the formula applied level - 1 times,
    // converting back to the value's type after every step. Level 1 or less gives the base.
    static int UpgradeChainRounded(int base, std::string_view formula, int level);
    static int UpgradeChainTruncated(int base, std::string_view formula, int level);
    static float UpgradeChainNarrowed(float base, std::string_view formula, int level);

    // The probability (or price, or bonus) at a level: the formula applied level times to the
    // start value, narrowed to float after each step. Level 0 or less does not evaluate.
    static float ProbalilityCalculate(int level, float probability, std::string_view formula);

    // Save keys of a unit's skill level ("3Skill") and of one of its skill parts ("3SkillPart1").
    static std::string FormatSkillString(int id);
    static std::string FormatSkillPartsString(int id, int index);

    // False for the seven large unit kinds (by a name fragment anywhere in the object's name),
    // which stay out of effects meant for units of normal size.
    static bool CheckNPCName(std::string_view name);

    // The saved-value cipher: DES-CBC with PKCS#7 padding, key and IV both the 8 characters of
    // the save code from index 8, then standard Base64. Decrypt answers none for a text that is
    // not canonical Base64 or does not decipher to a whole padded message.
    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view text);
    // The same with an explicit 8-byte key (also the IV); for tests and tools.
    static std::string Encrypt(std::string_view text, std::string_view key);
    static std::optional<std::string> Decrypt(std::string_view text, std::string_view key);
};
