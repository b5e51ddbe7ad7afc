#pragma once

#include "records/CWheelLoad.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class FwListBox;
class QPushButton;
class windProfileEdit;

// "Default Wheel Loads" in its least form: the profile's default wheel loads
// listed by name, committed to the profile editor it is handed or dropped.
// Editing a load's positions comes with the wheel load editors themselves.
// However the window closes, the editor's three load popups are left on one
// row that is never "Edit...".
class windDefaultWheelLoad : public QDialog {
    Q_OBJECT
public:
    explicit windDefaultWheelLoad(windProfileEdit* editor);

    // Kind 1 gobo, 2 colour, 3 effect. Works on copies of the loads; the
    // caller's list changes only through a commit. Modal.
    void EditWheelLoads(int wheelType, const QList<CWheelLoad>& loads);

    void Action_CommitChanges();
    void Action_CancelChanges();

    int64_t mWheelType = 0;
    QList<CWheelLoad> mLoadArray;
    FwListBox* listLoads;
    QPushButton* pushCancel;
    QPushButton* pushDone;

private:
    void selectEditorRow();

    QPointer<windProfileEdit> mEditor;
};
