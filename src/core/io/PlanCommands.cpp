/*
 * Runs the plan commands, turning file names and options into an exit code. Arguments are checked
 * first, then inputs are read, and an output file is written last, so an early return leaves it
 * alone. New and Import build a plan and save it through CPlanFile; Info, Export and Apply open
 * one through CCommandDocument and pass on its reading notes before going further. Results go to
 * out_, while Refuse and Usage report a failure and supply its code.
 */
#include "io/PlanCommands.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/DateFormat.h"
#include "document/Plan.h"
#include "document/PlanFile.h"
#include "document/ProjectInfoDialogModel.h"
#include "io/CommandDocument.h"
#include "io/PlanCsvWriter.h"
#include "io/PlanJsonNames.h"
#include "io/PlanJsonReader.h"
#include "io/PlanJsonWriter.h"
#include "io/PlanOperationReader.h"
#include "io/PlanOperationRunner.h"
#include "io/PrintTitles.h"
#include "model/ChildProject.h"
#include "platform/AtomicFile.h"

namespace tarnevo {

namespace {

// Lower-case extension with its dot, "" when there is none.
std::string Extension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "a.b/plan" has no extension, while
    // "a.b/PLAN.PLN" gives ".pln".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::string Stem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // Only the last extension goes, so "plans/a.b.pln" gives "a.b". A name whose sole dot comes
    // first, such as ".pln", is kept whole rather than becoming empty.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    if (in) buffer << in.rdbuf();
    // An empty file succeeds with empty `bytes`: inserting no characters sets the fail state of
    // `buffer`, not of `in`, and `in` is what is tested.
    if (!in || in.bad()) {
        error = "无法读取文件“" + path + "”。";
        return false;
    }
    bytes = buffer.str();
    return true;
}

// Notes the document showed while reading, as warnings on the message stream.
void ReportNotes(CMessageCollector& messages, std::ostream& err) {
    for (const std::string& note : messages.Messages()) err << note << '\n';
    // Clearing keeps the reading notes apart from what the model says later, while Apply runs its
    // operations.
    messages.Clear();
}

struct CCounts {
    size_t works = 0;
    size_t relations = 0;
};

// Counts through nested sub-projects. A sub-project counts as a work itself and then adds its own
// network: two works, one of them holding three more, make 5. Relations are taken from the
// successor side alone, so a link is not counted again at its other end.
void Count(const CBaseProject& network, CCounts& counts) {
    for (const auto& [code, work] : network.workMap) {
        ++counts.works;
        counts.relations += work->successors.size();
        if (const CChildProject* child = work->AsChildProject()) Count(child->network, counts);
    }
}

// An hour plan adds the hour as a fourth part, such as "-14" for two in the afternoon; a day plan
// stops at the day.
std::string ShownDate(const CDateTime& date, ETimeUnit unit) {
    return FormatDate(date, unit == ETimeUnit::Hour ? "%Y-%m-%d-%H" : "%Y-%m-%d");
}

}  // namespace

int CPlanCommands::New(const std::string& planPath, const std::optional<std::string>& name,
                       const std::optional<std::string>& start,
                       const std::optional<std::string>& unit) {
    CDateTime startDate = today_;
    // The length is tested as well because FromIsoString also takes the longer form with a time;
    // ten characters leave room for the date alone. Without `start` the plan begins today.
    if (start && (start->size() != 10 || !CDateTime::FromIsoString(*start, startDate)))
        return Usage("开始时间“" + *start + "”不是 YYYY-MM-DD 形式的日期。");
    CPlan project;
    if (unit && !TimeUnitFromName(*unit, project.planInfo.timeUnit))
        return Usage("时间单位应为 day 或 hour。");
    const std::string projectName = name ? *name : Stem(planPath);
    if (CProjectInfoDialogModel::IsNameMissing(projectName))
        return Usage(CProjectInfoDialogModel::kNameRequired);
    project.InitNewProject(startDate);
    // Set after InitNewProject, so the name replaces whatever that left, and before the titles are
    // copied to the print settings.
    project.planInfo.projectName = projectName;
    CopyTitlesToPrintSettings(project);
    project.Recalculate();
    project.RefreshDerived();
    std::string error;
    if (!CPlanFile().Save(planPath, project, EEditState::Select, error)) return Refuse(error);
    out_ << "已创建“" << planPath << "”。\n";
    return kSuccess;
}

int CPlanCommands::Info(const std::string& planPath) {
    CCommandDocument plan(today_);
    std::string error;
    if (!plan.Open(planPath, error)) return Refuse(error);
    ReportNotes(plan.Messages(), err_);
    const CMainProject& project = plan.Project();
    const CPlanInfo& info = project.planInfo;
    CCounts counts;
    Count(project, counts);
    // Uses the stored finish; the finish printed below first goes through FinishForDisplay, so the
    // two printed dates need not be what the duration is computed from.
    const CSpan duration = info.finishDate - info.startDate;
    out_ << "项目名称：" << info.projectName << '\n'
         << "施工单位：" << info.contractor << '\n'
         << "设计单位：" << info.designer << '\n'
         << "业主单位：" << info.owner << '\n'
         << "监理单位：" << info.supervisor << '\n'
         << "时间单位：" << UnitText(info.timeUnit) << '\n'
         << "开始时间：" << ShownDate(info.startDate, info.timeUnit) << '\n'
         << "完成时间："
         << ShownDate(FinishForDisplay(info.finishDate, info.timeUnit), info.timeUnit) << '\n'
         << "总工期：" << WholeUnits(duration, info.timeUnit) << UnitText(info.timeUnit) << '\n'
         << "工作数：" << counts.works << '\n'
         << "关系数：" << counts.relations << '\n'
         << "关键工作：\n";
    for (const CWork* work : project.displayWorks)
        if (work->critical) out_ << "  " << work->code << ' ' << work->info.name << '\n';
    return kSuccess;
}

int CPlanCommands::Import(const std::string& jsonPath, const std::string& planPath) {
    std::string text;
    std::string error;
    if (!ReadWholeFile(jsonPath, text, error)) return Refuse(error);
    CPlanJsonResult result = CPlanJsonReader(today_).Read(text);
    // result.project is dereferenced only past this check.
    if (!result.Ok()) return Refuse("“" + jsonPath + "”：" + result.error);
    if (!CPlanFile().Save(planPath, *result.project, EEditState::Select, error)) return Refuse(error);
    CCounts counts;
    Count(*result.project, counts);
    out_ << "已导入 " << counts.works << " 项工作、" << counts.relations << " 个关系到“" << planPath
         << "”。\n";
    return kSuccess;
}

int CPlanCommands::Export(const std::string& planPath, const std::string& outPath,
                          const std::optional<std::string>& columns) {
    // The extension picks the format, and the options are checked before the plan is opened, so a
    // wrong argument is reported as Usage even when the plan cannot be read.
    const std::string ext = Extension(outPath);
    if (ext != ".json" && ext != ".csv" && ext != ".pln")
        return Usage("无法按扩展名“" + ext + "”导出：应为 .json、.csv 或 .pln。");
    if (columns && *columns != "all" && *columns != "table") return Usage("列应为 all 或 table。");
    if (columns && ext != ".csv") return Usage("--columns 只用于导出 .csv 文件。");
    // Without the option a .csv gets the table's columns; the other formats ignore this value.
    const auto csvColumns = columns && *columns == "all" ? CPlanCsvWriter::EColumns::AllFields
                                                         : CPlanCsvWriter::EColumns::Table;
    CCommandDocument plan(today_);
    std::string error;
    if (!plan.Open(planPath, error)) return Refuse(error);
    ReportNotes(plan.Messages(), err_);
    CMainProject& project = plan.Project();
    bool written = false;
    if (ext == ".pln") {
        // Saves with the opened document's own edit state, where New and Import have no document
        // and pass Select.
        written = CPlanFile().Save(outPath, project, plan.Doc().editState, error);
    } else if (ext == ".json") {
        const CPlanJsonText json = CPlanJsonWriter().Write(project);
        if (!json.Ok()) return Refuse("无法导出到“" + outPath + "”：" + json.error);
        written = CAtomicFile::Write(outPath, json.text, error);
    } else {
        written = CAtomicFile::Write(outPath, CPlanCsvWriter().Write(project, csvColumns), error);
    }
    if (!written) return Refuse(error);
    out_ << "已导出到“" << outPath << "”。\n";
    return kSuccess;
}

int CPlanCommands::Apply(const std::string& planPath, const std::string& operationsPath,
                         const std::string& outPath) {
    std::string text;
    std::string error;
    if (!ReadWholeFile(operationsPath, text, error)) return Refuse(error);
    // The whole list is parsed before the plan is opened, so a list that cannot be read costs no
    // work on the plan.
    const CPlanOperationList list = CPlanOperationReader().Read(text);
    if (!list.Ok()) return Refuse("“" + operationsPath + "”：" + list.error);
    CCommandDocument plan(today_);
    if (!plan.Open(planPath, error)) return Refuse(error);
    ReportNotes(plan.Messages(), err_);

    // Reported only once every operation ran: a malformed one leaves no partial report.
    std::ostringstream report;
    CPlanOperationRunner runner(plan.Doc(), plan.Messages());
    for (size_t i = 0; i < list.operations.size(); ++i) {
        const CPlanOperation& op = list.operations[i];
        const CPlanOperationResult result = runner.Run(op);
        using EOutcome = CPlanOperationResult::EOutcome;
        // Returns before the save, so changes made by earlier operations are dropped with the
        // document and outPath is not written.
        if (result.outcome == EOutcome::Malformed)
            return Refuse("“" + operationsPath + "”：" + result.message);
        report << i + 1 << ' ' << op.name;
        switch (result.outcome) {
        case EOutcome::Changed:
            report << " changed\n";
            // Written at once rather than into the report, so it has already gone out if a later
            // operation turns out malformed.
            if (!result.message.empty()) err_ << op.subject << "：" << result.message << '\n';
            break;
        case EOutcome::Unchanged:
            report << " unchanged\n";
            break;
        // A refusal does not stop the run: later operations still execute, the plan is saved and
        // the command returns kSuccess. Malformed is listed for completeness, having returned
        // above.
        case EOutcome::Refused:
        case EOutcome::Malformed:
            report << " refused: " << result.message << '\n';
            break;
        }
    }
    // Leaves only the save's own messages to be joined as the reason if it fails.
    plan.Messages().Clear();
    if (!plan.Doc().OnSaveDocument(outPath)) {
        const std::string reason = plan.Messages().Joined(" / ");
        return Refuse(reason.empty() ? "无法保存文件“" + outPath + "”。" : reason);
    }
    // Printed after the save, so no operation is reported as changed when the result could not be
    // stored.
    out_ << report.str();
    return kSuccess;
}

}  // namespace tarnevo
