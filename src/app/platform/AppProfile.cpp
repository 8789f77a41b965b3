/*
 * Keeps the recent files and the bars' state in QSettings. Loading and saving share the same group
 * and key names, so a change to one side must be made on the other.
 */
#include "platform/AppProfile.h"

namespace tarnevo {

namespace {
constexpr const char* kRecentSection = "Recent File List";
constexpr const char* kBarSection = "BarState1";
}  // namespace

CAppProfile::CAppProfile() : settings_(kOrganisation, kApplication) {}

CRecentFileList CAppProfile::LoadRecentFiles() const {
    CRecentFileList list;
    std::vector<std::string> paths;
    settings_.beginGroup(kRecentSection);
    // Keys count from File1. A missing key yields an empty string, so Assign() receives Capacity()
    // entries, blanks included.
    for (size_t i = 1; i <= list.Capacity(); ++i) {
        paths.push_back(settings_.value(QStringLiteral("File%1").arg(i)).toString().toStdString());
    }
    settings_.endGroup();
    list.Assign(paths);
    return list;
}

void CAppProfile::SaveRecentFiles(const CRecentFileList& list) {
    settings_.beginGroup(kRecentSection);
    // Empties the group first; otherwise saving two paths over four would leave the old File3 and
    // File4 behind.
    settings_.remove(QString());
    int i = 1;
    for (const std::string& p : list.Paths()) {
        settings_.setValue(QStringLiteral("File%1").arg(i++), QString::fromStdString(p));
    }
    settings_.endGroup();
}

QByteArray CAppProfile::LoadBarState() const {
    return settings_.value(QStringLiteral("%1/state").arg(kBarSection)).toByteArray();
}

void CAppProfile::SaveBarState(const QByteArray& state) {
    settings_.setValue(QStringLiteral("%1/state").arg(kBarSection), state);
}

}  // namespace tarnevo
