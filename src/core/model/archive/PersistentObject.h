#pragma once

#include <cstdint>

namespace tarnevo {

class CArchive;

// Base of every record stored as an object reference in a plan file: it knows the class name
// written in the file and writes or reads itself with one Serialize, in stored-form order.
class CObject {
public:
    CObject() = default;
    // A copy is a new object: the archive bookkeeping of the original is not copied.
    CObject(const CObject&) {}
    CObject& operator=(const CObject&) { return *this; }
    virtual ~CObject();

    virtual const char* ClassName() const = 0;
    virtual void Serialize(CArchive& ar) = 0;

    // Records compare by their own members; the base adds nothing.
    bool operator==(const CObject&) const { return true; }

private:
    friend class CArchive;
    // While the archive that read this object is still reading, it may be named again by a
    // back-reference: the archive must hear when it is destroyed.
    CArchive* loadingArchive_ = nullptr;
    uint32_t loadIndex_ = 0;
};

}  // namespace tarnevo
