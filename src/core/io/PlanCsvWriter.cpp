#include "io/PlanCsvWriter.h"

#include <iterator>

#include "base/DateFormat.h"
#include "base/TimeUnit.h"

namespace tarnevo {

namespace {

std::string ShownDate(const CDateTime& date, ETimeUnit unit) {
    if (!date.IsValid() || date.IsNoDate()) return std::string();
    return FormatDate(date, unit == ETimeUnit::Hour ? "%Y-%m-%d-%H" : "%Y-%m-%d");
}

std::string ShownFinish(const CDateTime& date, ETimeUnit unit) {
    if (!date.IsValid() || date.IsNoDate()) return std::string();
    return ShownDate(FinishForDisplay(date, unit), unit);
}

}  // namespace

std::string CPlanCsvWriter::Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CPlanCsvWriter::Write(const CMainProject& project) const {
    const ETimeUnit unit = project.planInfo.timeUnit;
    std::string csv = "\xEF\xBB\xBF";
    csv += "工作代码,工作名称,计划持续时间,最早开始时间,最早结束时间,最迟开始时间,"
           "最迟结束时间,总时差,自由时差,关键工作\r\n";
    std::vector<CWork*> works;
    project.FlattenWorks(works);
    for (const CWork* work : works) {
        const CTimeInfo& t = work->timeInfo;
        const std::string fields[] = {
            work->code,
            work->info.name,
            IntToText(WholeUnits(t.plannedDuration, unit)),
            ShownDate(t.earlyStart, unit),
            ShownFinish(t.earlyFinish, unit),
            ShownDate(t.lateStart, unit),
            ShownFinish(t.lateFinish, unit),
            IntToText(WholeUnits(t.totalFloat, unit)),
            IntToText(WholeUnits(t.freeFloat, unit)),
            work->critical ? "是" : "否",
        };
        for (size_t i = 0; i < std::size(fields); ++i) {
            if (i) csv += ',';
            csv += Field(fields[i]);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace tarnevo
