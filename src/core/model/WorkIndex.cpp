#include "model/WorkIndex.h"

#include "model/BaseProject.h"

namespace tarnevo {

CWorkIndex::CWorkIndex(const CBaseProject& network) {
    // At most half full, so that probes stay short.
    size_t size = 16;
    while (size < network.workMap.size() * 2) size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
    // The keys are the map's own code strings, which stay where they are.
    for (const auto& [code, work] : network.workMap) {
        const uint64_t hash = Hash(code);
        size_t at = hash & mask_;
        while (slots_[at].code) at = (at + 1) & mask_;
        slots_[at] = {hash, &code, work.get()};
    }
}

CWork* CWorkIndex::Find(const std::string& code) const {
    const uint64_t hash = Hash(code);
    for (size_t at = hash & mask_; slots_[at].code; at = (at + 1) & mask_) {
        const CSlot& slot = slots_[at];
        if (slot.hash == hash && *slot.code == code) return slot.work;
    }
    return nullptr;
}

uint64_t CWorkIndex::Hash(const std::string& code) {
    // FNV-1a, then the high bits folded down: codes are short and often differ only in the
    // last digit, and the table is indexed by the low bits.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : code) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash ^ (hash >> 29);
}

}  // namespace tarnevo
