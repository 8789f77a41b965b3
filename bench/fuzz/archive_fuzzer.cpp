// Feeds arbitrary bytes to the plan reader: it must refuse or read, never crash, hang or
// exhaust memory.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "document/PlanFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const tarnevo::CPlanFile planFile;  // the class registry, built once per process
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    tarnevo::CPlanReadResult result = planFile.Read(in, size);
    if (result.Ok()) {
        // Whatever was read must write again.
        std::ostringstream out;
        try {
            planFile.Write(out, *result.project, result.editState);
        } catch (const std::exception&) {
            // A text read with replaced bytes may not be storable; that is a refusal, not a fault.
        }
    }
    return 0;
}
