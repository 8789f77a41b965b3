#pragma once

#include <string>

#include "io/PlanOperation.h"

namespace tarnevo {

class CBaseProject;
class CMessageCollector;
class CTarnevoDoc;
class CWork;

// What one operation did to the plan.
struct CPlanOperationResult {
    enum class EOutcome {
        Changed,    // the plan changed: one undo step (or an undo or redo ran)
        Unchanged,  // nothing to do
        Refused,    // the program refused it; `message` holds what it said
        Malformed   // it names no work or gives a bad value; `message` says which and where
    };
    EOutcome outcome = EOutcome::Unchanged;
    // For Changed, what the program said while doing it (usually nothing).
    std::string message;
};

// Runs operations on a document through the operations the window uses, each as one user
// action. The plan is left as it was by a refused or malformed operation.
class CPlanOperationRunner {
public:
    // `messages` collects what the document's Ui is told; both outlive the runner.
    CPlanOperationRunner(CTarnevoDoc& doc, CMessageCollector& messages)
        : doc_(doc), messages_(messages) {}

    CPlanOperationResult Run(const CPlanOperation& op);

private:
    // Throws CPlanJsonError for a malformed operation; false when undo or redo had nothing.
    bool Perform(const CPlanOperation& op);
    void AddWork(const CPlanOperation& op);
    void ModifyWork(const CPlanOperation& op);
    void AddRelation(const CPlanOperation& op);
    void DeleteRelation(const CPlanOperation& op);
    CWork& Find(const CPlanOperation& op, const CWorkPath& path) const;

    CTarnevoDoc& doc_;
    CMessageCollector& messages_;
};

}  // namespace tarnevo
