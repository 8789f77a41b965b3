#include "model/WorkIndex.h"

#include "model/BaseProject.h"

namespace tarnevo {

CWorkIndex::CWorkIndex(const CBaseProject& network) {
    works_.reserve(network.workMap.size());
    // The keys view the map's own code strings, which stay where they are.
    for (const auto& [code, work] : network.workMap) works_.emplace(code, work.get());
}

CWork* CWorkIndex::Find(const std::string& code) const {
    const auto found = works_.find(code);
    return found == works_.end() ? nullptr : found->second;
}

}  // namespace tarnevo
