#pragma once

#include <string>

#include "base/DateTime.h"
#include "document/TarnevoDoc.h"
#include "io/MessageCollector.h"
#include "platform/Clock.h"

namespace tarnevo {

// A plan opened for a command-line command the way the program opens it, so that the command
// sees what the window would: an empty file is a new plan with the new-project defaults
// starting `today`. Whatever the document says goes to the collected messages.
class CCommandDocument {
public:
    explicit CCommandDocument(const CDateTime& today);
    CCommandDocument(const CCommandDocument&) = delete;
    CCommandDocument& operator=(const CCommandDocument&) = delete;

    // False with `error` set when the file cannot be read. Notes shown while reading (an
    // arrow network built again, replaced characters) stay in Messages().
    bool Open(const std::string& path, std::string& error);

    CTarnevoDoc& Doc() { return doc_; }
    CMainProject& Project() { return doc_.Project(); }
    CMessageCollector& Messages() { return messages_; }

private:
    CMessageCollector messages_;
    CFixedClock clock_;
    CTarnevoDoc doc_;  // talks through messages_ and dates a new plan by clock_
};

}  // namespace tarnevo
