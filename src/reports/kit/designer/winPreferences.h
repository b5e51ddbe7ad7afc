#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class ccOKCancel;

// The report designer's preferences window: the mail server through which a
// report is mailed as PDF, and whether the data-source field lists are
// sorted. It shows the store's values and edits copies of them: OK hands
// the changed ones to the store and saves it (a failed save keeps the window
// open with the edits); Cancel, Escape and the close box change nothing.
//
// Main thread only; the store must be loaded before the window opens.
class winPreferences : public QDialog {
public:
    explicit winPreferences(QWidget* parent = nullptr);

    // The password as the store keeps it: Base64 of the UTF-8 text, in lines
    // of 76 characters; and back (line ends ignored, empty when not Base64).
    static QString EncodePassword(const QString& clear);
    static QString DecodePassword(const QString& stored);

    void ccOKCancelInstance_OKClicked();
    void ccOKCancelInstance_CancelClicked();
    void reject() override;

    QGroupBox* grpEmailSettings = nullptr;
    QLabel* lblEmailServer = nullptr;
    QLineEdit* txtServerAddress = nullptr;
    QLabel* lblEmailPort = nullptr;
    QLineEdit* txtServerPort = nullptr;
    QLabel* lblEmailUsername = nullptr;
    QLineEdit* txtServerUserName = nullptr;
    QLabel* lblEmailPassword = nullptr;
    QLineEdit* txtServerPassword = nullptr;
    QLabel* lblEmailConnectionType = nullptr;
    QComboBox* pmConnectionType = nullptr;
    QCheckBox* chkUseSecureConnection = nullptr;
    QCheckBox* chkSortDBColumns = nullptr;
    ccOKCancel* ccOKCancelInstance = nullptr;

private:
    void Open();
    void pmConnectionType_Change();
};
