#pragma once

#include <QFileDialog>
#include <QString>

namespace ovelin {

// An open dialog that lets the user choose exactly one application desktop entry (*.desktop),
// starting in the XDG application directories, which are also offered in the side bar. Folders
// can be opened but not chosen, and a typed name that is not a desktop entry is refused: the
// dialog stays open.
class ApplicationChooser : public QFileDialog {
    Q_OBJECT
public:
    explicit ApplicationChooser(QWidget* parent = nullptr);

    // An existing regular file whose name ends in ".desktop" (case-sensitive).
    static bool isApplicationEntry(const QString& path);

public Q_SLOTS:
    void accept() override;
};

} // namespace ovelin
