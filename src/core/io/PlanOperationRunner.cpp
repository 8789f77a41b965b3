/*
 * Applies one checked operation at a time to the document and classifies what came of it. Run
 * calls Perform, which finds the named works and hands the change to the model or to the
 * document's undo and redo. Bad values come back as CPlanJsonError, while refusals by the program
 * arrive as messages in the collector. Run compares the history state before and after to tell a
 * change from a refusal or from nothing to do.
 */
#include "io/PlanOperationRunner.h"

#include <algorithm>

#include "document/TarnevoDoc.h"
#include "io/MessageCollector.h"
#include "io/PlanJsonError.h"
#include "io/PlanJsonItems.h"
#include "model/ChildProject.h"

namespace tarnevo {

namespace {

using EOutcome = CPlanOperationResult::EOutcome;

// What the diagrams say when a link joins works of two networks.
constexpr const char* kNetworksApartMessage = "对不起!分属于两个子工程的工作之间不能增加关系!";

CJsonMembers MembersOf(const CPlanOperation& op) {
    CJsonMembers members(op.object, op.path);
    members.SetSubject(op.subject);
    return members;
}

}  // namespace

CPlanOperationResult CPlanOperationRunner::Run(const CPlanOperation& op) {
    // The collector is shared between runs; without this, an earlier operation's message could
    // make this one look refused.
    messages_.Clear();
    // Whatever changes the plan leaves an undo step, so the history tells what happened.
    const uint64_t before = doc_.History().State();
    bool ran = false;
    try {
        ran = Perform(op);
    } catch (const CPlanJsonError& e) {
        return {EOutcome::Malformed, e.what()};
    }
    // For undo and redo the document's own answer decides. For the other kinds Perform returns
    // true even when the model refused, so the history state is compared instead.
    const bool undoOrRedo =
        op.kind == EPlanOperationKind::Undo || op.kind == EPlanOperationKind::Redo;
    const bool changed = undoOrRedo ? ran : doc_.History().State() != before;
    const std::string said = messages_.Joined(" / ");
    // Tested before the messages, so a change that came with a message still counts as Changed and
    // carries the text along.
    if (changed) return {EOutcome::Changed, said};
    if (!said.empty()) return {EOutcome::Refused, said};
    return {EOutcome::Unchanged, {}};
}

bool CPlanOperationRunner::Perform(const CPlanOperation& op) {
    switch (op.kind) {
        case EPlanOperationKind::AddWork: AddWork(op); return true;
        case EPlanOperationKind::ModifyWork: ModifyWork(op); return true;
        case EPlanOperationKind::DeleteWork: {
            CWork& work = Find(op, op.work);
            work.project->DeleteWork(work.code, true);
            return true;
        }
        case EPlanOperationKind::AddRelation: AddRelation(op); return true;
        case EPlanOperationKind::DeleteRelation: DeleteRelation(op); return true;
        case EPlanOperationKind::Undo: return doc_.Undo();
        case EPlanOperationKind::Redo: return doc_.Redo();
    }
    return false;
}

// Adds to the main network unless "network" names a sub-project. InsertWork comes last: until then
// the new work belongs to the local pointer, and a Fail discards it before it is inserted.
void CPlanOperationRunner::AddWork(const CPlanOperation& op) {
    CJsonMembers members = MembersOf(op);
    // The reader has already dealt with these two members; skipping them keeps RefuseUnknown from
    // rejecting them.
    members.Skip("op");
    members.Skip("network");
    CBaseProject* network = &doc_.Project();
    if (op.network) {
        CWork& owner = Find(op, *op.network);
        CChildProject* child = owner.AsChildProject();
        if (!child) members.Fail("network", "工作“" + op.network->shown + "”不是子工程。");
        network = &child->network;
    }
    std::unique_ptr<CWork> work = network->CreateWork();
    // Without a "code" member the work keeps the code CreateWork gave it, and the checks below
    // apply to that one as well.
    work->code = members.Text("code", work->code);
    if (work->code.empty()) members.Fail("code", "工作代码不能为空。");
    if (network->FindWork(work->code)) members.Fail("code", "工作“" + work->code + "”已经存在。");
    ReadWorkMembers(members, *network, *work, false);
    members.RefuseUnknown();
    network->InsertWork(work);
}

// Members are read into a clone, so a bad or unknown one throws while the real work is still
// untouched. ModifyWork then takes over the complete edit in one call.
void CPlanOperationRunner::ModifyWork(const CPlanOperation& op) {
    CWork& work = Find(op, op.work);
    CJsonMembers members = MembersOf(op);
    members.Skip("op");
    members.Skip("work");
    // The work dialog shows the code but never changes it.
    if (members.Text("code", work.code) != work.code) members.Fail("code", "工作代码不能修改。");
    const std::unique_ptr<CWork> edited = work.CloneWork();
    ReadWorkMembers(members, *work.project, *edited, work.AsChildProject() != nullptr);
    members.RefuseUnknown();
    work.project->ModifyWork(work, *edited);
}

void CPlanOperationRunner::AddRelation(const CPlanOperation& op) {
    CWork& predecessor = Find(op, op.predecessor);
    CWork& successor = Find(op, op.successor);
    if (predecessor.project != successor.project) {
        // Goes through the document's Ui so the collector receives it; with the history unchanged,
        // Run reports Refused.
        doc_.GetUi().Message(kNetworksApartMessage, EMessageButtons::Ok, EMessageIcon::Error);
        return;
    }
    // Dereferencing both optionals relies on the reader having filled them for addRelation.
    predecessor.project->AddRelation(predecessor.code, successor.code, *op.relationType, *op.lag);
}

// Deletes the first successor entry that fits the given type and lag. When none fits it returns
// without a message, which Run reports as Unchanged.
void CPlanOperationRunner::DeleteRelation(const CPlanOperation& op) {
    CWork& predecessor = Find(op, op.predecessor);
    CWork& successor = Find(op, op.successor);
    // No relation joins works of two networks: nothing to delete, as for any missing one.
    if (predecessor.project != successor.project) return;
    const auto& list = predecessor.successors;
    const auto between = [&](const auto& entry) { return entry->code == successor.code; };
    const auto named = [&](const auto& entry) {
        return between(entry) && (!op.relationType || entry->relationType == *op.relationType) &&
               (!op.lag || entry->lag == *op.lag);
    };
    const auto chosen = std::find_if(list.begin(), list.end(), named);
    if (chosen == list.end()) return;
    // The model's DeleteRelation gets just the two codes and can't be told which of several
    // relations is meant, so it is used when the chosen one is the first between these works. With
    // lags 0 and 3 in that order, asking for lag 3 takes the path below.
    if (chosen == std::find_if(list.begin(), list.end(), between)) {
        predecessor.project->DeleteRelation(predecessor.code, successor.code, true);
        return;
    }
    // A second relation between the same two works (entered through the work dialog's lists)
    // is taken out of the list there, the only way the window can remove that one.
    const std::unique_ptr<CWork> edited = predecessor.CloneWork();
    // The position in the original list is used on the clone's list, so it depends on CloneWork
    // keeping the order of successors.
    edited->successors.erase(edited->successors.begin() + (chosen - list.begin()));
    predecessor.project->ModifyWork(predecessor, *edited);
}

// Fails under the member that gave the path, so the message points to "pred" or "succ", say. Fail
// throws, so the dereference below has a work.
CWork& CPlanOperationRunner::Find(const CPlanOperation& op, const CWorkPath& path) const {
    CWork* work = doc_.Project().FindByPath(path.codes);
    if (!work) MembersOf(op).Fail(path.member, "工作“" + path.shown + "”不存在。");
    return *work;
}

}  // namespace tarnevo
