#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeUnit.h"

namespace tarnevo {

class CBaseProject;
class CWork;

// A field of the catalogue as every user stores it: the id, and the classification code
// number that only the code field uses.
struct CFieldRef {
    int32_t field = 0;
    int32_t codeNumber = 0;

    bool operator==(const CFieldRef&) const = default;
};

// Field ids of the work field catalogue.
namespace WorkField {
inline constexpr int32_t Code = 0;
inline constexpr int32_t Name = 1;
inline constexpr int32_t EarlyFinish = 5;
inline constexpr int32_t EarlyStart = 6;
inline constexpr int32_t PlannedDuration = 11;
inline constexpr int32_t ActualDuration = 12;
inline constexpr int32_t ConstraintKind = 17;
inline constexpr int32_t ConstraintDate = 18;
inline constexpr int32_t ClassCode = 26;
inline constexpr int32_t PlannedImage = 37;
inline constexpr int32_t None = 41;
inline constexpr int32_t Count = 42;  // ids are 0 .. Count - 1
}  // namespace WorkField

// The one place that names a work field and turns a work's field into text. Every view that
// shows a work field (table cells, bar labels, box cells, diagram labels, filters, sort keys)
// asks this catalogue, so the texts agree everywhere. It reads the project's classification
// codes (the titles of the code field) and its time unit; it keeps neither, so one made on a
// project sees the project's later changes.
class CFieldCatalogue {
public:
    explicit CFieldCatalogue(const CBaseProject& project) : project_(project) {}

    // The title of a field; empty for ids without a title and out-of-range ids or codes.
    std::string GetFieldName(int32_t field, int32_t codeNumber = 0) const;
    // A title back to its field: the fixed titles first, then the code names in order.
    std::optional<CFieldRef> ParseFieldName(const std::string& text) const;
    // The text of a work's field, formatted with the project's time unit.
    std::string GetFieldText(const CWork& work, int32_t field, int32_t codeNumber = 0) const;

    // What a column can show, in the order of the settings dialog's field list: "<无>", the
    // fixed fields from "工作代码" to "计划形象进度", then one per classification code.
    std::vector<CFieldRef> ChoosableFields() const;
    // The same without "<无>": every field that gives a work a text.
    std::vector<CFieldRef> AllWorkFields() const;

    ETimeUnit Unit() const;

    // The fields whose text is a date ("%Y-%m-%d..."): 5, 6, 8, 9, 13 to 16 and 18.
    static bool IsDateField(int32_t field);
    static const char* ConstraintName(int32_t kind);
    static const char* WorkTypeName(int32_t type);
    static const char* RelationTypeName(int32_t type);

private:
    std::string StartText(const CDateTime& date) const;
    std::string FinishText(const CDateTime& date) const;
    std::string SpanText(double days) const;

    const CBaseProject& project_;
};

}  // namespace tarnevo
