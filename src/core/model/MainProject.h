#pragma once

#include <functional>
#include <vector>

#include "arrow/network/JoinNode.h"
#include "gantt/GantViewDoc.h"
#include "model/BaseProject.h"
#include "model/PlanSetting.h"
#include "pert/ActiveBox.h"
#include "print/PrintSetting.h"
#include "schedule/Calendar.h"
#include "table/Filter.h"

namespace tarnevo {

// The root network of a document. It refers to itself as `mainProject` and keeps the lists
// derived from the whole plan, which are rebuilt after every change and never stored.
class CMainProject : public CBaseProject {
public:
    std::vector<CWork*> displayWorks;  // the flattened work list
    // The flattened arrow network that the diagrams draw: nodes and lines of every shown
    // network, the junctions joining expanded sub-projects (owned), and the first and last
    // node in numbering order. Derived; rebuilt after every change.
    std::vector<CNode*> displayNodes;
    std::vector<CLine*> displayLines;
    std::vector<std::unique_ptr<CJoinNode>> joinNodes;
    CNode* firstNode = nullptr;
    CNode* lastNode = nullptr;
    std::vector<std::unique_ptr<CActiveBox>> boxTemplates;  // precedence-diagram box templates
    CPlanSetting planSetting;
    CGantPrintSetting barPrint;
    CPertPrintSetting precedencePrint;
    CArrowPrintSetting logicPrint;
    CScaleArrowPrintSetting scaledPrint;
    CCalendar projectCalendar;  // the time scale; its base calendar is one of `calendars`
    CGantViewDoc barDocument;   // rows and groups shared by the bar chart and the work table
    std::vector<std::unique_ptr<CFilter>> filters;

    CMainProject();

    // The main project's record: the main network, then the plan-wide records.
    void Serialize(CArchive& ar);

    // The defaults of a new plan, starting on `today` (the caller's clock; time of day is cut).
    void InitNewProject(const CDateTime& today);

    // The network time calculation of the whole plan (by the keeper).
    void Recalculate();
    // Junction rows and display numbers of the flattened network, once rows are settled.
    void NumberDisplayNodes();
    // Rebuilds every derived list from the model (by the keeper). `placeRows` give new lines
    // their rows once the node dates and x are known, before the nodes are numbered.
    void RefreshDerived(const std::vector<std::function<void()>>& placeRows = {});

    CPipelineCounts counts;  // not stored

    // --- the diagrams' look (MainProjectSettings.cpp) ---
    // Stores the double-code diagram settings: every row takes the new layer distance, the
    // derived lists follow, the relation lines are placed again, one refresh of the views.
    void ApplyArrowSetting(CArrowSetting setting);
    // Any other edit of the look (colours, widths, row annotations), then one refresh.
    void ChangePlanSetting(const std::function<void(CPlanSetting&)>& edit);
    // True only while the views refresh after 休息日 of the diagram settings changed.
    bool restDaysChanged = false;

protected:
    void RefreshAfterCommit(const CChangeRoad& done) override;
};

}  // namespace tarnevo
