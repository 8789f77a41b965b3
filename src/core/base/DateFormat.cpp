/*
 * Turns dates, spans and integers into text by walking a pattern byte by byte. FormatDate and
 * FormatSpan react to percent codes, FormatPicker to runs of the same letter, and all three pad
 * numbers through AppendNumber. A value that is invalid or cannot be converted gives an empty
 * string whatever the pattern holds.
 */
#include "base/DateFormat.h"

#include <cstdio>

namespace tarnevo {

namespace {

// width is a minimum: 7 with width 2 gives "07", 123 keeps its three digits, and width 1 adds no
// zeros.
void AppendNumber(std::string& out, long long value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, value);
    out += buf;
}

}  // namespace

std::string IntToText(long long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", value);
    return buf;
}

std::string FormatDate(const CDateTime& date, const std::string& pattern) {
    CCivilDateTime c;
    if (!date.ToCivil(c)) return std::string();
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A percent sign at the very end has no code after it and is copied as text.
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        char f = pattern[++i];
        int width = 2;
        // The # counts as a modifier only if a code follows; a pattern ending in "%#" reaches the
        // default branch and comes out unchanged.
        if (f == '#' && i + 1 < pattern.size()) {
            width = 1;
            f = pattern[++i];
        }
        switch (f) {
        case 'Y': AppendNumber(out, c.year, width == 1 ? 1 : 4); break;
        case 'y': AppendNumber(out, c.year % 100, width); break;
        case 'm': AppendNumber(out, c.month, width); break;
        case 'd': AppendNumber(out, c.day, width); break;
        case 'H': AppendNumber(out, c.hour, width); break;
        case 'M': AppendNumber(out, c.minute, width); break;
        case 'S': AppendNumber(out, c.second, width); break;
        case 'j': AppendNumber(out, c.dayOfYear, width == 1 ? 1 : 3); break;
        case '%': out += '%'; break;
        // Unknown codes are written back whole, including the # that was skipped above.
        default:
            out += '%';
            if (width == 1) out += '#';
            out += f;
        }
    }
    return out;
}

std::string FormatSpan(const CSpan& span, const std::string& pattern) {
    if (!span.IsValid()) return std::string();
    // Time parts come from the whole span rounded to the second, as days + time of day.
    const double totalSeconds = span.days * 86400.0;
    // The cast cuts toward zero, so half a second is added away from zero first: -1.6 becomes -2.1
    // and then -2.
    const long long seconds = static_cast<long long>(totalSeconds >= 0 ? totalSeconds + 0.5
                                                                        : totalSeconds - 0.5);
    // The time parts carry no sign. A span of -1.25 days is 108000 seconds here, and %H gives 30 %
    // 24, so "06".
    const long long magnitude = seconds < 0 ? -seconds : seconds;
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        char f = pattern[++i];
        switch (f) {
        case 'D': out += IntToText(span.WholeDays()); break;
        case 'H': AppendNumber(out, (magnitude / 3600) % 24, 2); break;
        case 'M': AppendNumber(out, (magnitude / 60) % 60, 2); break;
        case 'S': AppendNumber(out, magnitude % 60, 2); break;
        case '%': out += '%'; break;
        default:
            out += '%';
            out += f;
        }
    }
    return out;
}

std::string FormatPicker(const CDateTime& date, const std::string& pattern) {
    CCivilDateTime c;
    if (!date.ToCivil(c)) return std::string();
    std::string out;
    size_t i = 0;
    // Counts how often ch repeats from i on. It reads i by reference, so i may move only after the
    // run has been handled.
    auto run = [&](char ch) {
        size_t n = 0;
        while (i + n < pattern.size() && pattern[i + n] == ch) ++n;
        return n;
    };
    while (i < pattern.size()) {
        const char ch = pattern[i];
        const size_t n = (ch == 'y' || ch == 'M' || ch == 'd' || ch == 'H' || ch == 'm' ||
                          ch == 's')
                             ? run(ch)
                             : 1;
        switch (ch) {
        case 'y':
            // For 2007, "yyyy" gives "2007", "yy" and "yyy" give "07", and "y" gives "7".
            if (n >= 4) AppendNumber(out, c.year, 4);
            else AppendNumber(out, c.year % 100, n == 1 ? 1 : 2);
            break;
        case 'M': AppendNumber(out, c.month, n >= 2 ? 2 : 1); break;
        case 'd': AppendNumber(out, c.day, n >= 2 ? 2 : 1); break;
        case 'H': AppendNumber(out, c.hour, n >= 2 ? 2 : 1); break;
        case 'm': AppendNumber(out, c.minute, n >= 2 ? 2 : 1); break;
        case 's': AppendNumber(out, c.second, n >= 2 ? 2 : 1); break;
        default: out += ch;
        }
        i += n;
    }
    return out;
}

}  // namespace tarnevo
