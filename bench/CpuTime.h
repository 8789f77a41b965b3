#pragma once

// CPU time of the running thread, the time a benchmark reports as CPU: a loaded machine skews
// a step and the floor it is compared with alike.
#include <time.h>

namespace tarnevo::bench {

inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Sums the thread's CPU time over the measured steps.
class CCpuStopwatch {
public:
    void Start() { started_ = ThreadCpuSeconds(); }
    void Stop() { total_ += ThreadCpuSeconds() - started_; }
    double Total() const { return total_; }

private:
    double started_ = 0, total_ = 0;
};

}  // namespace tarnevo::bench
