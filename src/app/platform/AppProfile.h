#pragma once

#include <QByteArray>
#include <QSettings>

#include "platform/RecentFileList.h"

namespace tarnevo {

// The per-user profile under "Velkor": only the recent files and the bars' state live here;
// everything that shapes a plan's look is stored in the plan.
class CAppProfile {
public:
    static constexpr const char* kOrganisation = "Velkor";
    static constexpr const char* kApplication = "Tarnevo";

    CAppProfile();

    CRecentFileList LoadRecentFiles() const;
    void SaveRecentFiles(const CRecentFileList& list);

    QByteArray LoadBarState() const;
    void SaveBarState(const QByteArray& state);

private:
    mutable QSettings settings_;
};

}  // namespace tarnevo
