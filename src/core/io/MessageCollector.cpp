#include "io/MessageCollector.h"

namespace tarnevo {

std::string CMessageCollector::Joined() const {
    std::string joined;
    for (const auto& message : messages_) joined += message;
    return joined;
}

EMessageAnswer CMessageCollector::Message(const std::string& text, EMessageButtons buttons,
                                          EMessageIcon icon, const std::string& title,
                                          EMessageAnswer defaultAnswer) {
    messages_.push_back(text);
    return CSilentUi::Message(text, buttons, icon, title, defaultAnswer);
}

}  // namespace tarnevo
