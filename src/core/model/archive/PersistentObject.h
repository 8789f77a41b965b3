#pragma once

namespace tarnevo {

class CArchive;

// Base of every record stored as an object reference in a plan file: it knows the class name
// written in the file and writes or reads itself with one Serialize, in stored-form order.
class CObject {
public:
    virtual ~CObject() = default;
    virtual const char* ClassName() const = 0;
    virtual void Serialize(CArchive& ar) = 0;

    // Records compare by their own members; the base adds nothing.
    bool operator==(const CObject&) const = default;
};

}  // namespace tarnevo
