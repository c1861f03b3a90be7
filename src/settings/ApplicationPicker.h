#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QListWidget;
class QTimer;

namespace ovelin {

class ApplicationDirectory;

// Chooses an installed application by its icon and localised name, sorted by name, with a
// search field. "Other…" hands over to the file dialog for entries outside the application
// directories. Icons are loaded a few at a time after the dialog shows, so a long list opens at
// once. Main thread only.
class ApplicationPicker : public QDialog {
    Q_OBJECT
public:
    explicit ApplicationPicker(const ApplicationDirectory& directory, QWidget* parent = nullptr);
    // Shows only the applications whose name or entry file name contains text (any case).
    void setFilter(const QString& text);
    // The entry of the selected visible application; empty when none is selected.
    QString selectedPath() const;

public Q_SLOTS:
    void accept() override;

Q_SIGNALS:
    void applicationChosen(const QString& path);
    // The user asked for the file dialog instead.
    void otherRequested();

private:
    void loadSomeIcons();

    const ApplicationDirectory& directory_;
    QLineEdit* search_ = nullptr;
    QListWidget* list_ = nullptr;
    QTimer* iconLoader_ = nullptr;
    int iconsLoaded_ = 0;
};

} // namespace ovelin
