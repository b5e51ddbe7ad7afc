#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// Asks which cue list and which channel groups the colour moves report
// covers. OK stores the chosen cue list (empty when none) in
// gScrollerMoveCueList and the UUIDs of the ticked groups, in list order and
// empty ones skipped, in gScrollerMoveGroupUUIDs; Cancel stores nothing. The cue
// list remembered from the last OK is preselected (letter case ignored, the
// last equal row wins); no group starts ticked.
class dlogReportOptions_ScrollerMove : public QDialog {
public:
    explicit dlogReportOptions_ScrollerMove(const QStringList& sequenceIDs, QWidget* parent = nullptr);

    // Fills the groups from the show, then modal with the arrow cursor. True
    // when OK closed it.
    bool ShowDialog();
    void PopulateGroupList();
    void SetOptions();

    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;
    QTreeWidget* listGroups = nullptr;
    QLabel* lablInstructions = nullptr;
    QComboBox* popmCueList = nullptr;
    QLabel* lablCueList = nullptr;
    bool mClickedOK = false;

    void pushOK_Action();
    void pushCancel_Action();

private:
    void Event_Open(const QStringList& sequenceIDs);
};
