/*
 * Answers message boxes without showing anything, so that code which asks questions can run
 * unattended.
 */
#include "platform/Ui.h"

namespace tarnevo {

EMessageAnswer CSilentUi::Message(const std::string&, EMessageButtons buttons, EMessageIcon,
                                  const std::string&, EMessageAnswer defaultAnswer) {
    switch (buttons) {
    case EMessageButtons::Ok:
        return EMessageAnswer::Ok;
    case EMessageButtons::OkCancel:
        // Any default other than Cancel counts as Ok, so the answer is one of the buttons offered.
        return defaultAnswer == EMessageAnswer::Cancel ? EMessageAnswer::Cancel
                                                       : EMessageAnswer::Ok;
    case EMessageButtons::YesNo:
        return defaultAnswer == EMessageAnswer::No ? EMessageAnswer::No : EMessageAnswer::Yes;
    // The default is passed through as given; the caller has to name one of the three buttons.
    case EMessageButtons::YesNoCancel:
        return defaultAnswer;
    }
    // Reached only by a value outside the enumerators above.
    return EMessageAnswer::Ok;
}

}  // namespace tarnevo
