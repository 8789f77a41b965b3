#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace tarnevo {

class CBaseProject;
class CWork;

// A network's works by their exact code, for naming many at once (reading a plan resolves
// every relation entry and line by code). The work map orders codes with digit-aware
// comparisons that hold two codes equal only when they are the same text, so both find the
// same work; the index is the cheaper lookup. Valid while no work is added or removed.
class CWorkIndex {
public:
    explicit CWorkIndex(const CBaseProject& network);

    CWork* Find(const std::string& code) const;

private:
    std::unordered_map<std::string_view, CWork*> works_;
};

}  // namespace tarnevo
