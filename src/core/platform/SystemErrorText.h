#pragma once

#include <string>

namespace tarnevo {

// The program's own short text for a system error number, to follow a message's "：". The
// system's own texts are English and would break into a Chinese message; an error with no text
// of ours is named by its number. No closing full stop: the caller ends the sentence.
std::string SystemErrorText(int error);

}  // namespace tarnevo
