#include "io/JsonMembers.h"

#include <cmath>

#include "base/DateFormat.h"
#include "base/GbkText.h"
#include "io/PlanJsonError.h"
#include "io/PlanJsonNames.h"

namespace tarnevo {

namespace {

// A span longer than the whole range of dates can only be a mistake, and would carry every
// date that it moves out of range.
constexpr double kLongestSpan = CDateTime::kMaxValue - CDateTime::kMinValue;

[[noreturn]] void Refuse(const std::string& place, const std::string& problem) {
    throw CPlanJsonError(place + "：" + problem);
}

}  // namespace

CJsonMembers::CJsonMembers(const Json& value, std::string path)
    : object_(value), path_(std::move(path)) {
    if (!value.is_object()) Refuse(path_.empty() ? "JSON" : path_, "应为对象。");
}

std::string CJsonMembers::Place() const {
    return PlaceText(subject_, path_);
}

std::string CJsonMembers::PlaceOf(const std::string& member) const {
    return PlaceText(subject_, path_.empty() ? member : path_ + "." + member);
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
    if (!SpanFits(days)) Fail(member, kSpanOutOfRange);
    return CSpan(days);
}

bool CJsonMembers::SpanFits(double days) {
    return std::isfinite(days) && std::fabs(days) <= kLongestSpan;
}

CDateTime CJsonMembers::Date(const std::string& member, CDateTime fallback) {
    const Json* value = Find(member);
    return value ? DateValue(*value, PlaceOf(member)) : fallback;
}

void CJsonMembers::RefuseUnknown() const {
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!known_.count(it.key())) Fail(it.key(), "未知的成员。");
}

std::string CJsonMembers::ElementPath(const std::string& path, size_t i) {
    return path + "[" + IntToText(static_cast<long long>(i)) + "]";
}

std::string CJsonMembers::PlaceText(const std::string& subject, const std::string& path) {
    return subject.empty() ? path : subject + "（" + path + "）";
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
    // Only the full form that export writes: a file has one way of giving a date.
    static constexpr size_t kFullForm = sizeof "YYYY-MM-DDTHH:MM:SS" - 1;
    CDateTime date;
    if (!value.is_string() || value.get_ref<const std::string&>().size() != kFullForm ||
        !CDateTime::FromIsoString(value.get_ref<const std::string&>(), date))
        Refuse(place, "应为日期（YYYY-MM-DDTHH:MM:SS）或 null。");
    return date;
}

}  // namespace tarnevo
