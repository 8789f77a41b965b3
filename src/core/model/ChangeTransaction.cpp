/*
 * Nesting is counted on the root network's road, so transactions on any of its sub-networks share
 * one depth and one commit.
 */
#include "model/ChangeTransaction.h"

#include "model/BaseProject.h"

namespace tarnevo {

CChangeTransaction::CChangeTransaction(CBaseProject& network, const std::string& name)
    : root_(network.RoadRoot()) {
    CChangeRoad& road = root_.road;
    if (road.depth++ == 0) road.name = name;
}

CChangeTransaction::~CChangeTransaction() {
    CChangeRoad& road = root_.road;
    if (--road.depth == 0) root_.CommitChange();
}

}  // namespace tarnevo
