#include "io/JsonMembers.h"

#include <cmath>

#include "base/DateFormat.h"
#include "base/GbkText.h"
#include "io/PlanJsonError.h"

namespace tarnevo {

namespace {

// A span longer than the whole range of dates can only be a mistake, and would carry every
// date that it moves out of range.
constexpr double kLongestSpan = CDateTime::kMaxValue - CDateTime::kMinValue;

[[noreturn]] void Refuse(const std::string& place, const std::string& problem) {
    throw CPlanJsonError(place + "：" + problem);
}

// "第3行第14列" of the byte where the parser stopped.
std::string LineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "第" + IntToText(static_cast<long long>(line)) + "行第" +
           IntToText(static_cast<long long>(column)) + "列";
}

}  // namespace

CJsonMembers::Json CJsonMembers::Parse(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw CPlanJsonError("JSON 语法错误（" + LineAndColumn(text, e.byte) + "）。");
    }
}

CJsonMembers::CJsonMembers(const Json& value, std::string path)
    : object_(value), path_(std::move(path)) {
    if (!value.is_object()) Refuse(path_.empty() ? "JSON" : path_, "应为对象。");
}

std::string CJsonMembers::Place() const {
    return subject_.empty() ? path_ : subject_ + "（" + path_ + "）";
}

std::string CJsonMembers::PlaceOf(const std::string& member) const {
    const std::string path = path_.empty() ? member : path_ + "." + member;
    return subject_.empty() ? path : subject_ + "（" + path + "）";
}

void CJsonMembers::Fail(const std::string& member, const std::string& problem) const {
    Refuse(member.empty() ? Place() : PlaceOf(member), problem);
}

const CJsonMembers::Json* CJsonMembers::Find(const std::string& member) {
    known_.insert(member);
    auto it = object_.find(member);
    return it == object_.end() ? nullptr : &*it;
}

const CJsonMembers::Json& CJsonMembers::Require(const std::string& member) {
    const Json* value = Find(member);
    if (!value) Fail(member, "缺少此项。");
    return *value;
}

std::string CJsonMembers::Text(const std::string& member, const std::string& fallback) {
    const Json* value = Find(member);
    if (!value) return fallback;
    if (!value->is_string()) Fail(member, "应为文本。");
    const std::string& text = value->get_ref<const std::string&>();
    // A stored text ends at its first zero byte; one inside would cut it short.
    if (text.find('\0') != std::string::npos) Fail(member, "文本中不能含有零字符。");
    // Plan files hold GBK: a character without a GBK form could not be saved, so say where it
    // is now rather than fail the save later without a place.
    if (!Utf8ToGbk(text).Exact()) Fail(member, "文本中含有无法保存到计划文件的字符。");
    return text;
}

std::string CJsonMembers::RequiredText(const std::string& member) {
    Require(member);
    return Text(member, std::string());
}

int32_t CJsonMembers::Int(const std::string& member, int32_t fallback, int32_t min,
                          int32_t max) {
    const Json* value = Find(member);
    return value ? IntValue(*value, min, max, PlaceOf(member)) : fallback;
}

CSpan CJsonMembers::Span(const std::string& member, CSpan fallback) {
    const Json* value = Find(member);
    if (!value) return fallback;
    if (!value->is_number()) Fail(member, "应为数字（天数）。");
    const double days = value->get<double>();
    if (!std::isfinite(days) || std::fabs(days) > kLongestSpan) Fail(member, "数值超出范围。");
    return CSpan(days);
}

CDateTime CJsonMembers::Date(const std::string& member, CDateTime fallback) {
    const Json* value = Find(member);
    return value ? DateValue(*value, PlaceOf(member)) : fallback;
}

void CJsonMembers::RefuseUnknown() const {
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!known_.count(it.key())) Fail(it.key(), "未知的成员。");
}

int32_t CJsonMembers::IntValue(const Json& value, int32_t min, int32_t max,
                               const std::string& place) {
    const std::string range = "应为" + IntToText(min) + "到" + IntToText(max) + "之间的整数。";
    double number = 0;
    if (value.is_number_unsigned()) {
        number = static_cast<double>(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        number = static_cast<double>(value.get<int64_t>());
    } else if (value.is_number_float()) {
        number = value.get<double>();
        if (number != std::trunc(number)) Refuse(place, range);
    } else {
        Refuse(place, range);
    }
    if (number < min || number > max) Refuse(place, range);
    return static_cast<int32_t>(number);
}

CDateTime CJsonMembers::DateValue(const Json& value, const std::string& place) {
    if (value.is_null()) return CDateTime::NoDate();
    CDateTime date;
    if (!value.is_string() || !CDateTime::FromIsoString(value.get<std::string>(), date))
        Refuse(place, "应为日期（YYYY-MM-DDTHH:MM:SS）或 null。");
    return date;
}

}  // namespace tarnevo
