#include "model/WorkCodeLess.h"

#include <string_view>

namespace tarnevo {

namespace {

// The digits without leading zeros; numbers are compared by length, then digit by digit,
// which needs no conversion and cannot overflow.
std::string_view Significant(const std::string& digits) {
    std::string_view view(digits);
    while (view.size() > 1 && view.front() == '0') view.remove_prefix(1);
    return view;
}

}  // namespace

bool CWorkCodeLess::IsNumber(const std::string& code) {
    if (code.empty()) return false;
    for (char c : code)
        if (c < '0' || c > '9') return false;
    return true;
}

bool CWorkCodeLess::operator()(const std::string& a, const std::string& b) const {
    const bool aNumber = IsNumber(a);
    const bool bNumber = IsNumber(b);
    if (aNumber != bNumber) return aNumber;
    if (!aNumber) return a < b;
    const std::string_view sa = Significant(a);
    const std::string_view sb = Significant(b);
    if (sa.size() != sb.size()) return sa.size() < sb.size();
    if (sa != sb) return sa < sb;
    return a < b;
}

}  // namespace tarnevo
