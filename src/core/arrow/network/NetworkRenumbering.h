#pragma once

namespace tarnevo {

class CBaseProject;

// Ends every rebuild of a network: marked nodes and lines go, positions close up, and every
// reference by position (node indexes in lines, a work's `lineIndex`, a relation entry's
// `relationLineIndex`) is pointed at the renumbered lists again.
class CNetworkRenumbering {
public:
    static void PurgeAndRenumber(CBaseProject& network);
    // One start node and one end node: the first of each in list order takes the others'
    // lines. Nothing happens on an empty network.
    static void MergeStartAndEndNodes(CBaseProject& network);
    // Points each successor entry at the relation line carrying its record; -1 elsewhere.
    static void PointRelationEntries(CBaseProject& network);
};

}  // namespace tarnevo
