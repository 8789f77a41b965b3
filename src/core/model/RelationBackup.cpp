/*
 * Snapshots works' relation lists and puts them back after a refused edit.
 */
#include "model/RelationBackup.h"

#include "model/Work.h"

namespace tarnevo {

void CRelationBackup::Keep(CWork& work) {
    if (!kept_.insert(&work).second) return;
    saved_.push_back({&work, CopyEntries(work.predecessors), CopyEntries(work.successors)});
}

void CRelationBackup::Restore() {
    for (auto& saved : saved_) {
        // Copies rather than moves, so the snapshot survives a second Restore.
        saved.work->predecessors = CopyEntries(saved.predecessors);
        saved.work->successors = CopyEntries(saved.successors);
    }
}

}  // namespace tarnevo
