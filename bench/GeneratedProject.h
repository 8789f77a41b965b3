#pragma once

// The generated plan read as the program imports plan JSON, for the benchmarks that work on a
// plan rather than on its JSON.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "PlanGenerator.h"
#include "io/PlanJsonReader.h"

namespace tarnevo::bench {

// Null with `error` set when the reader refused the plan. Every generated plan has its start,
// so the reader's "today" never shows.
inline std::unique_ptr<CPlan> ReadGeneratedPlan(const CPlanRecipe& recipe, std::string& error) {
    CPlanJsonResult read =
        CPlanJsonReader(CDateTime::FromCivil(2026, 1, 5)).Read(GeneratedPlan(recipe));
    error = read.error;
    return std::move(read.project);
}

// Null, the benchmark skipped with the reader's message, when the reader refused the plan.
inline std::unique_ptr<CPlan> ReadGeneratedPlan(const CPlanRecipe& recipe,
                                                benchmark::State& state) {
    std::string error;
    std::unique_ptr<CPlan> plan = ReadGeneratedPlan(recipe, error);
    if (!plan) state.SkipWithError(error.c_str());
    return plan;
}

}  // namespace tarnevo::bench
