#pragma once

#include <string>
#include <vector>

#include "model/DocumentBase.h"
#include "platform/Ui.h"

namespace tarnevo {

// The document face of a plan that nobody watches (an import): it keeps the model's messages
// so that they can be reported with their place, and answers every question with its default.
class CMessageCollector : public CDocumentBase, private CSilentUi {
public:
    Ui& GetUi() override { return *this; }
    void SetModifiedFlag(bool) override {}
    void UpdateAllViews() override {}

    const std::vector<std::string>& Messages() const { return messages_; }
    // The messages joined in the order they were shown, `separator` between them.
    std::string Joined(const std::string& separator = std::string()) const;
    void Clear() { messages_.clear(); }

private:
    EMessageAnswer Message(const std::string& text, EMessageButtons buttons, EMessageIcon icon,
                           const std::string& title, EMessageAnswer defaultAnswer) override;

    std::vector<std::string> messages_;
};

}  // namespace tarnevo
