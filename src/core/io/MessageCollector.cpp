/*
 * Records a message's text first, then lets CSilentUi settle the answer.
 */
#include "io/MessageCollector.h"

namespace tarnevo {

// With " / " two messages give "a / b"; no messages give an empty string, which callers can test
// before using a text of their own.
std::string CMessageCollector::Joined(const std::string& separator) const {
    std::string joined;
    for (size_t i = 0; i < messages_.size(); ++i) {
        if (i > 0) joined += separator;
        joined += messages_[i];
    }
    return joined;
}

EMessageAnswer CMessageCollector::Message(const std::string& text, EMessageButtons buttons,
                                          EMessageIcon icon, const std::string& title,
                                          EMessageAnswer defaultAnswer) {
    messages_.push_back(text);
    return CSilentUi::Message(text, buttons, icon, title, defaultAnswer);
}

}  // namespace tarnevo
