#include "settings/ApplicationChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QUrl>

namespace ovelin {

ApplicationChooser::ApplicationChooser(QWidget* parent) : QFileDialog(parent) {
    setWindowTitle(tr("Choose an application"));
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilter(tr("Applications (*.desktop)"));
    // Our own dialog, so that accept() below sees every choice (a portal dialog would not).
    setOption(QFileDialog::DontUseNativeDialog, true);

    QList<QUrl> places;
    QString start;
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        if (!QFileInfo(dir).isDir())
            continue;
        places << QUrl::fromLocalFile(dir);
        start = dir; // the system directory comes last and holds most applications
    }
    if (!places.isEmpty()) {
        setSidebarUrls(places);
        setDirectory(start);
    }
}

bool ApplicationChooser::isApplicationEntry(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.fileName().endsWith(QStringLiteral(".desktop"));
}

void ApplicationChooser::accept() {
    const QStringList chosen = selectedFiles();
    // A folder goes to the dialog, which opens it instead of accepting.
    if (chosen.size() == 1 && QFileInfo(chosen.first()).isDir()) {
        QFileDialog::accept();
        return;
    }
    // Exactly one desktop entry; anything else (including several names) is refused.
    if (chosen.size() != 1 || !isApplicationEntry(chosen.first()))
        return;
    QFileDialog::accept();
}

} // namespace ovelin
