#pragma once

#include <vector>

#include "table/SuperNode.h"

namespace tarnevo {

class CGantViewDoc;

// The root of the row tree, embedded in the row document. It is never a row itself; `rows`
// lists the displayed rows from the top and is rebuilt from the tree, never stored.
class CSuperNodes : public CSuperNode {
public:
    CGantViewDoc* document = nullptr;
    std::vector<CSuperNode*> rows;

    const char* ClassName() const override { return "CSuperNodes"; }
    // The node's stored form and a trailing version word, which is read and ignored. After
    // reading, every node of the tree knows its parent and this container; `rows` is emptied
    // for the owner to rebuild.
    void Serialize(CArchive& ar) override;

    // Points `container` of every node below the root (summary rows included) at this root.
    void LinkContainer();
};

}  // namespace tarnevo
