#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EditState.h"
#include "document/OpenModeMarkers.h"
#include "document/PlanFile.h"
#include "document/UndoHistory.h"
#include "model/DocumentBase.h"
#include "model/MainProject.h"
#include "platform/Clock.h"
#include "platform/Ui.h"

namespace tarnevo {

// One plan document: the main project, its editing state and file, the modified flag and the
// views that watch it. Views register a refresh callback and redraw from the model whenever any
// change ends; nothing else of theirs is kept here.
class CTarnevoDoc : public CDocumentBase {
public:
    static constexpr const char* kFileFilter = "网络计划文件 (*.pln)";
    static constexpr const char* kNewName = "计划";

    // `ui` and `clock` outlive the document.
    CTarnevoDoc(Ui& ui, const Clock& clock);
    ~CTarnevoDoc() override;

    uint8_t editMode = 0;
    uint8_t readOnly = 0;
    int32_t version = 1;
    EEditState editState = EEditState::Select;
    int32_t loadedFromFile = 0;

    CMainProject& Project() { return *project_; }
    const CMainProject& Project() const { return *project_; }

    // A new plan with its defaults, then the project information dialog (skipped for an
    // embedded document); false when the dialog is cancelled: no document is to be shown.
    // `number` makes the title "计划<number>".
    bool OnNewDocument(int number, bool embedded = false);
    // Reads the plan; an empty file gives the new-plan defaults without asking. On failure the
    // reason is shown and false returned; the document keeps what it had. `markers` (may be
    // null) supply the open mode another program asked for.
    bool OnOpenDocument(const std::string& path, const COpenModeMarkers* markers);
    // Writes the plan safely (temporary file + rename); on failure says why and stays modified.
    bool OnSaveDocument(const std::string& path);

    // The "工程信息" dialog on the main project; true when confirmed.
    bool EditProjectInfo();

    bool CanSave() const { return readOnly == 0; }
    const std::string& PathName() const { return path_; }
    // The window title: the file's name, or "计划<n>" for a plan never saved.
    const std::string& Title() const { return title_; }
    bool IsModified() const { return modified_; }

    // --- Undo and redo: one step per committed user action ---
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // The action the next undo or redo concerns ("增加关系"); empty when there is none.
    const std::string& UndoName() const { return history_.UndoName(); }
    const std::string& RedoName() const { return history_.RedoName(); }
    // Brings the plan back exactly as it was before / after the step, refreshes every view and
    // sets the modified flag by whether the plan is now as last saved. False when there is
    // nothing to undo or redo.
    bool Undo();
    bool Redo();
    CUndoHistory& History() { return history_; }

    // --- CDocumentBase ---
    Ui& GetUi() override { return ui_; }
    void SetModifiedFlag(bool modified = true) override;
    void UpdateAllViews() override;
    bool AskWork(CWork& work, bool adding) override;
    bool ConfirmDeleteWorks(const std::vector<CWork*>& offered) override;
    void ChangeCommitted(const std::string& name) override;

    // View refresh callbacks; the id removes one again.
    int AddObserver(std::function<void()> refresh);
    void RemoveObserver(int id);

private:
    void AdoptProject(std::unique_ptr<CPlan> project);
    void SetPath(const std::string& path);
    // Starts the undo history afresh from the plan as it stands.
    void ResetHistory(bool saved);
    // The project object stays where it is (views hold it); its contents are read anew.
    void RestoreProject(const std::string& snapshot);

    Ui& ui_;
    const Clock& clock_;
    std::unique_ptr<CPlan> project_;
    std::string path_;
    std::string title_;
    bool modified_ = false;
    CPlanFile planFile_;
    CUndoHistory history_;
    // False while the plan holds something its stored form cannot (a text without a GBK
    // form): the history cannot follow it and starts again at the next storable state.
    bool historyTracks_ = false;
    // Something the history does not hold (the editing state) changed since the last save, so
    // undoing back to the saved plan still leaves the document modified.
    bool changedOutsideHistory_ = false;
    struct Observer {
        int id;
        std::function<void()> refresh;
    };
    std::vector<Observer> observers_;
    int nextObserver_ = 1;
};

}  // namespace tarnevo
