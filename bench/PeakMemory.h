#pragma once

// The resident memory a step adds at its peak (Linux). The process's high-water mark is set
// back to its present size before the step, after the heap's free pages are given back: a
// step that reuses memory an earlier one freed is charged for it, and an earlier, larger step
// does not hide this one.
#include <malloc.h>

#include <fstream>
#include <string>

namespace tarnevo::bench {

class CPeakMemory {
public:
    // False when the high-water mark cannot be set back; the peak then means nothing.
    bool Start() {
        malloc_trim(0);
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.close();
        started_ = StatusKilobytes("VmHWM:");
        valid_ = clear.good() && started_ >= 0;
        return valid_;
    }
    bool Valid() const { return valid_; }
    // Megabytes above the start at the peak since Start.
    double ExtraMegabytes() const { return (StatusKilobytes("VmHWM:") - started_) / 1024.0; }
    // Megabytes resident now, the heap's free pages given back.
    static double ResidentMegabytes() {
        malloc_trim(0);
        return StatusKilobytes("VmRSS:") / 1024.0;
    }

private:
    static double StatusKilobytes(const std::string& field) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.compare(0, field.size(), field) == 0)
                return std::stod(line.substr(field.size()));
        return -1;
    }

    double started_ = -1;
    bool valid_ = false;
};

}  // namespace tarnevo::bench
