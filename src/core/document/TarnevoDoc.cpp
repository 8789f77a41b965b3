/*
 * Carries one plan from creation or opening through editing and undo to saving. New and open both
 * build a plan, adopt it and restart the undo history; each committed action then arrives in
 * ChangeCommitted, which takes a snapshot and hands it to the history. Undo and Redo get a
 * snapshot back and rebuild the plan from it. The modified flag draws on two sources: whether the
 * history stands at its saved form, and changes the history does not hold.
 */
#include "document/TarnevoDoc.h"

#include <algorithm>
#include <memory>

#include "base/DateFormat.h"
#include "document/Plan.h"
#include "document/PlanFile.h"
#include "document/ProjectInfoDialogModel.h"
#include "document/WorkDialogs.h"
#include "model/archive/ArchiveError.h"

namespace tarnevo {

CTarnevoDoc::CTarnevoDoc(Ui& ui, const Clock& clock)
    : ui_(ui), clock_(clock), project_(std::make_unique<CPlan>()) {
    AdoptProject(std::move(project_));
}

CTarnevoDoc::~CTarnevoDoc() = default;

// The assignment destroys the plan held before, so references from Project() do not outlive this
// call. It comes first because the wiring below goes through project_; the plan is its own main
// project.
void CTarnevoDoc::AdoptProject(std::unique_ptr<CPlan> project) {
    project_ = std::move(project);
    project_->SetDocument(this);
    project_->SetMainProject(project_.get());
    project_->barDocument.project = project_.get();
}

void CTarnevoDoc::SetPath(const std::string& path) {
    path_ = path;
    const size_t slash = path.find_last_of('/');
    // For "plans/a.pln" the slash is at 5, so the title is the text from 6 on, "a.pln".
    title_ = slash == std::string::npos ? path : path.substr(slash + 1);
}

bool CTarnevoDoc::OnNewDocument(int number, bool embedded) {
    auto project = std::make_unique<CPlan>();
    project->InitNewProject(clock_.Now());
    AdoptProject(std::move(project));
    path_.clear();
    title_ = std::string(kNewName) + IntToText(number);
    // By now the new plan has already replaced the old one, so a cancelled dialog leaves the
    // document holding it, with no path.
    if (!embedded && !EditProjectInfo()) return false;
    ResetHistory(false);
    const std::string& name = project_->planInfo.projectName;
    if (!name.empty()) {
        project_->barPrint.title.mainTitle = name;
        project_->precedencePrint.title.mainTitle = name;
        project_->logicPrint.title.mainTitle = name;
        project_->scaledPrint.title.mainTitle = name;
    }
    // A new plan counts as changed until it is saved.
    SetModifiedFlag(true);
    return true;
}

bool CTarnevoDoc::OnOpenDocument(const std::string& path, const COpenModeMarkers* markers) {
    const EOpenMode mode = markers ? markers->Take() : EOpenMode::Normal;
    loadedFromFile = 0;
    CPlanReadResult read;
    {
        CWaitCursor wait(ui_);
        read = CPlanFile().Load(path);
    }
    // An empty file gives no project either, so Ok() alone would report it as a failure.
    if (!read.Ok() && !read.emptyFile) {
        ui_.Message(read.error, EMessageButtons::Ok, EMessageIcon::Warning);
        return false;
    }
    // At most one of the two flags becomes 1; the normal mode clears both.
    editMode = mode == EOpenMode::Edit ? 1 : 0;
    readOnly = mode == EOpenMode::ReadOnly ? 1 : 0;
    if (read.emptyFile) {
        auto project = std::make_unique<CPlan>();
        project->InitNewProject(clock_.Now());
        AdoptProject(std::move(project));
        editState = EEditState::Select;
    } else {
        loadedFromFile = 1;
        editState = read.editState;
        // The reader has built the derived lists already.
        AdoptProject(std::move(read.project));
        // Told once, before any other note: the drawing the planner sees is not the stored one.
        if (read.networkRebuilt)
            ui_.Message(kNetworkRebuiltMessage, EMessageButtons::Ok, EMessageIcon::Warning);
        if (read.startDateHeld)
            ui_.Message("文件中的项目开始时间无效，已改为最早开始的工作的开始时间" +
                            FormatDate(project_->planInfo.startDate, "%Y-%m-%d") + "。",
                        EMessageButtons::Ok, EMessageIcon::Warning);
        if (read.replacedTexts > 0) {
            ui_.Message("文件中有" + IntToText(static_cast<long long>(read.replacedTexts)) +
                            "处文字含有无法识别的字符，已用“\xEF\xBF\xBD”代替。",
                        EMessageButtons::Ok, EMessageIcon::Warning);
        }
    }
    SetPath(path);
    ResetHistory(true);
    modified_ = false;
    changedOutsideHistory_ = false;
    UpdateAllViews();
    return true;
}

bool CTarnevoDoc::OnSaveDocument(const std::string& path) {
    std::string error;
    bool saved = false;
    {
        CWaitCursor wait(ui_);
        // The editing state is passed separately because it belongs to the document, not to the
        // project.
        saved = CPlanFile().Save(path, *project_, editState, error);
    }
    if (!saved) {
        ui_.Message(error, EMessageButtons::Ok, EMessageIcon::Error);
        return false;
    }
    // Path, saved mark and flag change only once the file is written, so a failed save leaves all
    // three as they were.
    SetPath(path);
    history_.MarkSaved();
    SetModifiedFlag(false);
    return true;
}

bool CTarnevoDoc::EditProjectInfo() {
    // The dialog edits a copy of the values, so cancelling leaves the plan untouched.
    CProjectInfoDialogModel model(*project_);
    if (!ui_.RunDialog(model)) return false;
    model.Apply(*project_);
    return true;
}

void CTarnevoDoc::SetModifiedFlag(bool modified) {
    modified_ = modified;
    // Undo and redo take this flag into account, so a document marked modified here stays so even
    // when they return to the saved form.
    changedOutsideHistory_ = modified;
}

void CTarnevoDoc::ResetHistory(bool saved) {
    try {
        history_.Reset(planFile_.Snapshot(*project_), saved);
        historyTracks_ = true;
    } catch (const CArchiveError&) {
        // The empty form is only a placeholder; historyTracks_ keeps ChangeCommitted from
        // recording a step against it.
        history_.Reset(std::string(), false);
        historyTracks_ = false;
    }
}

bool CTarnevoDoc::AskWork(CWork& work, bool adding) {
    return CWorkDialogs::AskWork(GetUi(), work, adding);
}

bool CTarnevoDoc::ConfirmDeleteWorks(const std::vector<CWork*>& offered) {
    return CWorkDialogs::ConfirmDeleteWorks(GetUi(), offered);
}

void CTarnevoDoc::ChangeCommitted(const std::string& name) {
    std::string after;
    try {
        // Taking the spare waits for the previous step's delta, which still reads that buffer;
        // only then may it be overwritten.
        after = history_.TakeSpare();
        planFile_.SnapshotInto(*project_, after);
    } catch (const CArchiveError&) {
        // Saving would refuse this plan as well; undo cannot hold it either.
        history_.Reset(std::string(), false);
        historyTracks_ = false;
        modified_ = true;
        return;
    }
    if (!historyTracks_) {
        // There is no stored form from before this action to compare with, so the plan becomes a
        // new starting point and this action cannot be undone.
        history_.Reset(std::move(after), false);
        historyTracks_ = true;
        modified_ = true;
        return;
    }
    // An action that ended where it began (a refusal after partial steps) leaves no step.
    if (history_.Record(name, std::move(after)))
        modified_ = !history_.AtSaved() || changedOutsideHistory_;
}

bool CTarnevoDoc::Undo() {
    // Both tests come before history_.Undo(), which moves the position; a refused call therefore
    // uses up no step.
    if (!history_.CanUndo() || project_->road.depth > 0) return false;
    RestoreProject(history_.Undo());
    return true;
}

bool CTarnevoDoc::Redo() {
    if (!history_.CanRedo() || project_->road.depth > 0) return false;
    RestoreProject(history_.Redo());
    return true;
}

void CTarnevoDoc::RestoreProject(const std::string& snapshot) {
    {
        CWaitCursor wait(ui_);
        CPlan* project = project_.get();
        // Rebuilding in the same storage keeps pointers to the plan itself usable, but not
        // pointers to works or other contents. The document and main project links go with the old
        // contents and are set again below.
        std::destroy_at(project);
        std::construct_at(project);
        // The snapshot was written by this program a moment ago; it reads back.
        planFile_.Restore(snapshot, *project);
        project->SetDocument(this);
        project->SetMainProject(project);
        project->barDocument.project = project;
    }
    // The history has already moved to the restored form, so AtSaved answers for the plan as it
    // now stands.
    modified_ = !history_.AtSaved() || changedOutsideHistory_;
    UpdateAllViews();
}

void CTarnevoDoc::UpdateAllViews() {
    // A view may close itself while refreshing; walk a copy.
    const std::vector<Observer> observers = observers_;
    for (const Observer& o : observers) o.refresh();
}

int CTarnevoDoc::AddObserver(std::function<void()> refresh) {
    observers_.push_back({nextObserver_, std::move(refresh)});
    // The number just stored is returned and the counter moves on: the first observer gets 1 and
    // the next 2, and a removed id is not handed out again.
    return nextObserver_++;
}

void CTarnevoDoc::RemoveObserver(int id) {
    std::erase_if(observers_, [id](const Observer& o) { return o.id == id; });
}

}  // namespace tarnevo
