#pragma once

#include "arrow/network/Node.h"

namespace tarnevo {

// A junction of the flattened view: it stands in for a node where an expanded sub-project meets
// its parent network. It links lines through their `joinFrom` / `joinTo`, so the networks
// themselves are never touched, and it is never stored. Lines of several networks meet here and
// their ids may repeat, so a junction lists a line by identity, not by id.
class CJoinNode : public CNode {
public:
    const char* ClassName() const override { return "CJoinNode"; }

    void AddInLine(CLine& line) override;
    void AddOutLine(CLine& line) override;
    void RemoveOutLine(int32_t lineId) override;
    void RemoveInLine(int32_t lineId) override;
    // Takes this very line off the junction.
    void RemoveOutLine(const CLine& line);
    void RemoveInLine(const CLine& line);
};

}  // namespace tarnevo
