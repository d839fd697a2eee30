/*
 * Turns table formulas into numbers and enciphers saved values. A formula goes through
 * FormatFormula, which writes the value in as plain decimal text, then Evaluate, which rewrites
 * the operators and has pugixml compute an XPath number, then Rounded, Truncated or Narrowed; the
 * chain methods repeat that trip, feeding each converted result into the next step. Encrypt and
 * Decrypt mirror each other using nettle's DES and Base64, and their one-argument forms take the
 * key from SaveKey. Apart from the C locale object made on first use, no state is kept between
 * calls.
 */
#include "tables/MathEvaluate.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <locale.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <pugixml.hpp>

#include "GameBuildSettings.h"
#include "platform/text/FloatChars.h"

namespace {

// Plain decimal notation with at most `digits` significant digits: the XPath number grammar
// has no exponent, so large and tiny values are written out in full. Infinities and NaN are
// written as the divisions that produce them, so a formula sees the same value.
std::string FormatSignificant(double value, int digits) {
    if (std::isnan(value)) {
        return "(0/0)";
    }
    if (std::isinf(value)) {
        return value > 0 ? "(1/0)" : "(-1/0)";
    }
    // Catches -0.0 as well, which compares equal to 0.0, so the sign of a zero is dropped.
    if (value == 0.0) {
        return "0";
    }
    // to_chars writes "." whatever the process's locale says.
    std::array<char, 64> buf{};
    // The precision counts digits after the point, hence digits - 1: with 7 digits 1234.5 becomes
    // 1.234500e+03.
    auto [end, ec] =
        platform::FloatToCharsScientific(buf.data(), buf.data() + buf.size(), value, digits - 1);
    std::string_view text(buf.data(),
                          ec == std::errc() ? static_cast<size_t>(end - buf.data()) : 0);
    if (text.empty()) {
        return "0";
    }
    bool negative = false;
    if (text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    size_t e = text.find('e');
    std::string mantissa;
    // Collect the digits without the point: 1.234500e+03 gives 1234500, cut below to 12345, and
    // exponent 3 puts the point back after four digits, 1234.5.
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            mantissa.push_back(c);
        }
    }
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }
    std::string out = negative ? "-" : "";
    if (exponent >= 0) {
        size_t intDigits = static_cast<size_t>(exponent) + 1;
        // An integer part longer than the mantissa is filled with zeros: 1500000 has mantissa 15
        // and exponent 6, so five zeros follow.
        if (mantissa.size() <= intDigits) {
            out += mantissa;
            out.append(intDigits - mantissa.size(), '0');
        } else {
            out += mantissa.substr(0, intDigits);
            out += '.';
            out += mantissa.substr(intDigits);
        }
    } else {
        out += "0.";
        // 0.05 has exponent -2, so one zero stands between the point and the mantissa 5.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += mantissa;
    }
    return out;
}

// pugixml reads a formula's numbers with strtod, which follows the process's LC_NUMERIC: under
// a comma locale "0.9" would read as 0 without an error. Formulas are read under the C locale
// on the evaluating thread, whatever the rest of the process uses.
class ClassicNumbers {
public:
    // uselocale changes the calling thread alone and returns its former locale. If the C locale
    // could not be made, mPrevious stays null and the destructor leaves the thread as it is.
    ClassicNumbers() : mPrevious(Classic() ? uselocale(Classic()) : nullptr) {}
    ~ClassicNumbers() {
        if (mPrevious) {
            uselocale(mPrevious);
        }
    }
    // A copy would restore the thread's locale a second time.
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    static locale_t Classic() {
        static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        return classic;
    }
    locale_t mPrevious;
};

// Inserted text is not scanned again. The value goes in without parentheses: 10-{0} with -3
// becomes 10--3, which Evaluate spaces out into a subtraction and a unary minus, giving 13.
std::string Substitute(std::string_view formula, std::string_view value) {
    std::string out;
    out.reserve(formula.size() + value.size());
    size_t pos = 0;
    while (true) {
        size_t at = formula.find("{0}", pos);
        if (at == std::string_view::npos) {
            out += formula.substr(pos);
            return out;
        }
        out += formula.substr(pos, at - pos);
        out += value;
        pos = at + 3;
    }
}

std::string_view SaveKey() {
    // At least 16 characters are needed for the eight from index 8 to be taken. A shorter code
    // gives an empty key, for which Encrypt returns an empty string and Decrypt returns none.
    std::string_view code = GameBuildSettings::SaveCode();
    return code.size() >= 16 ? code.substr(8, 8) : std::string_view{};
}

// nettle's CBC functions pass the cipher an untyped context; this wrapper and the next restore its
// type, so no function pointer has to be cast.
void DesEncryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

void DesDecryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// nettle's decoder skips white space and accepts unpadded text; saved values are always whole
// padded quads of the standard alphabet, so anything else is damage.
bool IsCanonicalBase64(std::string_view text) {
    // Passing this test also means at least four characters, so reading the last but one below
    // stays in range.
    if (text.empty() || text.size() % 4 != 0) {
        return false;
    }
    size_t padding = 0;
    if (text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    // Just the one or two closing = are skipped; an = further forward, as in A===, fails the
    // letter test.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Letter(text[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

// XPath spells division div and remainder mod, and a minus joined to a name would be read as part
// of that name, so operators are set off by spaces: 7%4/2 becomes number(7 mod 4 div 2), which is
// 1.5.
double MathEvaluate::Evaluate(std::string_view expression) {
    std::string rewritten = "number(";
    rewritten.reserve(expression.size() * 2 + 8);
    for (char c : expression) {
        switch (c) {
        case '+':
        case '-':
        case '*':
            rewritten += ' ';
            rewritten += c;
            rewritten += ' ';
            break;
        case '/':
            rewritten += " div ";
            break;
        case '%':
            rewritten += " mod ";
            break;
        case '\0':
            // The query is built from c_str(), which would end at the zero and drop the rest
            // unnoticed. The message quotes at most 200 characters of the formula.
            throw FormulaError("formula \"" + std::string(expression.substr(0, 200)) +
                               "\": contains a zero character");
        default:
            rewritten += c;
        }
    }
    rewritten += ')';
    pugi::xml_document doc;
    doc.append_child("r");
    // Must stand before the query is built, because number literals are converted while it
    // compiles. The destructor puts the locale back on the exception path too.
    ClassicNumbers classic;
    try {
        pugi::xpath_query query(rewritten.c_str());
        return query.evaluate_number(doc);
    } catch (const pugi::xpath_exception& e) {
        throw FormulaError("formula \"" + std::string(expression.substr(0, 200)) +
                           "\": " + e.what());
    }
}

std::string MathEvaluate::FormatNumber(int value) {
    return std::to_string(value);
}
std::string MathEvaluate::FormatNumber(float value) {
    // Seven digits hide the noise of widening to double: 0.1f is about 0.10000000149 and is
    // written as 0.1.
    return FormatSignificant(value, 7);
}
std::string MathEvaluate::FormatNumber(double value) {
    return FormatSignificant(value, 15);
}

std::string MathEvaluate::FormatFormula(std::string_view formula, int value) {
    return Substitute(formula, FormatNumber(value));
}
std::string MathEvaluate::FormatFormula(std::string_view formula, float value) {
    return Substitute(formula, FormatNumber(value));
}
std::string MathEvaluate::FormatFormula(std::string_view formula, double value) {
    return Substitute(formula, FormatNumber(value));
}

int MathEvaluate::Rounded(double value) {
    double r = std::nearbyint(value); // the default rounding mode sends halves to even
    // Written as a negated range test because comparisons with NaN are false, so NaN throws as
    // well.
    if (!(r >= static_cast<double>(INT_MIN) && r <= static_cast<double>(INT_MAX))) {
        throw FormulaError("formula result " + FormatNumber(value) + " does not round to an int");
    }
    return static_cast<int>(r);
}

// 2.9 gives 2 and -2.9 gives -2. The range is tested after truncation, so 2147483647.9 still fits.
int MathEvaluate::Truncated(double value) {
    double r = std::trunc(value);
    if (!(r >= static_cast<double>(INT_MIN) && r <= static_cast<double>(INT_MAX))) {
        throw FormulaError("formula result " + FormatNumber(value) +
                           " does not truncate to an int");
    }
    return static_cast<int>(r);
}

float MathEvaluate::Narrowed(double value) {
    // Beyond the largest float the cast is not defined by the language; round as IEEE does.
    constexpr double roundsToInfinity = static_cast<double>(FLT_MAX) + 0x1p103;
    // Neighbouring floats just below FLT_MAX lie 2^104 apart, so FLT_MAX + 2^103 is the rounding
    // midpoint: from there on the result is infinite, below it FLT_MAX. Infinities and NaN skip
    // this branch and pass through the cast.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX)) {
        float big = std::fabs(value) >= roundsToInfinity ? HUGE_VALF : FLT_MAX;
        return std::copysign(big, static_cast<float>(value > 0 ? 1 : -1));
    }
    return static_cast<float>(value);
}

// Each step works on the already rounded value, so the steps cannot be merged: base 100 with
// {0}*1.1+5 at level 3 goes to 115, then 131.5, which rounds to 132.
int MathEvaluate::UpgradeChainRounded(int base, std::string_view formula, int level) {
    int value = base;
    for (int i = 1; i < level; ++i) {
        value = Rounded(Evaluate(FormatFormula(formula, value)));
    }
    return value;
}

// The same base 100, formula {0}*1.1+5 and level 3 end at 131 here, since 131.5 loses its
// fraction.
int MathEvaluate::UpgradeChainTruncated(int base, std::string_view formula, int level) {
    int value = base;
    for (int i = 1; i < level; ++i) {
        value = Truncated(Evaluate(FormatFormula(formula, value)));
    }
    return value;
}

// Unlike the int chains, an infinite or NaN step does not throw; it is written as a division by
// zero and carried into the next step.
float MathEvaluate::UpgradeChainNarrowed(float base, std::string_view formula, int level) {
    float value = base;
    for (int i = 1; i < level; ++i) {
        value = Narrowed(Evaluate(FormatFormula(formula, value)));
    }
    return value;
}

// Counts from 0, so it applies the formula once more than UpgradeChainNarrowed at the same level:
// 100 with {0}+10 at level 3 gives 130, not 120.
float MathEvaluate::ProbalilityCalculate(int level, float probability, std::string_view formula) {
    float value = probability;
    for (int i = 0; i < level; ++i) {
        value = Narrowed(Evaluate(FormatFormula(formula, value)));
    }
    return value;
}

// Stored levels are found by this exact text, so changing the suffix would lose touch with
// existing saves.
std::string MathEvaluate::FormatSkillString(int id) {
    return std::to_string(id) + "Skill";
}

std::string MathEvaluate::FormatSkillPartsString(int id, int index) {
    return std::to_string(id) + "SkillPart" + std::to_string(index);
}

bool MathEvaluate::CheckNPCName(std::string_view name) {
    static constexpr std::array<std::string_view, 7> bigKinds = {
        "ImperialKnight", "OrcGiant", "OrcSiege", "DevilLoad", "HellFire", "Robot", "Hydra"};
    for (std::string_view kind : bigKinds) {
        // The match is case-sensitive and may sit anywhere, so OrcGiant(Clone) is refused too; an
        // empty name passes.
        if (name.find(kind) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

std::string MathEvaluate::Encrypt(std::string_view text) {
    return Encrypt(text, SaveKey());
}

std::optional<std::string> MathEvaluate::Decrypt(std::string_view text) {
    return Decrypt(text, SaveKey());
}

std::string MathEvaluate::Encrypt(std::string_view text, std::string_view key) {
    // An empty result can only mean a key of the wrong size, because even an empty text is padded
    // to a full block.
    if (key.size() != DES_KEY_SIZE) {
        return {};
    }
    // Between 1 and 8 bytes, each holding the count: five characters get three bytes of 3, and
    // eight get a whole extra block, so Decrypt can rely on the last byte.
    size_t pad = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
    std::string plain(text);
    plain.append(pad, static_cast<char>(pad));
    std::string cipher(plain.size(), '\0');

    des_ctx ctx;
    des_set_key(&ctx, reinterpret_cast<const uint8_t*>(key.data())); // weak keys still work
    // cbc_encrypt overwrites the IV as it goes, so it works on a copy of the key.
    std::array<uint8_t, DES_BLOCK_SIZE> iv;
    std::copy(key.begin(), key.end(), iv.begin());
    cbc_encrypt(&ctx, DesEncryptBlocks, DES_BLOCK_SIZE, iv.data(), plain.size(),
                reinterpret_cast<uint8_t*>(cipher.data()),
                reinterpret_cast<const uint8_t*>(plain.data()));

    // The raw encoder writes no terminator, so the string has exactly the encoded size: 8 cipher
    // bytes give 12 characters.
    std::string out(BASE64_ENCODE_RAW_LENGTH(cipher.size()), '\0');
    base64_encode_raw(out.data(), cipher.size(), reinterpret_cast<const uint8_t*>(cipher.data()));
    return out;
}

std::optional<std::string> MathEvaluate::Decrypt(std::string_view text, std::string_view key) {
    if (key.size() != DES_KEY_SIZE || !IsCanonicalBase64(text)) {
        return std::nullopt;
    }
    // Sized for the largest possible result; the decoder reports the real length, and the string
    // is cut to it below.
    std::string cipher(BASE64_DECODE_LENGTH(text.size()), '\0');
    base64_decode_ctx b64;
    base64_decode_init(&b64);
    size_t length = cipher.size();
    if (!base64_decode_update(&b64, &length, reinterpret_cast<uint8_t*>(cipher.data()), text.size(),
                              text.data()) ||
        !base64_decode_final(&b64)) {
        return std::nullopt;
    }
    cipher.resize(length);
    // CBC needs whole blocks, and reading the last byte of plain below needs at least one.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
        return std::nullopt;
    }

    des_ctx ctx;
    des_set_key(&ctx, reinterpret_cast<const uint8_t*>(key.data()));
    std::array<uint8_t, DES_BLOCK_SIZE> iv;
    std::copy(key.begin(), key.end(), iv.begin());
    std::string plain(cipher.size(), '\0');
    cbc_decrypt(&ctx, DesDecryptBlocks, DES_BLOCK_SIZE, iv.data(), cipher.size(),
                reinterpret_cast<uint8_t*>(plain.data()),
                reinterpret_cast<const uint8_t*>(cipher.data()));

    auto pad = static_cast<unsigned char>(plain.back());
    // The count must be one that Encrypt can write; the upper limit also keeps the subtraction
    // below from wrapping.
    if (pad == 0 || pad > DES_BLOCK_SIZE) {
        return std::nullopt;
    }
    // All the padding bytes must repeat the count, otherwise the key or the text does not match
    // and no value is returned.
    for (size_t i = plain.size() - pad; i < plain.size(); ++i) {
        if (static_cast<unsigned char>(plain[i]) != pad) {
            return std::nullopt;
        }
    }
    plain.resize(plain.size() - pad);
    return plain;
}
