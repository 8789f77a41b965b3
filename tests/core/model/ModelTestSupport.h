#pragma once

#include <string>
#include <vector>

#include "TestDocument.h"
#include "document/Plan.h"
#include "model/BaseProject.h"
#include "model/MainProject.h"

namespace tarnevo::test {

// A relation as a test writes it: predecessor code, successor code, type, lag in days.
struct Rel {
    std::string from;
    std::string to;
    int32_t type = 0;
    double lag = 0.0;
};

// A main project wired to a test document, with helpers to build small plans.
class ModelFixtureBase {
public:
    TestDocument doc;
    CPlan main;

    ModelFixtureBase() {
        main.SetDocument(&doc);
        main.SetMainProject(&main);
    }
};

// Entries as the work dialog's lists hold them: a code, a type and a lag, no work yet.
std::unique_ptr<CPreRelat> Pre(const std::string& code, int32_t type = 0, double lag = 0.0);
std::unique_ptr<CPosRelat> Pos(const std::string& code, int32_t type = 0, double lag = 0.0);

// Inserts a work with the given code and entries; fails the test when it is refused.
CWork& AddWork(CBaseProject& net, const std::string& code, const std::vector<Rel>& preds = {},
               const std::vector<Rel>& succs = {});
// Adds works named by the relations (in order of first mention) and then the relations.
void Build(CBaseProject& net, const std::vector<std::string>& codes,
           const std::vector<Rel>& relations);

// Every work with its entries and the works order, as text: equal snapshots, equal plans.
// Without line indexes the positions of relation lines do not count.
std::string Snapshot(const CBaseProject& net, bool withLineIndexes = true);
// The first broken invariant (map keys, twin entries, loops and order), or "".
std::string BrokenInvariant(const CBaseProject& net);
// "A>B" texts of a work's successor entries ("A>B:3:2" when type or lag are not 0).
std::vector<std::string> SuccessorTexts(const CWork& work);
std::vector<std::string> WorkOrder(const CBaseProject& net);

}  // namespace tarnevo::test
