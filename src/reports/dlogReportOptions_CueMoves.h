#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

// Asks which cue list the intensity cue moves report covers. OK stores the
// chosen SequenceID (empty when none is chosen) in modReportOptions::mCueMovesSequenceID; Cancel
// and Escape store nothing. The rows are the show's sequence IDs in the
// show's sequence order; none is chosen when the dialog opens. While it is up
// it holds the program's ModalWorkGuard.
class dlogReportOptions_CueMoves : public QDialog {
public:
    // The rows are the open show window's list of sequences (none without a show).
    explicit dlogReportOptions_CueMoves(QWidget* parent = nullptr);
    explicit dlogReportOptions_CueMoves(const QStringList& sequenceIDs, QWidget* parent = nullptr);

    // Modal with the arrow cursor; the cursor before is back afterwards. True
    // when OK closed it.
    bool ShowDialog();
    void SetOptions();

    QLabel* Label1 = nullptr;
    QComboBox* popmSequence = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;
    bool mClickedOK = false;

    void pushOK_Action();
    void pushCancel_Action();

private:
    void Event_Open(const QStringList& sequenceIDs);
};
