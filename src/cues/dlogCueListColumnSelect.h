#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;
class cntCueList;

// The cue list column chooser. It opens on the view's displayed columns and,
// on OK, applies its list of displayed column keys to the view itself: every
// position hidden, each listed key at its index, the columns rebuilt (with
// default widths when asked) and the current cue list shown again.
class dlogCueListColumnSelect : public QDialog {
public:
    explicit dlogCueListColumnSelect(cntCueList* view, QWidget* parent = nullptr);
    // Shows the dialog modally over `window` and returns when it closes.
    void ShowModalWithin(QWidget* window);

    // The displayed column keys, leftmost first.
    QStringList DisplayedColumns() const { return mDisplayedColumns; }
    void SetDisplayedColumns(const QStringList& keys) { mDisplayedColumns = keys; }
    void Action_OK();

    QCheckBox* chbxDefaultWidths() const { return mChbxDefaultWidths; }
    QPushButton* pushOK() const { return mPushOK; }

private:
    cntCueList* mView = nullptr;
    QStringList mDisplayedColumns;
    QCheckBox* mChbxDefaultWidths = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
};
