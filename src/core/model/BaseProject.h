#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/network/ZoneWay.h"
#include "arrow/rows/RowPlacement.h"
#include "model/ChangeRoad.h"
#include "model/ChangeSteps.h"
#include "model/ChangeTransaction.h"
#include "model/NodeLinks.h"
#include "model/PlanInfo.h"
#include "model/PlanKeeper.h"
#include "model/Work.h"
#include "model/WorkCodeLess.h"
#include "model/WorkMap.h"
#include "platform/Ui.h"
#include "schedule/CalendarSet.h"
#include "table/Code.h"

namespace tarnevo {

class CChildProject;
class CDocumentBase;
class CMainProject;

// One network: the works of the main plan or of one sub-project, and the operations that edit
// them. The network owns its works (in `workMap`) and codes; `works`, `document`,
// `mainProject` and `ownerWork` refer without owning. Operations never throw: they refuse with
// a message through the document's Ui and leave the plan as it was, and every change ends
// through EndChange.
class CBaseProject {
public:
    int32_t version = 1;
    CDocumentBase* document = nullptr;
    CMainProject* mainProject = nullptr;
    CChildProject* ownerWork = nullptr;  // empty for the main project
    CPlanInfo planInfo;
    std::vector<CWork*> works;  // dependency order; rebuilt by SortWorks
    CWorkMap workMap;
    std::vector<std::unique_ptr<CCode>> codes;
    CCalendarSet calendars;  // working calendars by code; each network has its own
    std::vector<std::unique_ptr<CLine>> lines;  // work and relation lines of the arrow network
    std::vector<std::unique_ptr<CNode>> nodes;
    int32_t reservedInt = 0;
    int32_t nextCode = 1;  // not stored: 1 again after loading
    int32_t levelCount = 0;  // logical levels, written by the time calculation; not stored
    // How zone rebuilds of this network replace the old zone; read from the main network.
    // Not stored. The fresh way is the reference the other two are checked against.
    EZoneWay zoneWay = EZoneWay::Bounded;

    CBaseProject();
    virtual ~CBaseProject();
    CBaseProject(const CBaseProject&) = delete;
    CBaseProject& operator=(const CBaseProject&) = delete;

    // The network's record: calendars, codes, lines, nodes, project information, works.
    void Serialize(CArchive& ar);

    // --- Queries ---
    CWork* FindWork(const std::string& code) const;
    // The work named by its codes from this network down through sub-project works
    // ({"2", "1"}: work 1 inside sub-project 2); none when a step names no such work.
    CWork* FindByPath(const std::vector<std::string>& path);
    std::string NextWorkCode(bool advance);
    // The code of a new work: NextWorkCode(true) repeated until it names no work, at the cost
    // of one walk.
    std::string NewWorkCode();
    // Rebuilds `works` so that every work follows its predecessors; false when there is a loop
    // (then `works` is incomplete). Sub-networks are sorted too.
    virtual bool SortWorks();
    // Appends `works` in order, each expanded sub-project replaced by its own flattened works.
    void FlattenWorks(std::vector<CWork*>& list) const;
    // True when `code` names a work reachable from `work` along successor entries.
    bool IsReachable(const std::string& code, const CWork& work) const;
    // True when the relation may be added; shows the sub-project messages itself.
    bool ValidateRelation(const CWork* predecessor, const CWork* successor, int32_t type);

    // --- Changes ---
    // A new work with the defaults, not yet in the network.
    std::unique_ptr<CWork> CreateWork();
    // Takes `work` when it succeeds; on a refusal the work is left with the caller.
    bool InsertWork(std::unique_ptr<CWork>& work, int row = -1, int rowEnd = 0,
                    ERowPlacement placement = ERowPlacement::Free);
    CWork* AddNewWork(int row);
    CWork* InsertWorkAfter(const std::string& code);
    CWork* InsertWorkBefore(const std::string& code);
    CWork* InsertParallelWork(const std::string& code);
    CWork* AddWorkFromNode(int node, CSpan duration);
    CWork* AddWorkToNode(int node, CSpan duration);
    CWork* AddWorkBetweenNodes(int startNode, int endNode);
    // The work dialog on a copy of `work`, then ModifyWork with what was confirmed.
    bool ModifyWork(CWork& work);
    // Takes the edited values into `work`: fields, time record, predecessor and successor
    // lists. False when nothing differs or the work is not this network's.
    bool ModifyWork(CWork& work, const CWork& edited);
    bool DeleteWork(const std::string& code, bool refresh);
    void DeleteWorks(const std::vector<CWork*>& offered);
    bool AddRelation(const std::string& predecessorCode, const std::string& successorCode,
                     int32_t type, CSpan lag);
    void DeleteRelation(const std::string& predecessorCode, const std::string& successorCode,
                        bool refresh);
    bool SetPredecessors(CWork& work, const CWork& edited);
    bool SetSuccessors(CWork& work, const CWork& edited);
    bool InsertInBulk(struct CBulkWorks& bulk);  // an import's works and relations at once

    // --- Wiring after creation and loading ---
    void SetDocument(CDocumentBase* doc);
    void SetMainProject(CMainProject* main);
    void ResolveAfterLoad();
    // Builds this network's arrow network afresh from its works and relations, as one zone;
    // used where a stored network cannot be trusted. Inner networks are left as they are.
    void RebuildArrowNetwork();

    // The document's Ui; a network without a document shows nothing and answers defaults.
    Ui& GetUi();

    // Every change ends here, inside the transaction of its user action (one is opened when
    // the caller has none). The change's own arrow edits and the zone rebuild run now, after
    // the calculation when they place new nodes by date; sorting, calculation, the display
    // network, rows, the modified flag and the view update are left to the commit of the
    // outermost transaction, so nested operations run them once.
    void EndChange(const CChangeSteps& steps);

    // The network whose road this network's transactions join: the main project, or this
    // network while it belongs to none.
    CBaseProject& RoadRoot();
    CChangeRoad road;  // only the root's is used
    // What keeps this network's derived data: the plan's keeper, handed down to every inner
    // network; none for a network of its own.
    CPlanKeeper* keeper = nullptr;
    // What the keeper holds for this network between calls; only the keeper reads it.
    std::unique_ptr<CKeeperState> keeperState;
    // The pipeline of the outermost transaction (see CChangeTransaction).
    void CommitChange();
    // Sorts the networks the open transaction changed and calculates, when it asked for that.
    void RunPendingCalculation();

protected:
    // The commit's step after the calculation: the derived lists of the whole plan, which a
    // network of its own does not keep.
    virtual void RefreshAfterCommit(const CChangeRoad& done) { (void)done; }

    // --- Arrow network: handed to the plan's keeper; nothing to do without one ---
    // After loading: lines and nodes refer to this network and register with their nodes.
    void ResolveLinesAndNodes(const class CWorkIndex& works);
    // Creates the work's two nodes and its work line and sets its `lineIndex`; placements 1
    // and 2 put the line on `row` at once.
    void CreateWorkLine(CWork& work, int row = -1, ERowPlacement placement = ERowPlacement::Free);
    // Takes the work's line off its nodes, marks what is left empty, purges and renumbers.
    void RemoveWorkLine(CWork& work);
    // Joins or separates the nodes of two work lines for one relation.
    void ConnectRelation(CWork& predecessor, CWork& successor, int32_t type);
    void DisconnectRelation(CWork& predecessor, CWork& successor, int32_t type);
    // Rebuilds the dummy relation lines, removes marked nodes and lines and renumbers; waits
    // while a batch is open.
    void RebuildDummyLines();
    bool HasPendingZone() const;
    // Relation changes made while one lives are rebuilt once, when the last batch closes: a
    // zone rebuild costs about as much for one relation as for many.
    class CZoneBatch {
    public:
        explicit CZoneBatch(CBaseProject& network) : network_(network) { ++network_.zoneBatches_; }
        ~CZoneBatch() {
            if (--network_.zoneBatches_ != 0) return;
            network_.RebuildDummyLines();
            if (network_.ownerWork) network_.MergeStartEndNodes();
        }
        CZoneBatch(const CZoneBatch&) = delete;
        CZoneBatch& operator=(const CZoneBatch&) = delete;

    private:
        CBaseProject& network_;
    };
    // A sub-network keeps one start node and one end node.
    void MergeStartEndNodes();
    // Gives a new line and its nodes the row that `placement` selects.
    void PlaceNewLine(CWork& work, int row, int rowEnd, ERowPlacement placement);
    // The row of the work's line; -1 while there is none.
    int LineRow(const CWork& work) const;
    // Whether the work's line is the only work line leaving its start node or entering its end
    // node. Without an arrow network every work has nodes of its own, so it is.
    bool IsOnlyLineAtAnEnd(const CWork& work) const;
    // Neighbours of a parallel work: the lines ending at the work's start node and those
    // starting at its end node.
    CNodeLinks ParallelLinks(const CWork& work) const;
    // The node's date, row and the lines at it; none when there is no such node.
    std::optional<CNodeLinks> NodeLinks(int node) const;

private:
    // The smallest positive number below `below` that is no work's code (`below` when each is).
    long long SmallestFreeNumber(long long below) const;
    int32_t CodeStep() const;
    // Shared half of the insert commands: the dialog in add mode, then `insert` to apply.
    CWork* RunInsertCommand(std::unique_ptr<CWork> work,
                            const std::function<bool(std::unique_ptr<CWork>&)>& insert);
    // Whether `work` (not yet in the network) could be inserted: a free code and no loop
    // through its entries ("形成了回路！" when there would be one).
    bool CanInsert(const CWork& work);
    CWork* InsertAtNodes(std::optional<CNodeLinks> from, std::optional<CNodeLinks> to,
                         std::optional<CSpan> duration);
    template <class Side>
    bool SetRelationList(CWork& work, const CWork& edited);
    std::vector<std::string> PathOf(const CWork& work) const;

    // A search marks the works it meets with a value no earlier search of this network used.
    uint64_t NewSearch() const { return searchPass_ += 2; }
    bool HasMark(const CWork& work, uint64_t mark) const {
        return work.searchOwner == this && work.searchMark == mark;
    }
    void SetMark(const CWork& work, uint64_t mark) const {
        work.searchOwner = this;
        work.searchMark = mark;
    }

    CSilentUi silentUi_;
    int zoneBatches_ = 0;
    mutable uint64_t searchPass_ = 0;
};

}  // namespace tarnevo
