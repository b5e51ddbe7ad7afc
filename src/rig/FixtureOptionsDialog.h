#pragma once

#include <QDialog>

class CFixtureProfile;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;

// The shared body of the two fixture options dialogs until each gets its
// own option list: it shows the fixture type and the option state text of
// the first fixture handed in, and Done writes the text (as edited) into
// every fixture of the rows as one undoable "Change Fixture Options".
// Cancel, Escape and the close box write nothing. Main thread only; the
// caller keeps the profile and the rows alive while the dialog is shown.
class FixtureOptionsDialog : public QDialog {
public:
    // Does nothing without a profile or rows; otherwise shows the dialog
    // modally within the parent and returns when it has closed.
    void ShowFor(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures);
    // Writes the text into the rows' fixtures; nothing for no rows.
    void Action_SaveFixtureOptions();
    void pushDone_Action();
    void pushCancel_Action();

    QLabel* labelFixtureType = nullptr;
    QLineEdit* editOptionState = nullptr;
    QPushButton* pushDone = nullptr;
    QPushButton* pushCancel = nullptr;

protected:
    FixtureOptionsDialog(QWidget* parent, const QString& name, const QString& title);

private:
    RecordSet* mChannelRS = nullptr;
};
