#pragma once

#include "records/profiles/CWheelLoad.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <cstdint>
#include <memory>

class ListBoxAltRows;
class QPushButton;
class windProfileEdit;
class windProfileWheelLoad;

// "Default Wheel Loads": the profile editor's default wheel loads listed by
// name, made, edited, copied and deleted on copies of its own, and handed to
// the editor it was opened from only on Done. Every way out (Done, Cancel,
// Return, Escape, the close box) leaves the editor's three load popups on one
// item that is never "Edit...", so a save never finds a popup there.
// The load editor and the naming dialog run modally above it and ask it
// whether a name is taken. Main thread only; nothing here touches a database.
class windDefaultWheelLoad : public QDialog {
    Q_OBJECT
public:
    explicit windDefaultWheelLoad(windProfileEdit* editor);
    ~windDefaultWheelLoad() override;

    // Kind 1 gobo, 2 colour, 3 effect: the page the load editor opens on; the
    // list shows every load whatever the kind. Works on copies of the loads and
    // returns once the window has closed.
    void EditWheelLoads(int64_t wheelType, const QList<CWheelLoad>& loads);

    void PopulateListbox();
    void SelectEditedItem();
    // Whether a load of the working list other than that very object bears its
    // name, letter case aside.
    bool IsDuplicateName(const CWheelLoad& load) const;
    // Whether any load of the working list bears the name, letter case aside.
    bool IsDuplicateName(const QString& name) const;
    // Action texts of the six buttons, letter case aside; others do nothing.
    void UserActionDispatch(const QString& action);
    // Enables the load editor's type buttons for every kind of which the
    // profile editor shows a ticked wheel; never disables one.
    void ConfigureDlogWheelLoadControls(windProfileWheelLoad& loadEditor) const;

    void Action_CommitChanges();
    void Action_CancelChanges();

    int64_t mWheelType = 0;
    // The working list; each row of listLoads holds its load's address as tag.
    QList<std::shared_ptr<CWheelLoad>> mLoadArray;
    int64_t selectedEditItem = -1;

    ListBoxAltRows* listLoads;
    QPushButton* bevlNew;
    QPushButton* bevlEdit;
    QPushButton* bevlDuplicate;
    QPushButton* bevlDelete;
    QPushButton* pushCancel;
    QPushButton* pushDone;

    // Escape and the close box end here: they are Cancel.
    void reject() override;

private:
    void Action_NewLoad();
    void Action_EditLoad();
    void Action_DuplicateLoad();
    void Action_DeleteLoad();
    // Index in mLoadArray of the load the selected row shows; -1 without one.
    int selectedLoad() const;
    int rowOf(const CWheelLoad* load) const;
    // Steps shared by Done and Cancel: the popups on the stored default (or,
    // for a new profile, on the selected row's load), else on "None".
    void selectPopupItem();

    QPointer<windProfileEdit> mEditor;
};
