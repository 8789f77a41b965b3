/*
 * Writes plans to streams, strings and files and reads them back. The form is a version, the edit
 * state, the serialized project and a count of embedded items, and Write and ReadInto must agree
 * on that order. Load checks the path and passes the stream to Read, which fills a new CPlan
 * through ReadInto. Restore uses ReadInto too, but in own-form mode, which skips the repair of
 * arrow networks.
 */
#include "document/PlanFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "arrow/network/NetworkCheck.h"
#include "arrow/rows/RowBounds.h"
#include "document/Plan.h"
#include "model/ChildProject.h"
#include "model/archive/Archive.h"
#include "model/archive/PlanClasses.h"
#include "platform/AtomicFile.h"
#include "platform/SystemErrorText.h"

namespace tarnevo {

// Every plan the model can hold reads back: the deepest sub-project and the records around it.
static_assert(CChildProject::kMaxNesting + 32 <= CArchive::kMaxDepth);

namespace {

// The state comes raw from the file and may hold any number; ReadInto turns an unlisted one into
// Select.
bool KnownEditState(EEditState state) {
    switch (state) {
        case EEditState::Select:
        case EEditState::Add:
        case EEditState::Modify:
        case EEditState::Move:
        case EEditState::Delete:
        case EEditState::Flow: return true;
    }
    return false;
}

// A plan read without a start date starts where its earliest work starts; false when no work
// gives a date either.
bool HoldStartDate(CMainProject& project, bool& held) {
    // A reference, so the assignment below changes the project itself.
    CDateTime& start = project.planInfo.startDate;
    if (start.IsValid() && !start.IsNoDate()) return true;
    std::optional<CDateTime> earliest;
    // Looks only at the works directly in this project, not at those inside sub-projects.
    for (const auto& [code, work] : project.workMap) {
        const CDateTime& date = work->timeInfo.earlyStart;
        if (date.IsValid() && !date.IsNoDate() && (!earliest || date < *earliest)) earliest = date;
    }
    if (!earliest) return false;
    start = earliest->DateOnly();
    held = true;
    return true;
}

// Sorts every network, innermost first; false when one holds a loop.
bool SortAll(CBaseProject& network) {
    // Stops at the first loop and leaves the outer networks unsorted, so after false the project
    // must not be used.
    for (auto& [code, work] : network.workMap) {
        if (CChildProject* child = work->AsChildProject()) {
            if (!SortAll(child->network)) return false;
        }
    }
    return network.SortWorks();
}

// Builds again every network whose stored arrow network is not sound or whose rows lie beyond
// what the plan can need; true when any was.
bool RepairArrowNetworks(CBaseProject& network, const CRowBounds& bounds) {
    bool repaired = false;
    // The recursive call stands before the || so that it runs for every child; the other way
    // round, one repaired child would keep its later siblings from being checked.
    for (auto& [code, work] : network.workMap)
        if (CChildProject* child = work->AsChildProject())
            repaired = RepairArrowNetworks(child->network, bounds) || repaired;
    if (!bounds.Hold(network) || !CNetworkCheck::Check(network, false).empty()) {
        network.RebuildArrowNetwork();
        repaired = true;
    }
    return repaired;
}

}  // namespace

// Built once and handed to each reading archive; Write makes its archive without it.
CPlanFile::CPlanFile() : registry_(MakePlanClassRegistry()) {}

void CPlanFile::Write(std::ostream& out, CMainProject& project, EEditState editState) const {
    CByteWriter writer(out);
    CArchive ar(writer);
    int32_t version = kDocumentVersion;
    ar.Int32(version);
    ar.RawEnum(editState);
    project.Serialize(ar);
    // No embedded items are written, but the zero count must be there because ReadInto reads it
    // after the project.
    uint32_t embedded = 0;
    writer.U32(embedded);
    writer.Flush();
}

CPlanReadResult CPlanFile::Read(std::istream& in, uint64_t length) const {
    CPlanReadResult result;
    if (length == 0) {
        // An empty file is flagged without an error text or a project, so the caller can treat it
        // apart from a damaged one.
        result.emptyFile = true;
        return result;
    }
    auto project = std::make_unique<CPlan>();
    // On failure the partly filled plan is destroyed here and result.project is not set.
    if (ReadInto(in, length, *project, result)) result.project = std::move(project);
    return result;
}

bool CPlanFile::ReadInto(std::istream& in, uint64_t length, CMainProject& project,
                         CPlanReadResult& result, bool ownForm) const {
    try {
        CByteReader reader(in, length);
        CArchive ar(reader, registry_);
        if (ownForm) ar.TakeValuesAsStored();
        int32_t version = 0;
        ar.Version(version, {kDocumentVersion}, "文档");
        ar.RawEnum(result.editState);
        if (!KnownEditState(result.editState)) result.editState = EEditState::Select;
        project.Serialize(ar);
        // The embedded items: read and ignored.
        const uint32_t embedded = reader.U32();
        // Allows at most one item for every two bytes left: with 10 bytes remaining, a count of 6
        // is refused before the loop starts.
        if (embedded > reader.Remaining() / 2) ar.Fail("文件中的嵌入项数量无效。");
        for (uint32_t i = 0; i < embedded; ++i) {
            std::unique_ptr<CObject> item;
            ar.Object(item);
            ar.Discard(std::move(item));
        }
        result.replacedTexts = ar.ReplacedTextCount();
    } catch (const CArchiveError& e) {
        result.error = std::string("文件格式不正确，无法读取：") + e.what();
        return false;
    }
    if (!HoldStartDate(project, result.startDateHeld)) {
        result.error = "文件中的项目开始时间无效，无法读取。";
        return false;
    }
    project.ResolveAfterLoad();
    // Comes before the repair and RefreshDerived, so neither runs on a network with a loop.
    if (!SortAll(project)) {
        result.error = "文件中的工作关系形成了回路，无法读取。";
        return false;
    }
    // The project now holds its own address, so the object must stay where it is; Read moves only
    // the pointer that owns it.
    project.barDocument.project = &project;
    project.SetMainProject(&project);
    if (!ownForm) result.networkRebuilt = RepairArrowNetworks(project, CRowBounds(project));
    // Last, so that derived data comes from networks already sorted and repaired.
    project.RefreshDerived();
    return true;
}

namespace {

// An output stream buffer that appends to a string.
class CStringSink : public std::streambuf {
public:
    explicit CStringSink(std::string& out) : out_(out) {}

protected:
    std::streamsize xsputn(const char* data, std::streamsize n) override {
        out_.append(data, static_cast<size_t>(n));
        return n;
    }
    // No put area is ever set, so single characters arrive here; bulk writes go through xsputn.
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            out_.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

private:
    // The string must outlive the sink.
    std::string& out_;
};

// An input stream buffer over a string's bytes, read where they are.
class CStringSource : public std::streambuf {
public:
    explicit CStringSource(const std::string& bytes) {
        char* begin = const_cast<char*>(bytes.data());  // only ever read
        // The get area covers the whole string, so reading ends by itself at the last byte. The
        // string must stay alive and unchanged meanwhile.
        setg(begin, begin, begin + bytes.size());
    }
};

}  // namespace

std::string CPlanFile::Snapshot(CMainProject& project) const {
    std::string form;
    SnapshotInto(project, form);
    return form;
}

void CPlanFile::SnapshotInto(CMainProject& project, std::string& form) const {
    // The edit state is fixed, so a change of mode alone does not make two snapshots differ.
    WriteInto(form, project, EEditState::Select);
}

void CPlanFile::WriteInto(std::string& form, CMainProject& project, EEditState editState) const {
    // Clearing usually keeps the string's memory, so a caller passing the same string again saves
    // the regrowth.
    form.clear();
    CStringSink sink(form);
    std::ostream bytes(&sink);
    Write(bytes, project, editState);
}

// Pass a newly made project: on false it may be partly filled and should be dropped. The error
// text is not passed on.
bool CPlanFile::Restore(const std::string& snapshot, CMainProject& fresh) const {
    CStringSource source(snapshot);
    std::istream in(&source);
    CPlanReadResult result;
    return ReadInto(in, snapshot.size(), fresh, result, true);
}

bool CPlanFile::Save(const std::string& path, CMainProject& project, EEditState editState,
                     std::string& error) const {
    std::string form;
    try {
        // The whole form is built in memory first, so a plan that cannot be serialized leaves the
        // existing file untouched.
        WriteInto(form, project, editState);
    } catch (const CArchiveError& e) {
        error = std::string("无法保存文件“") + path + "”：" + e.what();
        return false;
    }
    return CAtomicFile::Write(path, form, error);
}

CPlanReadResult CPlanFile::Load(const std::string& path) const {
    CPlanReadResult result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        result.error = "无法打开文件“" + path + "”：" + SystemErrorText(errno) + "。";
        return result;
    }
    // Opening a directory for reading can succeed, and st_size is a byte length to rely on only
    // for regular files.
    if (!S_ISREG(info.st_mode)) {
        result.error = "无法打开“" + path + "”：它不是一个文件。";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "无法打开文件“" + path + "”：" + SystemErrorText(errno) + "。";
        return result;
    }
    result = Read(in, static_cast<uint64_t>(info.st_size));
    // Adds the path to errors from Read; an empty file has no text to extend.
    if (!result.Ok() && !result.emptyFile) result.error = "“" + path + "”：" + result.error;
    return result;
}

}  // namespace tarnevo
