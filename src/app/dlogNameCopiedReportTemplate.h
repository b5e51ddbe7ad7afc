#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name under which a report template is copied. It checks
// nothing: the caller treats an empty answer as "do nothing".
class dlogNameCopiedReportTemplate : public QDialog {
    Q_OBJECT
public:
    explicit dlogNameCopiedReportTemplate(QWidget* parent = nullptr);

    QString ShowDialog(const QString& name);

    QLabel* Label1;
    QLineEdit* textName;
    QPushButton* pushOK;
    QPushButton* pushCancel;
    QString mNameString;

    // A copied template's name is used as a file name in the templates
    // folder: refuse separators, "..", control characters and blank names.
    static bool IsAcceptableTemplateName(const QString& name);

private:
    void Event_Open();
    void pushOK_Action();
    void pushCancel_Action();
};
