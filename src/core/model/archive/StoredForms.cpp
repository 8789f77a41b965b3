// Stored forms of the project model's records, in the order the plan file holds their fields.
#include "model/ChildProject.h"
#include "model/MainProject.h"
#include "model/PlanInfo.h"
#include "model/PlanSetting.h"
#include "model/PosRelat.h"
#include "model/PreRelat.h"
#include "model/SplitRec.h"
#include "model/TimeInfo.h"
#include "model/Work.h"
#include "model/WorkCode.h"
#include "model/WorkInfo.h"
#include "model/archive/Archive.h"

namespace tarnevo {

// The order of the calls is the file layout in both directions, so a field moved or added here
// changes what existing files mean unless a new version tells the forms apart.
void CPreRelat::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CPreRelat");
    ar.Span(lag);
    ar.Text(code);
    ar.RawWord(relationType);
}

void CPosRelat::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CPosRelat");
    ar.Span(lag);
    ar.Text(code);
    // The line index comes before the relation type; otherwise the layout matches CPreRelat.
    ar.Int32(relationLineIndex);
    ar.RawWord(relationType);
}

void CSplitRec::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CSplitRec");
    ar.DateTime(start);
    ar.Span(length);
    ar.Text(text);
}

void CWorkCode::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CWorkCode");
    ar.Text(codeName);
    ar.Text(value);
}

void CWorkInfo::Serialize(CArchive& ar) {
    // A local, not a member: storing starts from 2 and so writes the longer form, while loading
    // replaces it with the file's version.
    int32_t version = 2;
    ar.Version(version, {1, 2}, "CWorkInfo");
    ar.Text(extraText);
    ar.Text(foreignName);
    ar.Text(name);
    // A version 1 record ends after the name. The six later texts are cleared so that an object
    // read into again keeps no old values.
    if (version == 1) {
        segmentNo.clear();
        elevation.clear();
        startAxis.clear();
        endAxis.clear();
        category.clear();
        plannedImage.clear();
        return;
    }
    ar.Text(segmentNo);
    ar.Text(elevation);
    ar.Text(startAxis);
    ar.Text(endAxis);
    ar.Text(category);
    ar.Text(plannedImage);
}

// Dates and spans are mixed with plain int32 fields, and the int32 fields take any value the file
// holds.
void CTimeInfo::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CTimeInfo");
    ar.DateTime(actualStart);
    ar.DateTime(actualFinish);
    ar.DateTime(earlyFinish);
    ar.DateTime(earlyStart);
    ar.Span(actualDuration);
    ar.Span(freeFloat);
    ar.Int32(logicLength);
    ar.Int32(logicEnd);
    ar.Int32(logicStart);
    ar.DateTime(lateFinish);
    ar.DateTime(lateStart);
    ar.Span(plannedDuration);
    ar.DateTime(plannedFinish);
    ar.DateTime(plannedStart);
    ar.Span(totalFloat);
    ar.Int32(percentComplete);
    ar.Span(remainingDuration);
    ar.Int32(finished);
    ar.Int32(started);
    ar.DateTime(constraintDate);
    ar.RawWord(constraintKind);
}

void CPlanInfo::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CPlanInfo");
    ar.Text(reservedText1);
    ar.Text(contractor);
    ar.Text(designer);
    ar.Text(reservedText2);
    ar.Span(duration);
    ar.DateTime(finishDate);
    ar.Text(reservedText3);
    ar.Text(supervisor);
    ar.Text(projectName);
    ar.Text(owner);
    ar.Text(reservedText4);
    ar.Text(briefInfo);
    ar.DateTime(startDate);
    ar.Int32(reservedInt2);
    ar.Int32(reservedInt3);
    ar.Int32(reservedInt1);
    // RawEnum casts whatever int32 it reads, so until the check below timeUnit may hold a value
    // that is no enumerator.
    ar.RawEnum(timeUnit);
    // A flag beyond the two units reads as days, the unit of a new plan.
    if (ar.IsLoading() && timeUnit != ETimeUnit::Hour) timeUnit = ETimeUnit::Day;
}

// The body is in SerializeWork so that CChildProject can put its own fields in front of the same
// work part.
void CWork::Serialize(CArchive& ar) { SerializeWork(ar); }

void CWork::SerializeWork(CArchive& ar) {
    ar.Version(version, {1}, "CWork");
    ar.Text(calendarCode);
    ar.Text(code);
    ar.Int32(reservedB);
    ar.Int32(critical);
    ar.Int32(lineIndex);
    ar.Int32(quantityRate);
    ar.Text(quantityUnit);
    ar.Float32(quantity);
    ar.RawWord(workType);
    // Stands for the remark lines, which are not stored: written as 0, ignored when read.
    int32_t remarkWord = 0;
    ar.RawWord(remarkWord);
    ar.ObjectList(successors);
    ar.ObjectList(predecessors);
    ar.ValueList(splits);
    // Records held as members are written in place, without the class tag and index that list
    // elements get.
    timeInfo.Serialize(ar);
    ar.ValueList(codeValues);
    info.Serialize(ar);
    resources.Serialize(ar);
    if (ar.IsLoading()) {
        // Neither field is read above, so both are reset rather than left from an earlier use of
        // the object.
        remarks.clear();
        completedQuantity = 0.0f;
        // A list entry that came back empty from the file holds nothing to keep.
        std::erase(successors, nullptr);
        std::erase(predecessors, nullptr);
    }
}

void CChildProject::Serialize(CArchive& ar) {
    // The qualified name picks this class's version; SerializeWork below handles a second one for
    // the work part.
    ar.Version(CChildProject::version, {1}, "CChildProject");
    ar.Int32(expanded);
    ar.Text(sourcePath);
    network.Serialize(ar);
    SerializeWork(ar);
}

void CBaseProject::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CBaseProject");
    // Calendars: an object map keyed by calendar code.
    uint32_t count = static_cast<uint32_t>(calendars.Count());
    // The 3 is the least number of bytes an entry can take: a count of 100 is refused on loading
    // unless at least 300 bytes remain.
    ar.Count(count, 3);
    if (ar.IsStoring()) {
        for (const auto& [key, calendar] : calendars.Calendars()) {
            // Text needs a modifiable string and a map key is const, so a copy is passed.
            std::string k = key;
            ar.Text(k);
            // StoreObject marks the calendar as shared, so the archive remembers its index for
            // back-references.
            ar.StoreObject(calendar.get());
        }
    } else {
        // The project information is not read yet, so this unit is provisional until SetUnit
        // below.
        calendars = CCalendarSet(planInfo.timeUnit);
        for (uint32_t i = 0; i < count; ++i) {
            std::string key;
            ar.Text(key);
            std::unique_ptr<CCalendarData> calendar;
            ar.Object(calendar);
            // Skipped before the duplicate check: a key whose calendar is null does not block a
            // later entry with the same key.
            if (!calendar) continue;
            if (calendars.Contains(key)) ar.Fail("文件中的日历代码“" + key + "”重复出现。");
            // The key is the calendar's code.
            calendar->code = key;
            calendars.Add(std::move(calendar));
        }
    }
    ar.ObjectList(codes);
    ar.ObjectList(lines);
    ar.ObjectList(nodes);
    planInfo.Serialize(ar);
    // ObjectMap refuses repeated keys but keeps entries with a null work, which the loop below
    // removes.
    ar.ObjectMap(workMap);
    if (ar.IsLoading()) {
        // The calendars count in the unit the project information (read after them) gives.
        calendars.SetUnit(planInfo.timeUnit);
        for (auto it = workMap.begin(); it != workMap.end();) {
            // Null entries go first because the code check dereferences the work; erase returns
            // the next entry, so this path does not advance the iterator itself.
            if (!it->second) {
                it = workMap.erase(it);
                continue;
            }
            // A work is keyed by its own code.
            if (it->second->code != it->first) ar.Fail("文件中工作代码“" + it->first + "”不一致。");
            ++it;
        }
        std::erase(codes, nullptr);
        std::erase(lines, nullptr);
        std::erase(nodes, nullptr);
    }
}

void CPlanSetting::Serialize(CArchive& ar) {
    ar.Version(version, {1, 2, 3}, "CPlanSetting");
    // Selects the fields present: version 1 has 9 widths and 12 colours, version 2 has 11 and 13,
    // and version 3 adds rowFlagSetting. Fields absent from an older file keep the values they had
    // before loading.
    const int32_t stored = version;
    ar.Int32(criticalWidth);
    ar.Int32(normalWidth);
    ar.Int32(frameWidth);
    ar.Int32(auxiliaryWidth);
    ar.Int32(relationWidth);
    ar.Int32(interruptionWidth);
    ar.Int32(floatWidth);
    ar.Int32(frontLineWidth);
    ar.Int32(timeScaleWidth);
    if (stored >= 2) {
        ar.Int32(subWorkWidth);
        ar.Int32(subProjectWidth);
    }
    // The colours have an order of their own: the sub-project comes before the sub-work here, the
    // reverse of the widths.
    ar.RawEnum(criticalColour);
    ar.RawEnum(relationColour);
    ar.RawEnum(normalColour);
    ar.RawEnum(auxiliaryColour);
    ar.RawEnum(interruptionColour);
    ar.RawEnum(floatColour);
    ar.RawEnum(frontLineColour);
    ar.RawEnum(backgroundColour);
    ar.RawEnum(timeScaleColour);
    ar.RawEnum(frameColour);
    ar.RawEnum(subProjectColour);
    ar.RawEnum(subWorkColour);
    if (stored >= 2) ar.RawEnum(finishedColour);
    barSetting.Serialize(ar);
    pertSetting.Serialize(ar);
    arrowSetting.Serialize(ar);
    if (stored >= 3) rowFlagSetting.Serialize(ar);
    // Whatever version was read, the plan is written back in the current form.
    version = kVersion;
}

// The base part comes first with its own version, then this class's version and fields. The
// settings and print records lie in place between the object lists, so their order matters as much
// as that of the lists.
void CMainProject::Serialize(CArchive& ar) {
    CBaseProject::Serialize(ar);
    int32_t mainVersion = 1;
    ar.Version(mainVersion, {1}, "CMainProject");
    projectCalendar.Serialize(ar);
    ar.ObjectList(boxTemplates);
    ar.ObjectList(filters);
    planSetting.Serialize(ar);
    barPrint.Serialize(ar);
    precedencePrint.Serialize(ar);
    logicPrint.Serialize(ar);
    scaledPrint.Serialize(ar);
    // The lookup map writes nothing.
    barDocument.Serialize(ar);
    // ObjectList keeps null references as null elements. The base call has already removed those
    // from its own lists, which leaves these two.
    if (ar.IsLoading()) {
        std::erase(boxTemplates, nullptr);
        std::erase(filters, nullptr);
    }
}

}  // namespace tarnevo
