/*
 * Stores the resource assignments of a work and builds copying and comparison on that stored form.
 * Copying writes the source to bytes and loads them back through a fresh registry, so a field that
 * Serialize leaves out is neither copied nor compared.
 */
#include "resource/WorkResource.h"

#include <sstream>

#include "model/archive/Archive.h"
#include "resource/ResourceClasses.h"
#include "model/archive/StoredList.h"

namespace tarnevo {

std::string CWorkResource::StoredBytes() const {
    std::ostringstream out;
    CByteWriter writer(out);
    CArchive ar(writer);
    const_cast<CWorkResource*>(this)->Serialize(ar);  // storing leaves the record as it is
    // Has to come before the stream's text is taken, or bytes still held by the writer would be
    // missing.
    writer.Flush();
    return out.str();
}

CWorkResource::CWorkResource(const CWorkResource& other) { *this = other; }

CWorkResource& CWorkResource::operator=(const CWorkResource& other) {
    if (this == &other) return *this;
    const std::string bytes = other.StoredBytes();
    std::istringstream in(bytes);
    CByteReader reader(in, bytes.size());
    CClassRegistry registry;
    RegisterResourceClasses(registry);
    CArchive ar(reader, registry);
    Serialize(ar);
    return *this;
}

bool CWorkResource::operator==(const CWorkResource& other) const {
    // Shortcut for two records without assignments: only the version can differ, so nothing needs
    // to be stored.
    if (budget.empty() && planned.empty() && actual.empty() && other.budget.empty() &&
        other.planned.empty() && other.actual.empty()) {
        return version == other.version;
    }
    return StoredBytes() == other.StoredBytes();
}

void CWorkResource::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CWorkResource");
    StoredList(ar, actual, "CWorkResource");
    StoredList(ar, budget, "CWorkResource");
    StoredList(ar, planned, "CWorkResource");
}

}  // namespace tarnevo
