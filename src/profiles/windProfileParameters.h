#pragma once

#include <QDialog>
#include <cstdint>

class CFixtureProfile;
class QLabel;
class QPushButton;

// The DMX mode parameter editor in its least form: it opens modally on one mode
// of the profile being edited and closes by Done or Cancel; editing the mode's
// parameters comes with the parameter editor itself.
class windProfileParameters : public QDialog {
    Q_OBJECT
public:
    explicit windProfileParameters(QWidget* parent = nullptr);

    // Shows the editor for mode 1 to 20 of the profile and returns when it has closed.
    void ShowModeEntry(int64_t mode, CFixtureProfile& profile);

    int64_t Mode() const { return mMode; }
    const CFixtureProfile* Profile() const { return mProfile; }

    QLabel* labelMode;
    QPushButton* pushCancel;
    QPushButton* pushDone;

private:
    int64_t mMode = 0;
    CFixtureProfile* mProfile = nullptr;
};
