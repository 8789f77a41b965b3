/*
 * Plan-wide calculations are handed to the keeper and skipped when there is none; a commit is
 * counted either way, and rebuilds derived lists only if the road asked for it.
 */
#include "model/MainProject.h"

namespace tarnevo {

CMainProject::CMainProject() { mainProject = this; }

void CMainProject::Recalculate() {
    if (keeper) keeper->Recalculate(*this);
}

void CMainProject::RefreshDerived(const std::vector<std::function<void()>>& placeRows) {
    if (keeper) keeper->RefreshDerived(*this, placeRows);
}

void CMainProject::NumberDisplayNodes() {
    if (keeper) keeper->NumberDisplayNodes(*this);
}

void CMainProject::RefreshAfterCommit(const CChangeRoad& done) {
    ++counts.commits;
    if (done.derived) RefreshDerived(done.placeRows);
}

}  // namespace tarnevo
