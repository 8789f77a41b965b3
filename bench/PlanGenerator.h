#pragma once

// Plans of any size and shape as plan JSON, for the benchmarks and the tests that need large or
// odd plans: the layered network the edit benchmarks have always used, seeded random networks,
// one long chain, a wide fan-out and fan-in, many calendars, sub-projects nested to any depth.
// Header-only and free of the program's own headers, so that anything can include it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    // An hour plan: durations and lags count hours instead of days.
    bool hourUnits = false;
    // Calendar "1" is a site calendar: Monday to Friday, 08-12 and 13-17, and five holidays a
    // year (1 Jan, 1 May, 1-2 Oct, 25 Dec) for the hundred years from the start's.
    bool siteCalendar = false;
    // Every k-th work takes no time; none when 0.
    int milestoneEvery = 0;
    // The lags of relations into odd-numbered works run backwards (leads).
    bool leads = false;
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
    if (recipe.milestoneEvery > 0)
        for (int i = recipe.milestoneEvery; i <= n; i += recipe.milestoneEvery) days[i] = 0;
    if (recipe.leads)
        for (CRelation& r : relations)
            if (r.succ % 2 == 1) r.lag = -r.lag;
    return relations;
}

// A span of whole units as plan JSON writes it: days, so an hour is 1/24 to full precision.
inline std::string SpanText(int units, bool hourUnits) {
    if (!hourUnits) return std::to_string(units);
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", units / 24.0);
    return text;
}

inline std::string FlagList(const int* flags, int count) {
    std::string json = "[";
    for (int i = 0; i < count; ++i) json += std::string(i > 0 ? "," : "") + (flags[i] ? "1" : "0");
    return json + "]";
}

inline std::string Date(int year, int month, int day) {
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02dT00:00:00", year, month, day);
    return date;
}

inline std::string SiteCalendar(int firstYear) {
    const int week[7] = {0, 1, 1, 1, 1, 1, 0};
    int hours[24];
    for (int h = 0; h < 24; ++h) hours[h] = (h >= 8 && h < 12) || (h >= 13 && h < 17);
    std::string json = R"({"code":"1","name":"工地日历","week":[)" + FlagList(week, 7) + "," +
                       FlagList(week, 7) + R"(],"hours":)" + FlagList(hours, 24) +
                       R"(,"specialDays":[)";
    const int holidays[][2] = {{1, 1}, {5, 1}, {10, 1}, {10, 2}, {12, 25}};
    bool first = true;
    for (int year = firstYear; year < firstYear + 100; ++year)
        for (const auto& [month, day] : holidays) {
            json += std::string(first ? "" : ",") + R"({"date":")" + Date(year, month, day) +
                    R"(","working":0})";
            first = false;
        }
    return json + "]}";
}

inline std::string Calendars(int count, bool siteCalendar, int firstYear) {
    std::string json = "[";
    for (int k = 1; k <= count; ++k) {
        if (k > 1) json += ',';
        if (k == 1 && siteCalendar) {
            json += SiteCalendar(firstYear);
            continue;
        }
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
            json += std::string(month > 1 ? "," : "") + R"({"date":")" + Date(2026, month, day) +
                    R"(","working":0})";
        }
        json += "]}";
    }
    return json + "]";
}

inline std::string Works(int n, int calendars, const std::vector<int>& days, bool hourUnits,
                         const std::string& last) {
    std::string json = "[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) json += ',';
        json += R"({"code":")" + std::to_string(i) + R"(","name":"工作)" + std::to_string(i) +
                R"(","plannedDuration":)" + SpanText(days[i], hourUnits);
        if (calendars > 1) json += R"(,"calendar":")" + std::to_string(1 + (i - 1) % calendars) + '"';
        if (i == n && !last.empty()) json += R"(,"subproject":)" + last;
        json += '}';
    }
    return json + "]";
}

inline std::string RelationList(const std::vector<CRelation>& relations, bool hourUnits) {
    std::string json = "[";
    bool first = true;
    for (const CRelation& r : relations) {
        json += first ? "" : ",";
        first = false;
        json += R"({"pred":")" + std::to_string(r.pred) + R"(","succ":")" + std::to_string(r.succ) +
                R"(","type":")" + r.type + R"(","lag":)" + SpanText(r.lag, hourUnits) + "}";
    }
    return json + "]";
}

// The sub-project `levels` deep: a chain of works whose last holds the next level.
inline std::string Subproject(int levels, int works, bool hourUnits) {
    std::string inner;
    for (int level = 0; level < levels; ++level) {
        CPlanRecipe chain;
        chain.works = works;
        chain.shape = EPlanShape::Chain;
        std::vector<int> days;
        const std::vector<CRelation> relations = Relations(chain, days);
        inner = R"({"expanded":1,"works":)" + Works(works, 1, days, hourUnits, inner) +
                R"(,"relations":)" + RelationList(relations, hourUnits) + "}";
    }
    return inner;
}

}  // namespace detail

inline std::string GeneratedPlan(const CPlanRecipe& recipe) {
    std::vector<int> days;
    const std::vector<detail::CRelation> relations = detail::Relations(recipe, days);
    std::string json = R"({"format":"tarnevo-plan","version":1,)"
                       R"("project":{"name":"bench","start":")" +
                       recipe.start + (recipe.hourUnits ? R"(","timeUnit":"hour)" : "") + R"("},)";
    if (recipe.calendars > 1 || recipe.siteCalendar)
        json += R"("calendars":)" +
                detail::Calendars(recipe.calendars, recipe.siteCalendar,
                                  std::atoi(recipe.start.substr(0, 4).c_str())) +
                ",";
    const std::string last =
        recipe.nesting > 0
            ? detail::Subproject(recipe.nesting, recipe.subprojectWorks, recipe.hourUnits)
            : "";
    json += R"("works":)" +
            detail::Works(recipe.works, recipe.calendars, days, recipe.hourUnits, last) +
            R"(,"relations":)" + detail::RelationList(relations, recipe.hourUnits) + "}";
    return json;
}

// The layered plan of `works` works.
inline std::string GeneratedPlan(int works) {
    CPlanRecipe recipe;
    recipe.works = works;
    return GeneratedPlan(recipe);
}

}  // namespace tarnevo::bench
