#pragma once

#include "model/MainProject.h"

namespace tarnevo {

// As for a plan made in the program: the four print settings take the project name as their
// main title (when there is one) and the brief information as their first title line.
void CopyTitlesToPrintSettings(CMainProject& project);

}  // namespace tarnevo
