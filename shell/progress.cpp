/*
 * Converts a stored value of whatever type to a progress flag, with one overload for each
 * alternative of the variant.
 */
#include "shell/progress.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tenfold {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Nothing but white space gives an empty view, which then loads as 0.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

struct LoadRule {
    double operator()(std::monostate) const { return 0; }
    double operator()(bool truth) const { return truth ? 1 : 0; }
    // NaN counts as false, so a stored NaN becomes 0, while unreadable text becomes NaN.
    double operator()(double number) const { return std::isnan(number) ? 0 : number; }
    double operator()(Compound) const { return kNaN; }

    double operator()(const std::string& text) const {
        const std::string_view numeral = trimmed(text);
        if (numeral.empty()) return 0;
        double number = 0;
        // from_chars, unlike strtod, is deaf to the locale.
        const char* last = numeral.data() + numeral.size();
        const auto [end, error] = std::from_chars(numeral.data(), last, number);
        // The whole numeral must be used up: " 1 " gives 1, but "1x" gives NaN. `from_chars` also
        // accepts "inf", which `isfinite` turns away.
        return error == std::errc{} && end == last && std::isfinite(number) ? number : kNaN;
    }
};

}  // namespace

double loadFlag(const StoredValue& stored) {
    return std::visit(LoadRule{}, stored);
}

}  // namespace tenfold
