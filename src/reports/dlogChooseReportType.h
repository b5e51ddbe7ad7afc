#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// Asks which kind of show data a new report template is built on and answers
// its report type key ("rig_data" .. "timecode"), or an empty text for
// Cancel, the close box or OK with no row chosen. One use per object.
class dlogChooseReportType : public QDialog {
public:
    explicit dlogChooseReportType(QWidget* parent = nullptr);

    QString ShowDialog();
    QString SelectedReportType() const { return mSelectedReportType; }

    QLabel* lablDescription = nullptr;
    QComboBox* popmReportTypes = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;

    void pushOK_Action();
    void pushCancel_Action();

private:
    void Event_Open();
    void BuildPopupMenu();

    QString mSelectedReportType;
};
