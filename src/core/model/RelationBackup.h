#pragma once

#include <unordered_set>
#include <vector>

#include "model/RelationList.h"

namespace tarnevo {

class CWork;

// Copies of the entry lists of every work an edit touches, so that a refused edit can put each
// of them back exactly. Only the entry lists change in such an edit, so only they are kept.
class CRelationBackup {
public:
    // Keeps the work's lists as they are now; later calls for the same work change nothing.
    void Keep(CWork& work);
    void Restore();

private:
    struct CSaved {
        CWork* work;
        RelationList<CPreRelat> predecessors;
        RelationList<CPosRelat> successors;
    };
    std::vector<CSaved> saved_;
    std::unordered_set<const CWork*> kept_;
};

}  // namespace tarnevo
