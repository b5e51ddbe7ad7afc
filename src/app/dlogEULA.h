#pragma once

#include <QDialog>

class QTextEdit;
class QPushButton;

// Shows the end-user agreement and answers one question: accepted or not.
class dlogEULA : public QDialog {
    Q_OBJECT
public:
    explicit dlogEULA(QWidget* parent = nullptr);

    static dlogEULA* ImplicitInstance();

    bool ShowEULADialog();
    // Fills the text area with the agreement (done by ShowEULADialog).
    void LoadAgreement();

    QTextEdit* TextArea1;
    QPushButton* pushAccept;
    QPushButton* pushNoAccept;
    bool returnAccepted = false;

protected:
    void reject() override; // a window-manager close counts as refusal

private:
    void Event_Open();
    void pushAccept_Action();
    void pushNoAccept_Action();
};
