#include <QApplication>

#include "shell/MainFrame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(tarnevo::AppProfile::kOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(tarnevo::AppProfile::kApplication));
    QApplication::setApplicationVersion(QStringLiteral(TARNEVO_VERSION));

    tarnevo::MainFrame frame;
    frame.showMaximized();
    return QApplication::exec();
}
