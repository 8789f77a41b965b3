#pragma once

#include <string>
#include <vector>

namespace tarnevo {

class CBaseProject;

// Finds what breaks the rules a network's arrow network keeps after every change: positions
// without gaps, lines and nodes pointing at each other, one work line per work, relation
// entries pointing at the lines that carry them, no marks left, and every relation shown
// once: by a shared node or by one record of one relation line between the right nodes.
// Returns one text per fault; empty when the network is sound.
class CNetworkCheck {
public:
    // `thorough` also walks the dummy lines: every finish-to-start relation carried by a
    // record must be reachable along plain lines, and no work may follow another along plain
    // lines without such a relation. That costs a walk per work; reading a file skips it.
    static std::vector<std::string> Check(const CBaseProject& network, bool thorough);
};

}  // namespace tarnevo
