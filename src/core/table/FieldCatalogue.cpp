/*
 * Maps work field ids to titles and back, and renders a work's value for a field as text. The id
 * is the index into the title table and the case label in GetFieldText, so the two must stay in
 * step. The classification code field is the exception: its title and value are picked by a code
 * number, which indexes the project's codes and the work's code values alike. Dates and spans pass
 * through StartText, FinishText and SpanText, which ask Unit for the plan's time unit on each
 * call.
 */
#include "table/FieldCatalogue.h"

#include <cstdio>

#include "base/DateFormat.h"
#include "model/BaseProject.h"
#include "model/MainProject.h"
#include "model/RelationType.h"
#include "model/Work.h"

namespace tarnevo {

namespace {

// Titles by id; 26 stands for the code names and 27 and 38 have none.
constexpr const char* kTitles[WorkField::Count] = {
    "工作代码",
    "工作名称",
    "外文名称",
    "日历代码",
    "工作类型",
    "最早结束时间",
    "最早开始时间",
    "总时差",
    "最迟开始时间",
    "最迟结束时间",
    "自由时差",
    "计划持续时间",
    "实际持续时间",
    "计划结束时间",
    "实际结束时间",
    "计划开始时间",
    "实际开始时间",
    "限制条件",
    "限制的时间",
    "剩余时间",
    "完成率",
    "紧前关系",
    "紧后关系",
    "计划资源",
    "预算资源",
    "实际资源",
    "",
    "",
    "工程量",
    "完成工程量",
    "工程量完成率",
    "工程量单位",
    "标高",
    "流水段号",
    "起始轴线",
    "结束轴线",
    "工作类别",
    "计划形象进度",
    "",
    "合同金额",
    "实际金额",
    "<无>",
};

// Indexed by constraint kind, 0 to 9; FinishConstraint relies on the same numbering.
constexpr const char* kConstraintNames[] = {
    "<没有限制>",      "计划开始于",      "必须开始于",      "必须完成于", "不得晚于...开始",
    "不得晚于...完成", "不得早于...开始", "不得早于...完成", "越早越好",   "越晚越好",
};

std::string Fixed3(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%0.3f", value);
    return buf;
}

// Joins relations with commas as code, type and lag, for example "A10FS+3,B20SS". The lag is in
// whole time units and is left out when it comes to zero, so a lag too small to make one unit does
// not show.
template <class Entries>
std::string RelationText(const Entries& entries, ETimeUnit unit) {
    std::string text;
    for (const auto& entry : entries) {
        if (!text.empty()) text += ',';
        text += entry->code;
        text += CFieldCatalogue::RelationTypeName(entry->relationType);
        const long lag = WholeUnits(entry->lag, unit);
        if (lag != 0) {
            text += '+';
            text += IntToText(lag);
        }
    }
    return text;
}

// Gives entries such as "name : 2.500", joined by commas, with the amount fixed at three decimals.
template <class Assignments>
std::string ResourceText(const Assignments& assignments) {
    std::string text;
    for (const auto& a : assignments) {
        if (!text.empty()) text += ',';
        text += a->resourceName;
        text += " : ";
        text += Fixed3(a->amount);
    }
    return text;
}

// Kinds 3, 5 and 7 are the ones whose names speak of completion; GetFieldText uses this to choose
// between FinishText and StartText for the constraint date.
bool FinishConstraint(int32_t kind) {
    return kind == 3 || kind == 5 || kind == 7;
}

}  // namespace

ETimeUnit CFieldCatalogue::Unit() const {
    // Sub-networks carry project information of their own; the plan's unit is the main one's.
    const CBaseProject& root = project_.mainProject ? *project_.mainProject : project_;
    return root.planInfo.timeUnit;
}

// These ids are exactly the ones GetFieldText sends through StartText or FinishText. A date field
// added there has to be added here too.
bool CFieldCatalogue::IsDateField(int32_t field) {
    switch (field) {
        case 5:
        case 6:
        case 8:
        case 9:
        case 13:
        case 14:
        case 15:
        case 16:
        case 18: return true;
        default: return false;
    }
}

// A kind outside 0 to 9 reads as "no constraint" and never indexes past the table.
const char* CFieldCatalogue::ConstraintName(int32_t kind) {
    return kind >= 0 && kind <= 9 ? kConstraintNames[kind] : kConstraintNames[0];
}

const char* CFieldCatalogue::WorkTypeName(int32_t type) {
    switch (type) {
        case WorkType::Normal: return "普通工作";
        case WorkType::Auxiliary: return "辅助工作";
        case WorkType::Milestone: return "里程牌工作";
        default: return "";
    }
}

const char* CFieldCatalogue::RelationTypeName(int32_t type) {
    switch (type) {
        case RelationType::FF: return "FF";
        case RelationType::SF: return "SF";
        case RelationType::SS: return "SS";
        default: return "FS";  // stored values outside the four read as finish-to-start
    }
}

std::string CFieldCatalogue::GetFieldName(int32_t field, int32_t codeNumber) const {
    if (field < 0 || field >= WorkField::Count) return std::string();
    if (field == WorkField::ClassCode) {
        // The sign is tested before the cast, since a negative number would turn into a huge
        // size_t.
        if (codeNumber < 0 || static_cast<size_t>(codeNumber) >= project_.codes.size())
            return std::string();
        return project_.codes[static_cast<size_t>(codeNumber)]->name;
    }
    return kTitles[field];
}

// Matching is exact. A classification code named like a fixed title is not found, because the
// fixed titles come first, and of two codes with the same name the first wins.
std::optional<CFieldRef> CFieldCatalogue::ParseFieldName(const std::string& text) const {
    for (int32_t id = 0; id < WorkField::Count; ++id) {
        // Skipping blank titles keeps an empty text from matching id 26, 27 or 38. Id 26 is
        // matched below by the code names instead.
        if (id == WorkField::ClassCode || *kTitles[id] == '\0') continue;
        if (text == kTitles[id]) return CFieldRef{id, 0};
    }
    for (size_t k = 0; k < project_.codes.size(); ++k)
        if (project_.codes[k]->name == text)
            return CFieldRef{WorkField::ClassCode, static_cast<int32_t>(k)};
    return std::nullopt;
}

std::vector<CFieldRef> CFieldCatalogue::ChoosableFields() const {
    std::vector<CFieldRef> fields{{WorkField::None, 0}};
    for (CFieldRef f : AllWorkFields()) fields.push_back(f);
    return fields;
}

// Ids 0 to 37 without 26 and 27 give 36 fixed fields; a project with two codes adds two entries of
// field 26, numbered 0 and 1, for 38 in all. Ids from 38 up stay out, as GetFieldText has no text
// for them.
std::vector<CFieldRef> CFieldCatalogue::AllWorkFields() const {
    std::vector<CFieldRef> fields;
    for (int32_t id = 0; id <= WorkField::PlannedImage; ++id)
        if (id != WorkField::ClassCode && id != 27) fields.push_back({id, 0});
    for (size_t k = 0; k < project_.codes.size(); ++k)
        fields.push_back({WorkField::ClassCode, static_cast<int32_t>(k)});
    return fields;
}

std::string CFieldCatalogue::StartText(const CDateTime& date) const {
    // An invalid date, the no-date value and any date in year 100 show as blank. IsValid is asked
    // first, before the date is taken apart.
    if (!date.IsValid() || date.IsNoDate() || date.Year() == 100) return std::string();
    return FormatDate(date, Unit() == ETimeUnit::Hour ? "%Y-%m-%d-%H" : "%Y-%m-%d");
}

std::string CFieldCatalogue::FinishText(const CDateTime& date) const {
    // The same test as in StartText runs here on the original date, so that FinishForDisplay is
    // applied to real dates only; StartText then formats the adjusted date.
    if (!date.IsValid() || date.IsNoDate() || date.Year() == 100) return std::string();
    return StartText(FinishForDisplay(date, Unit()));
}

// Spans are held in days and shown as a bare count of the plan's units: in an hourly plan 0.5 days
// are 12 units.
std::string CFieldCatalogue::SpanText(double days) const {
    return IntToText(WholeUnits(days, Unit()));
}

std::string CFieldCatalogue::GetFieldText(const CWork& work, int32_t field,
                                          int32_t codeNumber) const {
    const CTimeInfo& t = work.timeInfo;
    const CWorkInfo& info = work.info;
    const ETimeUnit unit = Unit();
    switch (field) {
        case 0: return work.code;
        case 1: return info.name;
        case 2: return info.foreignName;
        case 3: return work.calendarCode;
        case 4: return WorkTypeName(work.workType);
        case 5: return FinishText(t.earlyFinish);
        case 6: return StartText(t.earlyStart);
        case 7: return SpanText(t.totalFloat.days);
        case 8: return StartText(t.lateStart);
        case 9: return FinishText(t.lateFinish);
        case 10: return SpanText(t.freeFloat.days);
        case 11: return SpanText(t.plannedDuration.days);
        case 12:
            // An actual duration of zero shows as blank, whereas the other spans go to SpanText
            // even at zero.
            return t.actualDuration.days == 0.0 ? std::string() : SpanText(t.actualDuration.days);
        case 13: return FinishText(t.plannedFinish);
        case 14: return FinishText(t.actualFinish);
        case 15: return StartText(t.plannedStart);
        case 16: return StartText(t.actualStart);
        case 17: return ConstraintName(t.constraintKind);
        case 18:
            // Kinds outside 1..9 show as no constraint, so they have no date either.
            if (t.constraintKind < 1 || t.constraintKind > 9) return std::string();
            return FinishConstraint(t.constraintKind) ? FinishText(t.constraintDate)
                                                      : StartText(t.constraintDate);
        case 19: return SpanText(t.remainingDuration.days);
        case 20: return IntToText(t.percentComplete).append(1, '%');
        case 21: return RelationText(work.predecessors, unit);
        case 22: return RelationText(work.successors, unit);
        case 23: return ResourceText(work.resources.planned);
        case 24: return ResourceText(work.resources.budget);
        case 25: return ResourceText(work.resources.actual);
        case 26:
            // Checked against the work's own list, which may be shorter than the project's list of
            // codes; a missing entry shows as blank.
            if (codeNumber < 0 || static_cast<size_t>(codeNumber) >= work.codeValues.size())
                return std::string();
            return work.codeValues[static_cast<size_t>(codeNumber)].value;
        case 28: return Fixed3(work.quantity);
        case 29: return Fixed3(work.completedQuantity);
        case 30: return IntToText(work.quantityRate);
        case 31: return work.quantityUnit;
        case 32: return info.elevation;
        case 33: return info.segmentNo;
        case 34: return info.startAxis;
        case 35: return info.endAxis;
        case 36: return info.category;
        case 37: return info.plannedImage;
        default: return std::string();  // 27, 38 to 41 and ids outside the catalogue
    }
}

}  // namespace tarnevo
