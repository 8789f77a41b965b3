#include "model/MainProject.h"

namespace tarnevo {

CMainProject::CMainProject() { mainProject = this; }

void CMainProject::Recalculate() { calculation.Run(*this); }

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
