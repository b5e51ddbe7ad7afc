#pragma once

#include <QDialog>
#include <atomic>

class QCheckBox;
class QLabel;
class QPushButton;

namespace EOS_CONSOLE {
// The user's last confirmed "Import Submasters as Cues", for this program run.
std::atomic<bool>& ImportSubsAsCues();
} // namespace EOS_CONSOLE

// Asks whether an Eos import takes the console's submasters as cues.
class dlogEOSImportOptions : public QDialog {
    Q_OBJECT
public:
    explicit dlogEOSImportOptions(QWidget* parent = nullptr);

    // Shows the flag's value and answers true after OK, which stores the
    // box's value in the flag; Cancel leaves the flag alone.
    bool ShowDialog();

    void pushOK_Action();
    void pushCancel_Action();

private:
    bool mOKClicked = false;
    QLabel* lablTitle;
    QCheckBox* ckbxImportSubsAsCues;
    QPushButton* pushCancel;
    QPushButton* pushOK;
};
