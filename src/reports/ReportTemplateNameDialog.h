#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The small modal dialog that asks for a report template's name: one prompt
// line, one field, OK and Cancel. It checks nothing: OK answers the field
// exactly as it stands (untrimmed, maybe empty, maybe unchanged), Cancel and
// Escape answer an empty text. Main thread.
class ReportTemplateNameDialog : public QDialog {
public:
    QLabel* Label1 = nullptr;
    QLineEdit* textName = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;
    QString mNameString;

    void pushOK_Action();
    void pushCancel_Action();

protected:
    ReportTemplateNameDialog(const QString& objectName, const QString& title, const QString& prompt, QWidget* parent);

    // Runs the dialog and answers what OK took (empty after Cancel).
    QString RunDialog();

private:
    void Event_Open();
};
