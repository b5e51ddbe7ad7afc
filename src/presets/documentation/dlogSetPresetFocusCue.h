#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// "Set All Presets Focus Cue": the options of setting every preset's focus
// cue from the first cue its channels are used in. Collects choices only; a
// new dialog serves each use. OK stands left of Cancel; Return is OK, Escape
// and the close box are Cancel.
class dlogSetPresetFocusCue : public QDialog {
    Q_OBJECT
public:
    explicit dlogSetPresetFocusCue(QWidget* parent = nullptr);

    // Modal. Only when OK closed the dialog are the four arguments written;
    // their incoming values are never read.
    bool ShowDialog(bool& onlyEmptyCues, bool& onlyEmptySet, bool& useHighestCue, bool& useLowestCue);
    void DialogClose(bool clickedOK);

    void ckbxOnlyEmptyCues_Action();
    void pushOK_Action() { DialogClose(true); }
    void pushCancel_Action() { DialogClose(false); }
    void Event_Open();

    bool mClickedOK = false;
    bool mOnlyEmptyCues = false;
    bool mOnlyEmptySet = false;
    bool mUseHighestCue = false;
    bool mUseLowestCue = false;

    QCheckBox* ckbxOnlyEmptySet;
    QLabel* Label1;
    QCheckBox* ckbxOnlyEmptyCues;
    QPushButton* pushOK;
    QPushButton* pushCancel;
    QLabel* Label2;
    QCheckBox* ckbxUseHighestCue;
    QCheckBox* ckbxUseLowestCue;

protected:
    void reject() override { DialogClose(false); }
};
