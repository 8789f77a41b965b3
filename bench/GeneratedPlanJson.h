#pragma once

// The plan JSON of a generated plan for the benchmarks: works 1..n of 1 to 7 days, each
// following the works 1 (FS), 5 (SS, lag 1) and 10 (FF, lag 2) before it.
#include <string>

namespace tarnevo::bench {

inline std::string GeneratedPlan(int works) {
    std::string json = R"({"format":"tarnevo-plan","version":1,)"
                       R"("project":{"name":"bench","start":"2026-03-02"},"works":[)";
    for (int i = 1; i <= works; ++i) {
        if (i > 1) json += ',';
        json += R"({"code":")" + std::to_string(i) + R"(","name":"工作)" + std::to_string(i) +
                R"(","plannedDuration":)" + std::to_string(1 + i % 7) + "}";
    }
    json += R"(],"relations":[)";
    bool first = true;
    const int back[] = {1, 5, 10};
    const char* types[] = {"FS", "SS", "FF"};
    for (int i = 2; i <= works; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int pred = i - back[k];
            if (pred < 1) continue;
            json += first ? "" : ",";
            first = false;
            json += R"({"pred":")" + std::to_string(pred) + R"(","succ":")" + std::to_string(i) +
                    R"(","type":")" + types[k] + R"(","lag":)" + std::to_string(k) + "}";
        }
    }
    return json + "]}";
}

}  // namespace tarnevo::bench
