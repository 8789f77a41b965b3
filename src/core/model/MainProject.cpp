#include "model/MainProject.h"

#include "schedule/NetworkCalculation.h"

namespace tarnevo {

CMainProject::CMainProject() { mainProject = this; }

void CMainProject::Recalculate() { CNetworkCalculation(*this).Run(); }

void CMainProject::RebuildDisplayNetwork() {}

void CMainProject::RefreshDerived() {
    MergeSingleStartEnd();
    displayWorks.clear();
    FlattenWorks(displayWorks);
    FlattenNetwork();
    RebuildBarRows();
}

void CMainProject::MergeSingleStartEnd() {}

void CMainProject::FlattenNetwork() {}

void CMainProject::RebuildBarRows() {}

}  // namespace tarnevo
