#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the new name of a report template stored in the show. It checks
// nothing: OK answers the field exactly as it stands (untrimmed, maybe empty,
// maybe unchanged), Cancel and Escape answer an empty text, and the caller
// treats an empty answer as "leave it as it is". Main thread; modal.
class dlogRenameReportTemplate : public QDialog {
public:
    explicit dlogRenameReportTemplate(QWidget* parent = nullptr);

    // Opens with `name` in the field (an empty one too) and answers when closed.
    QString ShowDialog(const QString& name);

    QLabel* Label1 = nullptr;
    QLineEdit* textName = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;
    QString mNameString;

    void pushOK_Action();
    void pushCancel_Action();

private:
    void Event_Open();
};
