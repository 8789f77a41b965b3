#pragma once

// Plans of any size and shape as plan JSON, for the benchmarks and the tests that need large or
// odd plans: the layered network the edit benchmarks have always used, seeded random networks,
// one long chain, a wide fan-out and fan-in, many calendars, sub-projects nested to any depth.
// Header-only and free of the program's own headers, so that anything can include it.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace tarnevo::bench {

enum class EPlanShape {
    // Works 1..n of 1 to 7 days, each following the works 1 (FS), 5 (SS, lag 1) and 10 (FF,
    // lag 2) before it.
    Layered,
    // Each work follows one to three works among the 50 before it: mostly FS, some SS, FF and
    // SF, a few lags; durations 1 to 10 days. The same seed gives the same plan.
    Random,
    // Work i follows work i - 1 (FS): one path through every work.
    Chain,
    // Work 1 before works 2..n-1, all of them before work n (FS): one node with n - 2 lines out
    // and one with n - 2 lines in.
    Fan,
};

struct CPlanRecipe {
    int works = 1000;
    EPlanShape shape = EPlanShape::Layered;
    // Calendars "1".."k", the works taking them in turn; each has its own working week and
    // holidays.
    int calendars = 1;
    // The last work of the plan holds a sub-project, whose last work holds one, this many levels
    // deep; each level has `subprojectWorks` works in a chain.
    int nesting = 0;
    int subprojectWorks = 3;
    uint32_t seed = 17;
    std::string start = "2026-03-02T00:00:00";
};

namespace detail {

struct CRelation {
    int pred;
    int succ;
    const char* type;
    int lag;
};

inline std::vector<CRelation> Relations(const CPlanRecipe& recipe, std::vector<int>& days) {
    const int n = recipe.works;
    std::vector<CRelation> relations;
    days.assign(static_cast<size_t>(n) + 1, 1);
    switch (recipe.shape) {
        case EPlanShape::Layered: {
            const int back[] = {1, 5, 10};
            const char* types[] = {"FS", "SS", "FF"};
            for (int i = 1; i <= n; ++i) days[i] = 1 + i % 7;
            for (int i = 2; i <= n; ++i)
                for (int k = 0; k < 3; ++k)
                    if (i - back[k] >= 1) relations.push_back({i - back[k], i, types[k], k});
            break;
        }
        case EPlanShape::Random: {
            std::mt19937 rng(recipe.seed);
            std::uniform_int_distribution<int> duration(1, 10);
            std::uniform_int_distribution<int> percent(0, 99);
            for (int i = 1; i <= n; ++i) {
                days[i] = duration(rng);
                if (i == 1) continue;
                const int wanted = std::uniform_int_distribution<int>(1, 3)(rng);
                const int lowest = i - 50 < 1 ? 1 : i - 50;
                std::vector<int> taken;
                for (int k = 0; k < wanted; ++k) {
                    const int p = std::uniform_int_distribution<int>(lowest, i - 1)(rng);
                    bool seen = false;
                    for (int t : taken) seen = seen || t == p;
                    if (seen) continue;
                    taken.push_back(p);
                    const int roll = percent(rng);
                    const char* type = roll < 80 ? "FS" : roll < 88 ? "SS" : roll < 95 ? "FF" : "SF";
                    relations.push_back({p, i, type, percent(rng) < 15 ? 1 + percent(rng) % 3 : 0});
                }
            }
            break;
        }
        case EPlanShape::Chain:
            for (int i = 1; i <= n; ++i) days[i] = 1 + i % 5;
            for (int i = 2; i <= n; ++i) relations.push_back({i - 1, i, "FS", 0});
            break;
        case EPlanShape::Fan:
            for (int i = 1; i <= n; ++i) days[i] = 1 + i % 9;
            for (int i = 2; i < n; ++i) {
                relations.push_back({1, i, "FS", 0});
                relations.push_back({i, n, "FS", 0});
            }
            break;
    }
    return relations;
}

inline std::string Calendars(int count) {
    std::string json = "[";
    for (int k = 1; k <= count; ++k) {
        if (k > 1) json += ',';
        // Five, six or seven working days a week, and a holiday of its own each month.
        const int workingDays = 5 + (k - 1) % 3;
        std::string week = "[";
        for (int d = 0; d < 7; ++d) {
            if (d > 0) week += ',';
            week += (d >= 1 && d <= workingDays) || (workingDays == 7) ? '1' : '0';
        }
        week += ']';
        json += R"({"code":")" + std::to_string(k) + R"(","name":"日历)" + std::to_string(k) +
                R"(","week":[)" + week + "," + week + R"(],"hours":[)";
        for (int h = 0; h < 24; ++h) json += std::string(h > 0 ? "," : "") + (h >= 8 && h < 17 ? "1" : "0");
        json += R"(],"specialDays":[)";
        for (int month = 1; month <= 12; ++month) {
            const int day = 1 + (k * 7 + month) % 28;
            char date[32];
            std::snprintf(date, sizeof date, "2026-%02d-%02dT00:00:00", month, day);
            json += std::string(month > 1 ? "," : "") + R"({"date":")" + date + R"(","working":0})";
        }
        json += "]}";
    }
    return json + "]";
}

inline std::string Works(int n, int calendars, const std::vector<int>& days,
                         const std::string& last) {
    std::string json = "[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) json += ',';
        json += R"({"code":")" + std::to_string(i) + R"(","name":"工作)" + std::to_string(i) +
                R"(","plannedDuration":)" + std::to_string(days[i]);
        if (calendars > 1) json += R"(,"calendar":")" + std::to_string(1 + (i - 1) % calendars) + '"';
        if (i == n && !last.empty()) json += R"(,"subproject":)" + last;
        json += '}';
    }
    return json + "]";
}

inline std::string RelationList(const std::vector<CRelation>& relations) {
    std::string json = "[";
    bool first = true;
    for (const CRelation& r : relations) {
        json += first ? "" : ",";
        first = false;
        json += R"({"pred":")" + std::to_string(r.pred) + R"(","succ":")" + std::to_string(r.succ) +
                R"(","type":")" + r.type + R"(","lag":)" + std::to_string(r.lag) + "}";
    }
    return json + "]";
}

// The sub-project `levels` deep: a chain of works whose last holds the next level.
inline std::string Subproject(int levels, int works) {
    std::string inner;
    for (int level = 0; level < levels; ++level) {
        CPlanRecipe chain;
        chain.works = works;
        chain.shape = EPlanShape::Chain;
        std::vector<int> days;
        const std::vector<CRelation> relations = Relations(chain, days);
        inner = R"({"expanded":1,"works":)" + Works(works, 1, days, inner) +
                R"(,"relations":)" + RelationList(relations) + "}";
    }
    return inner;
}

}  // namespace detail

inline std::string GeneratedPlan(const CPlanRecipe& recipe) {
    std::vector<int> days;
    const std::vector<detail::CRelation> relations = detail::Relations(recipe, days);
    std::string json = R"({"format":"tarnevo-plan","version":1,)"
                       R"("project":{"name":"bench","start":")" +
                       recipe.start + R"("},)";
    if (recipe.calendars > 1) json += R"("calendars":)" + detail::Calendars(recipe.calendars) + ",";
    const std::string last =
        recipe.nesting > 0 ? detail::Subproject(recipe.nesting, recipe.subprojectWorks) : "";
    json += R"("works":)" + detail::Works(recipe.works, recipe.calendars, days, last) +
            R"(,"relations":)" + detail::RelationList(relations) + "}";
    return json;
}

// The layered plan of `works` works.
inline std::string GeneratedPlan(int works) {
    CPlanRecipe recipe;
    recipe.works = works;
    return GeneratedPlan(recipe);
}

}  // namespace tarnevo::bench
