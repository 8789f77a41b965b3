#pragma once

// The floor a calculation is compared with: a plan's network as flat arrays and a forward and
// backward pass over them in whole units (days or hours), without calendars, constraints or
// progress. Whatever the program's calculation costs beyond it is its own bookkeeping.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "CpuTime.h"
#include "base/TimeUnit.h"
#include "model/MainProject.h"
#include "model/RelationType.h"

namespace tarnevo::bench {

// The works in the plan's dependency order. Every relation becomes the least distance from
// its predecessor's start to its successor's start, so the four types cost the same.
struct CBareNetwork {
    std::vector<int32_t> duration;
    std::vector<int32_t>
        firstSuccessor;  // offsets into `successor` and `distance`, one past the end
    std::vector<int32_t> successor;
    std::vector<int32_t> distance;
};

struct CBareDates {
    std::vector<int32_t> earlyStart, earlyFinish, lateStart, lateFinish;
};

inline CBareNetwork BareNetworkOf(const CMainProject& plan) {
    const ETimeUnit unit = plan.planInfo.timeUnit;
    CBareNetwork net;
    std::unordered_map<const CWork*, int32_t> index;
    for (const CWork* work : plan.works) {
        index.emplace(work, static_cast<int32_t>(index.size()));
        net.duration.push_back(
            static_cast<int32_t>(WholeUnits(work->timeInfo.plannedDuration, unit)));
    }
    net.firstSuccessor.push_back(0);
    for (const CWork* work : plan.works) {
        const int32_t from = index.at(work);
        for (const auto& entry : work->successors) {
            const auto found = index.find(entry->work);
            if (found == index.end()) continue;
            const int32_t type = entry->relationType;
            const bool fromFinish = type == RelationType::FS || type == RelationType::FF;
            const bool toFinish = type == RelationType::FF || type == RelationType::SF;
            net.successor.push_back(found->second);
            net.distance.push_back(static_cast<int32_t>(WholeUnits(entry->lag, unit)) +
                                   (fromFinish ? net.duration[from] : 0) -
                                   (toFinish ? net.duration[found->second] : 0));
        }
        net.firstSuccessor.push_back(static_cast<int32_t>(net.successor.size()));
    }
    return net;
}

// The early and late dates of every work; returns the finish of the whole network.
inline int32_t BarePass(const CBareNetwork& net, CBareDates& d) {
    const size_t n = net.duration.size();
    d.earlyStart.assign(n, 0);
    d.earlyFinish.resize(n);
    d.lateStart.resize(n);
    d.lateFinish.resize(n);
    int32_t finish = 0;
    for (size_t i = 0; i < n; ++i) {
        const int32_t start = d.earlyStart[i];
        d.earlyFinish[i] = start + net.duration[i];
        finish = std::max(finish, d.earlyFinish[i]);
        for (int32_t s = net.firstSuccessor[i]; s < net.firstSuccessor[i + 1]; ++s) {
            int32_t& next = d.earlyStart[net.successor[s]];
            next = std::max(next, start + net.distance[s]);
        }
    }
    for (size_t i = n; i-- > 0;) {
        int32_t late = finish - net.duration[i];
        for (int32_t s = net.firstSuccessor[i]; s < net.firstSuccessor[i + 1]; ++s)
            late = std::min(late, d.lateStart[net.successor[s]] - net.distance[s]);
        d.lateStart[i] = late;
        d.lateFinish[i] = late + net.duration[i];
    }
    return finish;
}

// CPU seconds of one bare pass, averaged over a tenth of a second of passes.
inline double BarePassSeconds(const CBareNetwork& net) {
    CBareDates dates;
    BarePass(net, dates);
    const double start = ThreadCpuSeconds();
    double now = start;
    int passes = 0;
    do {
        benchmark::DoNotOptimize(BarePass(net, dates));
        ++passes;
        now = ThreadCpuSeconds();
    } while (now - start < 0.1);
    return (now - start) / passes;
}

// Counter x_bare: the CPU time of one measured step over that of one bare pass of the plan's
// network, measured now; and the plan's number of works.
inline void ReportAgainstBare(benchmark::State& state, const CMainProject& plan,
                              double measuredSeconds) {
    const double perStep = measuredSeconds / static_cast<double>(state.iterations());
    state.counters["x_bare"] = benchmark::Counter(perStep / BarePassSeconds(BareNetworkOf(plan)));
    state.counters["works"] = static_cast<double>(plan.workMap.size());
}

// Times every iteration's Recalculate of `plan` on the CPU clock; its total in seconds.
inline double TimedRecalculations(benchmark::State& state, CMainProject& plan) {
    CCpuStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        plan.Recalculate();
        watch.Stop();
        benchmark::DoNotOptimize(plan.planInfo.finishDate);
    }
    return watch.Total();
}

}  // namespace tarnevo::bench
