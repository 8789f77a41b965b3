#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "base/DateTime.h"
#include "io/CommandErrors.h"

namespace tarnevo {

// The commands of tarnevo-cli on paths: each reports on `out`, writes its messages to `err`
// and returns the exit code. Nothing is written when a command refuses its input.
class CPlanCommands {
public:
    static constexpr int kSuccess = CCommandErrors::kSuccess;
    static constexpr int kRefused = CCommandErrors::kRefused;
    static constexpr int kUsage = CCommandErrors::kUsage;

    // `today` is the start of a new plan when none is given (the caller's clock).
    CPlanCommands(std::ostream& out, std::ostream& err, const CDateTime& today)
        : out_(out), err_(err), errors_(err), today_(today) {}

    // A new plan with the new-project defaults. `start` is "YYYY-MM-DD", `unit` "day" or
    // "hour"; without a name the plan is named after the file.
    int New(const std::string& planPath, const std::optional<std::string>& name,
            const std::optional<std::string>& start, const std::optional<std::string>& unit);
    // Plans are opened as the program opens them: an empty file is a new plan with the
    // new-project defaults. Notes shown while reading go to `err`.

    // Project information, counts of works and relations, finish, duration, critical works.
    int Info(const std::string& planPath);
    int Import(const std::string& jsonPath, const std::string& planPath);
    // By the extension of `outPath`: .json, .csv, or .pln (saved again). A CSV file holds the
    // work table as the plan's columns show it; `columns` "all" writes every field instead
    // ("table", the default, the plan's columns). It is refused for other forms.
    int Export(const std::string& planPath, const std::string& outPath,
               const std::optional<std::string>& columns = std::nullopt);
    // Runs the operation list in `operationsPath` on the plan, each as one user action of the
    // program, and saves the result as `outPath`; reports one line per operation: "N OP
    // changed", "N OP unchanged" or "N OP refused: MESSAGE". Refuses the whole list, writing
    // nothing, when an operation is malformed (naming it and the place).
    int Apply(const std::string& planPath, const std::string& operationsPath,
              const std::string& outPath);

private:
    int Refuse(const std::string& message) const { return errors_.Refuse(message); }
    int Usage(const std::string& message) const { return errors_.Usage(message); }

    std::ostream& out_;
    std::ostream& err_;
    CCommandErrors errors_;
    CDateTime today_;
};

}  // namespace tarnevo
