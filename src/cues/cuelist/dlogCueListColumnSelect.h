#pragma once

#include "platform/menus/MenuItem.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>

class FwListBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class cntCueList;

// The cue list column chooser ("Cue List Columns"): which of the cue list
// view's 56 keyed columns it shows, and in which order. The left list holds the
// columns not shown, the right one those shown, top to bottom in grid order;
// each row is a column's heading for the show's console (cell 0), the consoles
// that fill it (cell 1) and its key as the row tag (the right list keeps a
// hidden rank in cell 2 for the ranked console presets). The lists are the
// dialog's whole state: until OK nothing reaches the view but the grid widths
// that opening copies into it; Cancel, Escape and the close box apply nothing.
// Custom selections stored or removed on the way stay stored.
//
// The view it works on is handed in by the show window that opens it. While it
// is shown (ShowModalWithin) it holds the program's ModalWorkGuard, so the
// show, and with it that view, cannot be closed or replaced underneath it.
// With no view every operation that needs one raises the nil-object exception.
//
// Main thread only. Every handler of a control runs inside the event guard: a
// failure goes to the program's unhandled-exception handling, never through
// the event loop. Button handlers pass their action string to
// UserActionDispatch; the three custom-selection buttons act themselves.
class dlogCueListColumnSelect : public QDialog {
public:
    // Builds the window and runs Event_Open, which fills both lists from `view`.
    explicit dlogCueListColumnSelect(cntCueList* view, QWidget* parent = nullptr);
    ~dlogCueListColumnSelect() override;
    // Shows the dialog modal to `window`, holding the show, and returns when it closes.
    void ShowModalWithin(QWidget* window);

    // The displayed list's row tags, top first; setting them rebuilds the
    // displayed list from those texts (a key in the table's spelling).
    QStringList DisplayedColumns() const;
    void SetDisplayedColumns(const QStringList& keys);

    // ---- Events ----
    // Fills the displayed list, then the available list, then the custom menu.
    void Event_Open();
    void pushOK_Action();
    void pushCancel_Action();
    void bevlAdd_Action();
    void bevlAddAll_Action();
    void bevlRemove_Action();
    void bevlRemoveAll_Action();
    void bevlGrandMA_Action();
    void bevlGrandMA2_Action();
    void bevlGrandMA3_Action();
    void bevlEos_Action();
    void bevlHog2_Action();
    void bevlHog4_Action();
    void bevlVx76_Action();
    // "+": refuses an eleventh selection, else opens the naming dialog.
    void bevlAddCustom_Action();
    // "-": opens the removal dialog, then rebuilds the custom menu.
    void bevlRemoveCustom_Action();
    // A custom menu entry was chosen: the first slot of that name sets both lists.
    void bevlCustom_Action(const QString& chosenText);
    // A drag of an available row carries the row's index as decimal text.
    bool listAvailableColumns_DragRow(int64_t row, QString& text);
    void listDisplayedColumns_Opening();
    // A dropped available row goes to the end of the displayed list. Only the
    // index of an available row counts: any other text changes nothing.
    void listDisplayedColumns_DropObject(const QString& text);
    // Column 2 (the rank) compares by numeric value, an empty rank as 0;
    // every other column is left to the list's own comparison (false).
    bool listDisplayedColumns_RowComparison(int64_t row1, int64_t row2, int64_t column, int64_t& result);

    // ---- Filling ----
    // One row per key whose view position is exactly -1, in key order.
    void PopulateAvailableList();
    // One row per grid column tagged with a key, in grid order, copying each
    // such column's width into the view's width property of its key.
    void PopulateDisplayList();

    // ---- List operations and OK ----
    // Runs the operation of one action string ("Clicked OK", "Choose Console
    // Columns - EOS" …); a string that names none does nothing.
    void UserActionDispatch(const QString& action);
    // Applies the displayed list to the view: each key at the next position
    // from the top (a repeated key or an unknown tag takes none), every other
    // key -1, the grid rebuilt (default widths when ticked), the cue list
    // reloaded, the dialog closed.
    virtual void Action_OK();
    virtual void Action_Add();
    // Refuses the four fixed columns with a message.
    virtual void Action_Remove();
    // Both lists anew: the fixed columns displayed, or available with `removeFixed`.
    virtual void Action_RemoveAll(bool removeFixed);
    virtual void Action_AddAll();
    virtual void Action_Hog2Columns();
    virtual void Action_EOSColumns();
    virtual void Action_MA1Columns();
    virtual void Action_MA2Columns();
    virtual void Action_Vx76Columns();
    virtual void Action_Hog4Columns();
    virtual void Action_MA3Columns();
    // Both lists from a stored key string ("Cue Number,Name,Wait").
    void SetListsFromString(const QString& keys);
    // Removes the first available row tagged `key`.
    void RemoveFromAvailableList(const QString& key);

    // ---- Custom column selections ----
    // The custom menu anew from the named slots, in slot order.
    virtual void BuildCustomColumnSelectionMenu();
    // Stores the displayed keys with the view's widths under `name` in the
    // first free slot; an empty name stores nothing.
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
    QPushButton* bevlEos() const { return mBevlEos; }
    QPushButton* bevlGrandMA() const { return mBevlGrandMA; }
    QPushButton* bevlHog2() const { return mBevlHog2; }
    QToolButton* bevlAddCustom() const { return mBevlAddCustom; }
    QToolButton* bevlRemoveCustom() const { return mBevlRemoveCustom; }
    QToolButton* bevlCustom() const { return mBevlCustom; }
    QPushButton* bevlGrandMA2() const { return mBevlGrandMA2; }
    QPushButton* bevlVx76() const { return mBevlVx76; }
    QPushButton* bevlHog4() const { return mBevlHog4; }
    QPushButton* bevlGrandMA3() const { return mBevlGrandMA3; }

    // The MIME type of the available list's drags; the displayed list takes no other.
    static const char* const kDragMimeType;

protected:
    // Escape and the close box: "Clicked Cancel".
    void reject() override;

private:
    // A ranked console preset orders its rows by their headings.
    struct Rank {
        const char* heading;
        int rank;
    };
    void createControls();
    cntCueList& view(const char* who) const;
    // Appends the row of `key` to `list`: heading, console text, the key as
    // tag (the table's spelling for a known key, the text itself otherwise).
    void AddColumnRow(FwListBox* list, const QString& key);
    // Copies row `row` of `from` (heading, console text, tag) to the end of `to`.
    static void CopyRow(FwListBox* from, int64_t row, FwListBox* to);
    // The console presets: reset, then every available row whose console text
    // holds `code` or "ALL" to the end of the displayed list, ranked and
    // sorted when a rank table is given.
    void ApplyConsolePreset(const QString& code, std::span<const Rank> ranks);
    // Runs an event's work in the event guard under "dlogCueListColumnSelect.<name>".
    void guarded(const char* name, const std::function<void()>& work);

    QPointer<cntCueList> mView;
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
    QPushButton* mBevlEos = nullptr;
    QPushButton* mBevlGrandMA = nullptr;
    QPushButton* mBevlHog2 = nullptr;
    QToolButton* mBevlAddCustom = nullptr;
    QToolButton* mBevlRemoveCustom = nullptr;
    QToolButton* mBevlCustom = nullptr;
    QPushButton* mBevlGrandMA2 = nullptr;
    QPushButton* mBevlVx76 = nullptr;
    QPushButton* mBevlHog4 = nullptr;
    QPushButton* mBevlGrandMA3 = nullptr;
};
