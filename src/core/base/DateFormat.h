#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Span.h"

namespace tarnevo {

// Formats a date-time with the patterns the program shows:
//   %Y year (4 digits)   %y year in century   %m month   %d day   %H hour   %M minute
//   %S second   %#m %#d %#H the same without leading zeros   %% a percent sign.
// Any other text is copied as it stands (UTF-8). An invalid date-time gives "".
std::string FormatDate(const CDateTime& date, const std::string& pattern);

// Formats a span: %D whole days (truncated), %H / %M / %S the hour, minute and second
// within the day, %% a percent sign.
std::string FormatSpan(const CSpan& span, const std::string& pattern);

// The date-picker patterns: "yyyy", "MM", "dd", "HH" (and "yy", "M", "d", "H"); other
// characters stand as they are. "yyyy-MM-dd" and "yyyy-MM-dd:HH" are the ones in use.
std::string FormatPicker(const CDateTime& date, const std::string& pattern);

// Plain integer to text (the core has no <format> on this toolchain).
std::string IntToText(long long value);

}  // namespace tarnevo
