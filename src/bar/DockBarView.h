#pragma once

#include <QString>
#include <QWidget>

namespace ovelin {

class DockAppModel;

// The whole content of one bar panel, for one display. Reads the model, calls its operations.
class DockBarView : public QWidget {
    Q_OBJECT
public:
    DockBarView(DockAppModel& model, const QString& screenID, QWidget* parent = nullptr);
    ~DockBarView() override;

    QString screenID() const { return screenID_; }

private:
    DockAppModel& model_;
    QString screenID_;
};

} // namespace ovelin
