#pragma once

#include <ostream>
#include <string>

namespace tarnevo {

// The exit codes of the command-line commands and the stream their messages go to.
class CCommandErrors {
public:
    static constexpr int kSuccess = 0;
    static constexpr int kRefused = 1;  // the input was refused or could not be read or written
    static constexpr int kUsage = 2;    // the command was given wrong arguments

    explicit CCommandErrors(std::ostream& err) : err_(err) {}

    // Each writes the message on its own line and returns its exit code.
    int Refuse(const std::string& message) const { return Report(message, kRefused); }
    int Usage(const std::string& message) const { return Report(message, kUsage); }

private:
    int Report(const std::string& message, int code) const {
        err_ << message << '\n';
        return code;
    }

    std::ostream& err_;
};

}  // namespace tarnevo
