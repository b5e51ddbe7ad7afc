#pragma once

#include "platform/menus/MenuItem.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class FwListBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class cntRigData;
struct RigDataColumn;

// The rig data column chooser ("Rig Data Columns"): which of the rig data
// view's 59 columns (RigDataColumn) it shows, and in which order. The left
// list holds the columns not shown, the right one those shown, top first;
// each row is one column's chooser title and nothing else, and every title
// stands in exactly one of the two lists (a stored list naming a title twice
// shows it once). The lists are the dialog's whole state: until OK nothing
// reaches the view but the grid widths that opening copies into it; Cancel,
// Escape and the close box apply nothing. Custom selections stored or removed
// on the way stay stored.
//
// The view is the current show window's (IDocumentWindow::Current, walked
// afresh at every use); without it every operation that needs it raises the
// nil-object exception. There is one shared instance (ImplicitInstance), open
// from its construction until it closes; while it is shown (ShowModalWithin)
// it holds the program's ModalWorkGuard, so the show cannot be closed or
// replaced underneath it.
//
// Main thread only. Every handler of a control runs inside the event guard: a
// failure goes to the program's unhandled-exception handling, never through
// the event loop.
class dlogRigDataColumnSelect : public QDialog {
public:
    ~dlogRigDataColumnSelect() override;

    // The open chooser, else a new one built and opened (Event_Open has run);
    // a new one belongs to the caller, who deletes it once it has closed.
    static dlogRigDataColumnSelect* ImplicitInstance();
    // The open chooser, or null.
    static dlogRigDataColumnSelect* OpenInstance();
    // Shows the chooser modal to `window`, holding the show, and returns when it closes.
    void ShowModalWithin(QWidget* window);

    // ---- Events ----
    // Swaps OK and Cancel, fills the displayed list, then the available list,
    // then the custom menu; a failure skips the steps after it.
    void Event_Open();
    // A drag of an available row carries the row's index as decimal text.
    bool listAvailableColumns_DragRow(int64_t row, QString& text);
    void listDisplayedColumns_Open();
    // The row under the pointer becomes the only selected one; never refuses.
    bool listDisplayedColumns_DragOver(int64_t x, int64_t y);
    // A dropped available row goes in above the displayed row under the
    // pointer, or last below the rows. Only the decimal index of an available
    // row counts: any other text changes nothing.
    void listDisplayedColumns_DropObject(int64_t x, int64_t y, const QString& text);
    void pushOK_Action();
    void pushCancel_Action();
    // The selected available column to the end of the displayed list.
    void bevlAdd_Action();
    void bevlAddAll_Action();
    // The selected displayed column to the end of the available list;
    // "Channel" is refused with a message.
    void bevlRemove_Action();
    void bevlRemoveAll_Action();
    // "+": refuses an eleventh selection, else opens the naming dialog.
    void bevlAddCustom_Action();
    // "-": the removal dialog until it closes, then the custom menu anew.
    void bevlRemoveCustom_Action();
    // A custom menu entry was chosen: the first slot of that name sets both lists.
    void bevlCustom_Action(const QString& chosenText);

    // ---- Filling ----
    // One row per column whose view position is exactly -1, in the opening order.
    void PopulateAvailableList();
    // One row per grid column whose tag is a column's title or its grid tag,
    // in grid order, copying each such column's width into the view's width
    // property of that column.
    void PopulateDisplayList();

    // ---- List operations ----
    // Both lists anew: every column but "Channel" available and "Channel"
    // displayed, or with `emptyDisplayed` every column available.
    void RemoveAll(bool emptyDisplayed);
    // Every column displayed, in the table order.
    void AddAll();
    // Both lists from a stored column list ("Channel,Label,Address"): every
    // column available, then each field that is a title, once, to the end
    // of the displayed list. Fields are not trimmed.
    void SetListsFromString(const QString& columns);
    // Removes the first available row whose text is `title` (letter case ignored).
    void RemoveFromAvailableList(const QString& title);

    // ---- Custom column selections ----
    // The custom menu anew from the named slots, in slot order.
    void BuildCustomColumnSelectionMenu();
    // Stores the displayed titles with the view's widths under `name` in the
    // first free slot and rebuilds the menu; an empty name stores nothing and
    // leaves the menu alone.
    void AddUserCustomColumnSelection(const QString& name);
    // The custom menu's entries (the tree bevlCustom pops up).
    const MenuItem::Ptr& CustomMenu() const { return mCustomMenu; }

    // ---- Controls ----
    QLabel* StaticText1() const { return mStaticText1; }
    FwListBox* listAvailableColumns() const { return mListAvailableColumns; }
    QLabel* StaticText2() const { return mStaticText2; }
    QPushButton* bevlAddAll() const { return mBevlAddAll; }
    FwListBox* listDisplayedColumns() const { return mListDisplayedColumns; }
    QLabel* StaticText3() const { return mStaticText3; }
    QPushButton* pushOK() const { return mPushOK; }
    QPushButton* pushCancel() const { return mPushCancel; }
    QCheckBox* chbxDefaultWidths() const { return mChbxDefaultWidths; }
    QPushButton* bevlAdd() const { return mBevlAdd; }
    QPushButton* bevlRemoveAll() const { return mBevlRemoveAll; }
    QPushButton* bevlRemove() const { return mBevlRemove; }
    QToolButton* bevlAddCustom() const { return mBevlAddCustom; }
    QToolButton* bevlRemoveCustom() const { return mBevlRemoveCustom; }
    QToolButton* bevlCustom() const { return mBevlCustom; }

protected:
    // Every way of closing ends the shared instance.
    void done(int result) override;

private:
    dlogRigDataColumnSelect();
    void createControls();
    cntRigData& view(const char* who) const;
    // Appends a column's title as the last row of `list`.
    static void AddTitleRow(FwListBox* list, const RigDataColumn& column);
    // Runs an event's work in the event guard under "dlogRigDataColumnSelect.<name>".
    static void guarded(const char* name, const std::function<void()>& work);

    MenuItem::Ptr mCustomMenu;
    QLabel* mStaticText1 = nullptr;
    FwListBox* mListAvailableColumns = nullptr;
    QLabel* mStaticText2 = nullptr;
    QPushButton* mBevlAddAll = nullptr;
    FwListBox* mListDisplayedColumns = nullptr;
    QLabel* mStaticText3 = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
    QCheckBox* mChbxDefaultWidths = nullptr;
    QPushButton* mBevlAdd = nullptr;
    QPushButton* mBevlRemoveAll = nullptr;
    QPushButton* mBevlRemove = nullptr;
    QToolButton* mBevlAddCustom = nullptr;
    QToolButton* mBevlRemoveCustom = nullptr;
    QToolButton* mBevlCustom = nullptr;
};
