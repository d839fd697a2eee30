// Formula evaluation on arbitrary text: a formula that is not an expression, or a result that
// does not convert, must be a FormulaError, never a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "tables/MathEvaluate.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first four bytes, when there are that many, are the value put into "{0}".
    int value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
    }
    std::string_view formula(reinterpret_cast<const char*>(data), size);
    try {
        double result = MathEvaluate::Evaluate(formula);
        (void)MathEvaluate::Narrowed(result);
        (void)MathEvaluate::Rounded(result);
        (void)MathEvaluate::Truncated(result);
    } catch (const FormulaError&) {
    }
    if (size >= sizeof value) {
        std::string_view rest = formula.substr(sizeof value);
        try {
            (void)MathEvaluate::Evaluate(MathEvaluate::FormatFormula(rest, value));
            (void)MathEvaluate::UpgradeChainRounded(value, rest, 3);
            (void)MathEvaluate::ProbalilityCalculate(2, static_cast<float>(value), rest);
        } catch (const FormulaError&) {
        }
    }
    return 0;
}
