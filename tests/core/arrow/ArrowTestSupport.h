#pragma once

#include <string>
#include <vector>

#include "arrow/network/RelatLine.h"
#include "model/BaseProject.h"

namespace tarnevo::test {

// The arrow network as a canonical text that does not depend on list order: every node as
// the works starting ("A>") and ending (">A") there, every relation line as its two nodes,
// type, lag and records. Equal texts, equal networks.
std::string NetworkShape(const CBaseProject& net);
// The node and line lists exactly as they stand, positions, flags and records included.
std::string NetworkLists(const CBaseProject& net);
// The checker's faults joined into one text ("" when sound), thorough form.
std::string NetworkFaults(const CBaseProject& net);
// Nodes where the named work starts and ends.
const CNode* StartNode(const CBaseProject& net, const std::string& code);
const CNode* EndNode(const CBaseProject& net, const std::string& code);
// Relation lines of the network.
std::vector<const CRelatLine*> RelationLines(const CBaseProject& net);
// The records of a relation line as "A>B" texts in order.
std::vector<std::string> RecordTexts(const CRelatLine& line);

}  // namespace tarnevo::test
