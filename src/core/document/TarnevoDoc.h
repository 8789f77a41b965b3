#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/OpenModeMarkers.h"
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
    int32_t editState = 0;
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

    // --- CDocumentBase ---
    Ui& GetUi() override { return ui_; }
    void SetModifiedFlag(bool modified = true) override;
    void UpdateAllViews() override;

    // View refresh callbacks; the id removes one again.
    int AddObserver(std::function<void()> refresh);
    void RemoveObserver(int id);

private:
    void AdoptProject(std::unique_ptr<CMainProject> project);
    void SetPath(const std::string& path);

    Ui& ui_;
    const Clock& clock_;
    std::unique_ptr<CMainProject> project_;
    std::string path_;
    std::string title_;
    bool modified_ = false;
    struct Observer {
        int id;
        std::function<void()> refresh;
    };
    std::vector<Observer> observers_;
    int nextObserver_ = 1;
};

}  // namespace tarnevo
