/*
 * Starts the Qt application, shows the main window maximised and opens the files given as
 * arguments before the event loop runs.
 */
#include <QApplication>
#include <QStringList>

#include "shell/MainFrame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(tarnevo::CAppProfile::kOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(tarnevo::CAppProfile::kApplication));
    QApplication::setApplicationVersion(QStringLiteral(TARNEVO_VERSION));

    tarnevo::CMainFrame frame;
    frame.showMaximized();
    // A plan named on the command line is opened at once.
    const QStringList args = QApplication::arguments();
    // Argument 0 is the program itself, so the paths start at 1.
    for (int i = 1; i < args.size(); ++i) frame.OpenDocument(args[i]);
    return QApplication::exec();
}
