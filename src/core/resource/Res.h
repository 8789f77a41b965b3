#pragma once

#include <cstdint>
#include <string>

#include "resource/ResourceRecord.h"

namespace tarnevo {

// A resource assignment: a resource name and an amount. Base of the planned, budget and actual
// assignments, and a class of its own in files.
class CRes : public CResourceRecord {
public:
    int32_t version = 1;
    ResourceList items;  // nested records; kept as read
    std::string resourceName;
    int32_t reservedA = 0;
    float amount = 0.0f;
    int32_t reservedB = 0;

    const char* ClassName() const override { return "CRes"; }
    void Serialize(CArchive& ar) override { SerializeAssignment(ar); }

protected:
    // The assignment part that the derived records store around their own fields.
    void SerializeAssignment(CArchive& ar);
};

}  // namespace tarnevo
