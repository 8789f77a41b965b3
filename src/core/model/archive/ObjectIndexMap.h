#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace tarnevo {

// The archive index of every object stored so far, by address: one probe per object in a flat
// table. A plan of many thousand works stores some hundred thousand objects on every save and
// undo step, where a node-based map spent most of the time allocating and freeing.
class CObjectIndexMap {
public:
    // 0 when the object was not stored yet (no object gets index 0).
    uint32_t Find(const void* object) const {
        if (slots_.empty()) return 0;
        for (size_t at = Home(object);; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.object == object) return slot.index;
            if (!slot.object) return 0;
        }
    }

    void Insert(const void* object, uint32_t index) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        for (size_t at = Home(object);; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.object == object) {
                slot.index = index;
                return;
            }
            if (!slot.object) {
                slot = {object, index};
                ++used_;
                return;
            }
        }
    }

private:
    struct Slot {
        const void* object = nullptr;
        uint32_t index = 0;
    };

    size_t Home(const void* object) const {
        uint64_t key = reinterpret_cast<uintptr_t>(object);
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<size_t>(key) & mask_;
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.object) Insert(slot.object, slot.index);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t used_ = 0;
};

}  // namespace tarnevo
