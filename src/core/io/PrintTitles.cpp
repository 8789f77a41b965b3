/*
 * Overwrites, in place, the titles of the bar, precedence, logic and scaled print settings with
 * the plan's texts.
 */
#include "io/PrintTitles.h"

namespace tarnevo {

void CopyTitlesToPrintSettings(CMainProject& project) {
    const CPlanInfo& info = project.planInfo;
    for (CPrintSetting* print : {static_cast<CPrintSetting*>(&project.barPrint),
                                 static_cast<CPrintSetting*>(&project.precedencePrint),
                                 static_cast<CPrintSetting*>(&project.logicPrint),
                                 static_cast<CPrintSetting*>(&project.scaledPrint)}) {
        if (!info.projectName.empty()) print->title.mainTitle = info.projectName;
        // Copied even when empty, which clears an earlier line; an empty name leaves mainTitle as
        // it was.
        print->title.title1 = info.briefInfo;
    }
}

}  // namespace tarnevo
