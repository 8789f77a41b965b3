/*
 * Stores the root as a plain node plus a trailing word. After reading it drops the old row
 * pointers, which may refer to replaced nodes, and relinks the tree.
 */
#include "table/SuperNodes.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CSuperNodes::Serialize(CArchive& ar) {
    CSuperNode::Serialize(ar);
    int32_t trailer = 1;
    ar.Int32(trailer);
    if (ar.IsLoading()) {
        rows.clear();
        LinkContainer();
    }
}

void CSuperNodes::LinkContainer() {
    // An explicit stack replaces recursion, so a deep tree costs no call depth.
    std::vector<CSuperNode*> pending{this};
    while (!pending.empty()) {
        CSuperNode* node = pending.back();
        pending.pop_back();
        node->container = this;
        if (node->summary) pending.push_back(node->summary.get());
        for (auto& child : node->children) pending.push_back(child.get());
    }
}

}  // namespace tarnevo
