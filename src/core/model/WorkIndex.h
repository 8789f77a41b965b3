#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnevo {

class CBaseProject;
class CWork;

// A network's works by their exact code, for naming many at once (reading a plan resolves
// every relation entry and line by code). The work map orders codes with digit-aware
// comparisons that hold two codes equal only when they are the same text, so both find the
// same work; the index is the cheaper lookup. Valid while no work is added or removed.
//
// One flat table probed in place: a lookup costs one slot and one comparison of the code, where
// a node-based hash map would reach a bucket, a node and the key, each somewhere else.
class CWorkIndex {
public:
    explicit CWorkIndex(const CBaseProject& network);

    CWork* Find(const std::string& code) const;

private:
    struct CSlot {
        uint64_t hash = 0;
        const std::string* code = nullptr;  // the map's own key; none for a free slot
        CWork* work = nullptr;
    };
    static uint64_t Hash(const std::string& code);

    std::vector<CSlot> slots_;
    size_t mask_ = 0;
};

}  // namespace tarnevo
