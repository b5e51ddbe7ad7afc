/*
 * Builds a dialog that splits a cue list view's columns into an available and a displayed list,
 * and moves rows between them. Construction creates the controls first and then fills the lists,
 * since the fill methods write straight into those controls. Push buttons turn into action strings
 * for UserActionDispatch, while drag and drop and the custom-selection buttons do their work in
 * their own handlers. A column is identified by its row tag, not by its visible heading, whenever
 * rows are copied or read back. The view is reached through view(), which raises an exception once
 * the view is gone, and guarded() puts the name of the running event on such failures.
 */
#include "cues/cuelist/dlogCueListColumnSelect.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/preferences/CustomColumnSelectionSlots.h"
#include "cues/cuelist/CueListColumnKeys.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/dlogNameCustomColumnSelection.h"
#include "cues/cuelist/dlogRemoveCustomColumnSelection.h"
#include "common/listsheet/ListSheet.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/PlacedButtons.h"
#include "platform/prompts/Prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

const char* const dlogCueListColumnSelect::kDragMimeType = "application/x-orvane-cue-list-column";

namespace {

// The displayed list hands its row comparison to the chooser while it sorts.
class DisplayedColumnsList : public FwListBox {
public:
    // The chooser is passed twice: as the Qt parent that owns this list, and as the object that
    // compares its rows.
    explicit DisplayedColumnsList(dlogCueListColumnSelect* chooser) : FwListBox(chooser), mChooser(chooser) {}

protected:
    // The chooser reads the cells through its own mListDisplayedColumns, so that member has to be
    // assigned before the list is first sorted.
    bool Event_CompareRows(int64_t row1, int64_t row2, int64_t column, int64_t& result) override
    {
        return mChooser->listDisplayedColumns_RowComparison(row1, row2, column, result);
    }

private:
    // A plain back pointer; ownership runs the other way, from the chooser as parent to this list.
    dlogCueListColumnSelect* mChooser;
};

} // namespace

// createControls runs outside the guard, so its failure leaves the constructor, while a failure in
// Event_Open goes to the guard. With a null view the displayed list's fill raises first, and the
// available list and the custom menu are then not filled.
dlogCueListColumnSelect::dlogCueListColumnSelect(cntCueList* view, QWidget* parent)
    : QDialog(parent), mView(view), mCustomMenu(MenuItem::Make())
{
    createControls();
    guarded("Event_Open", [this] { Event_Open(); });
}

dlogCueListColumnSelect::~dlogCueListColumnSelect() = default;

void dlogCueListColumnSelect::createControls()
{
    setObjectName(QStringLiteral("dlogCueListColumnSelect"));
    setWindowTitle(QStringLiteral("Cue List Columns"));
    // A sheet over the show's main window; ShowModalWithin makes it modal to
    // the whole program when there is none.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(705, 648));

    auto label = [this](const char* name, const char* text, int x, int y, int w) {
        return PlacedLabel(this, name, QString::fromLatin1(text), Qt::AlignHCenter, QRect(x, y, w, 20));
    };
    auto push
        = [this](const char* name, const char* text, int x, int y, int w, int h, void (dlogCueListColumnSelect::*handler)()) {
              return PlacedPushButton(this, name, QString::fromLatin1(text), QRect(x, y, w, h), handler);
          };
    // Unlike push, this helper takes no handler, so the buttons made with it are wired by hand
    // further down.
    auto bevel = [this](const char* name, const char* text, const char* tip, int x, int y, int w, int h, bool bold = false) {
        return PlacedBevelButton(this, name, QString::fromLatin1(text), QString::fromLatin1(tip), QRect(x, y, w, h), bold);
    };

    // Created in the table's order, which is also the tab order.
    mStaticText1 = label("StaticText1", "Select Cue List columns and the order they are to be displayed.", 72, 14, 560);
    mListAvailableColumns = Placed(new FwListBox(this), "listAvailableColumns", 20, 78, 267, 518);
    mStaticText2 = label("StaticText2", "Available Columns", 80, 46, 146);
    mBevlAddAll = push("bevlAddAll", "Add All", 299, 131, 107, 22, &dlogCueListColumnSelect::bevlAddAll_Action);
    // The subclass is needed here because the rank in cell 2 has to be compared as a number when
    // the rows are sorted.
    mListDisplayedColumns = Placed(new DisplayedColumnsList(this), "listDisplayedColumns", 418, 78, 267, 518);
    mStaticText3 = label("StaticText3", "Displayed Columns", 478, 46, 146);
    mPushOK = push("pushOK", "OK", 605, 608, 80, 20, &dlogCueListColumnSelect::pushOK_Action);
    mPushCancel = push("pushCancel", "Cancel", 500, 608, 80, 20, &dlogCueListColumnSelect::pushCancel_Action);
    DialogKeys::Set(this, mPushOK, mPushCancel);
    mChbxDefaultWidths = Placed(new QCheckBox(QStringLiteral("Default Widths"), this), "chbxDefaultWidths", 20, 608, 267, 20);
    mBevlAdd = push("bevlAdd", "Add", 299, 97, 107, 22, &dlogCueListColumnSelect::bevlAdd_Action);
    mBevlRemoveAll = push("bevlRemoveAll", "Remove All", 299, 213, 107, 22, &dlogCueListColumnSelect::bevlRemoveAll_Action);
    mBevlRemove = push("bevlRemove", "Remove", 299, 179, 107, 22, &dlogCueListColumnSelect::bevlRemove_Action);
    mBevlEos = push("bevlEos", "EOS", 299, 369, 107, 22, &dlogCueListColumnSelect::bevlEos_Action);
    mBevlGrandMA = push("bevlGrandMA", "GrandMA 1", 299, 267, 107, 22, &dlogCueListColumnSelect::bevlGrandMA_Action);
    mBevlHog2 = push("bevlHog2", "Whole Hog 2", 299, 403, 107, 22, &dlogCueListColumnSelect::bevlHog2_Action);
    mBevlAddCustom
        = bevel("bevlAddCustom", "+", "Saves the current column selection as a custom selection.", 386, 564, 20, 16, true);
    mBevlRemoveCustom = bevel("bevlRemoveCustom", "-", "Removes the current custom column selection.", 386, 580, 20, 16, true);
    mBevlCustom = bevel("bevlCustom", "Custom", "Select a custom column selection.", 299, 564, 85, 32);
    mBevlGrandMA2 = push("bevlGrandMA2", "grandMA2", 299, 301, 107, 22, &dlogCueListColumnSelect::bevlGrandMA2_Action);
    mBevlVx76 = push("bevlVx76", "Vx76", 299, 471, 107, 22, &dlogCueListColumnSelect::bevlVx76_Action);
    mBevlHog4 = push("bevlHog4", "Hog 4", 299, 437, 107, 22, &dlogCueListColumnSelect::bevlHog4_Action);
    mBevlGrandMA3 = push("bevlGrandMA3", "grandMA3", 299, 335, 107, 22, &dlogCueListColumnSelect::bevlGrandMA3_Action);

    for (FwListBox* list : {mListAvailableColumns, mListDisplayedColumns}) {
        list->HasHeading(true);
        list->SelectionType(0);
        list->HasVerticalScrollbar(true);
        list->HasHorizontalScrollbar(false);
        list->HasBorder(true);
        list->ColumnsResizable(false);
    }
    mListAvailableColumns->ColumnCount(2);
    mListAvailableColumns->EnableDrag(true);
    mListAvailableColumns->DragMimeType(QString::fromLatin1(kDragMimeType));
    // Guarded work returns nothing, so the answer comes out through `start`. It begins as false,
    // which is therefore the answer when the work fails before assigning it.
    mListAvailableColumns->SetDragRowHandler([this](int64_t row, QString& text) {
        bool start = false;
        guarded("listAvailableColumns_DragRow", [&] { start = listAvailableColumns_DragRow(row, text); });
        return start;
    });
    mListDisplayedColumns->ColumnCount(3);
    // Three columns, the last of width 0: the rank stays out of sight but can still be read and
    // sorted by.
    mListDisplayedColumns->ColumnWidths(QStringLiteral("50%,50%,0"));
    mListDisplayedColumns->AllowRowReorder(true);
    mListDisplayedColumns->AcceptedDropType(QString::fromLatin1(kDragMimeType));
    // The two position arguments are ignored, because a dropped row goes to the end of the list
    // wherever it was let go.
    mListDisplayedColumns->SetDropObjectHandler([this](int64_t, int64_t, const QString& text) {
        guarded("listDisplayedColumns_DropObject", [&] { listDisplayedColumns_DropObject(text); });
    });
    guarded("listDisplayedColumns_Opening", [this] { listDisplayedColumns_Opening(); });

    connect(mBevlAddCustom, &QToolButton::clicked, this,
            [this] { guarded("bevlAddCustom_Action", [this] { bevlAddCustom_Action(); }); });
    connect(mBevlRemoveCustom, &QToolButton::clicked, this,
            [this] { guarded("bevlRemoveCustom_Action", [this] { bevlRemoveCustom_Action(); }); });
    // The menu opens as the button is pressed; its entries come from the custom menu tree.
    mBevlCustom->setMenu(new QMenu(mBevlCustom));
    mBevlCustom->setPopupMode(QToolButton::InstantPopup);
}

// Callers hand in lambdas that capture their locals by reference, so the work must be finished
// when this returns and must not be queued for later.
void dlogCueListColumnSelect::guarded(const char* name, const std::function<void()>& work)
{
    EventGuard::Run(QStringLiteral("dlogCueListColumnSelect.") + QString::fromLatin1(name), work);
}

void dlogCueListColumnSelect::ShowModalWithin(QWidget* window)
{
    // Declared before exec() so that the hold lasts for the whole modal loop and ends on every way
    // out, an exception included.
    ModalWorkGuard hold;
    // Passing the present window flags on matters: setParent without them resets the flags, and
    // the dialog would become an embedded child of the window. A null window keeps the parent
    // given at construction.
    if (window)
        setParent(window, windowFlags());
    exec();
}

void dlogCueListColumnSelect::reject()
{
    // QDialog::reject is not called here, so closing is left to the action. The guard name is the
    // Cancel button's, so a failure is reported alike for the button, Escape and the close box.
    guarded("pushCancel_Action", [this] { UserActionDispatch(QStringLiteral("Clicked Cancel")); });
}

cntCueList& dlogCueListColumnSelect::view(const char* who) const
{
    // mView is a QPointer and turns null when the view is destroyed, so the check is made on each
    // call. `who` names the operation in the exception's message.
    if (!mView)
        throw NilObjectException(QStringLiteral("dlogCueListColumnSelect.") + QString::fromLatin1(who));
    return *mView;
}

QStringList dlogCueListColumnSelect::DisplayedColumns() const
{
    QStringList keys;
    for (int64_t r = 0; r < mListDisplayedColumns->ListCount(); ++r)
        keys.append(mListDisplayedColumns->RowTag(r).toString());
    return keys;
}

void dlogCueListColumnSelect::SetDisplayedColumns(const QStringList& keys)
{
    // Only the displayed list is rebuilt; the available list keeps its rows, so a caller that
    // needs the two to complement each other must update it too. Repeated keys each get a row.
    mListDisplayedColumns->RemoveAllRows();
    for (const QString& key : keys)
        AddColumnRow(mListDisplayedColumns, key);
}

void dlogCueListColumnSelect::AddColumnRow(FwListBox* list, const QString& key)
{
    const CueListColumnKeys::Key* found = CueListColumnKeys::Find(key);
    const QString tag = found ? QString::fromLatin1(found->text) : key;
    // Fetched before the row is added, so that a missing view raises without leaving a half-filled
    // row behind.
    cntCueList& v = view("AddRow");
    list->AddRow({v.GetConsoleSpecificColumnName(tag)});
    // AddRow filled only cell 0. The new row is the last one, so LastIndex() addresses it as long
    // as nothing else is added in between.
    list->Cell(list->LastIndex(), 1, v.GetConsoleSpecificColumnType(tag));
    list->RowTag(list->LastIndex(), tag);
}

void dlogCueListColumnSelect::CopyRow(FwListBox* from, int64_t row, FwListBox* to)
{
    // The rank in cell 2 is not copied, so a row arriving in the displayed list starts without
    // one. The source row stays; removing it is the caller's part.
    to->AddRow({from->Cell(row, 0)});
    to->Cell(to->LastIndex(), 1, from->Cell(row, 1));
    to->RowTag(to->LastIndex(), from->RowTag(row));
}

// ---- Events ----

void dlogCueListColumnSelect::Event_Open()
{
    // The two lists come from different sources: the displayed one from the grid's column tags,
    // the available one from the view's column positions. They complement each other only while
    // tags and positions agree.
    PopulateDisplayList();
    PopulateAvailableList();
    BuildCustomColumnSelectionMenu();
}

// These strings must match the ones UserActionDispatch knows letter for letter, since an unknown
// string does nothing and raises no error. They need not match the button's caption: "GrandMA 1"
// sends "Choose Console Columns - MA1".
void dlogCueListColumnSelect::pushOK_Action() { UserActionDispatch(QStringLiteral("Clicked OK")); }
void dlogCueListColumnSelect::pushCancel_Action() { UserActionDispatch(QStringLiteral("Clicked Cancel")); }
void dlogCueListColumnSelect::bevlAdd_Action() { UserActionDispatch(QStringLiteral("Clicked Add")); }
void dlogCueListColumnSelect::bevlAddAll_Action() { UserActionDispatch(QStringLiteral("Clicked Add All")); }
void dlogCueListColumnSelect::bevlRemove_Action() { UserActionDispatch(QStringLiteral("Clicked Remove")); }
void dlogCueListColumnSelect::bevlRemoveAll_Action() { UserActionDispatch(QStringLiteral("Clicked Remove All")); }
void dlogCueListColumnSelect::bevlGrandMA_Action() { UserActionDispatch(QStringLiteral("Choose Console Columns - MA1")); }
void dlogCueListColumnSelect::bevlGrandMA2_Action() { UserActionDispatch(QStringLiteral("Choose Console Columns - MA2")); }
void dlogCueListColumnSelect::bevlGrandMA3_Action() { UserActionDispatch(QStringLiteral("Choose Console Columns - MA3")); }
void dlogCueListColumnSelect::bevlEos_Action() { UserActionDispatch(QStringLiteral("Choose Console Columns - EOS")); }
void dlogCueListColumnSelect::bevlHog2_Action() { UserActionDispatch(QStringLiteral("Choose Console Columns - Hog2")); }
void dlogCueListColumnSelect::bevlHog4_Action() { UserActionDispatch(QStringLiteral("Choose Console Columns - Hog4")); }
void dlogCueListColumnSelect::bevlVx76_Action() { UserActionDispatch(QStringLiteral("Choose Console Columns - Vx76")); }

void dlogCueListColumnSelect::bevlAddCustom_Action()
{
    // Slot numbers start at 1, which leaves 0 to mean that no slot is free.
    if (CustomColumnSelectionSlots(QStringLiteral("pCueListCol")).firstFree() == 0) {
        Prompts::instance().MsgBox(QStringLiteral("No more custom column selections available."));
        return;
    }
    // The naming dialog calls back through the chooser it was handed; it does not block.
    auto* naming = new dlogNameCustomColumnSelection(this);
    // As this returns before a name is given, nothing that depends on the new selection can follow
    // here.
    naming->ShowDialog(this);
}

void dlogCueListColumnSelect::bevlRemoveCustom_Action()
{
    auto* removal = new dlogRemoveCustomColumnSelection(this);
    removal->DisplayDialog(this);
    // Rebuilt whether or not a selection was removed, so the menu is made anew from the slots in
    // either case.
    BuildCustomColumnSelectionMenu();
}

void dlogCueListColumnSelect::bevlCustom_Action(const QString& chosenText)
{
    // An empty text leaves both lists as they are. A text that matches no slot is different:
    // findByName gives 0 and an empty key string goes on to SetListsFromString.
    if (chosenText.isEmpty())
        return;
    const CustomColumnSelectionSlots slots(QStringLiteral("pCueListCol"));
    const int slot = slots.findByName(chosenText);
    // The widths are stored with the selection but not applied when it is chosen.
    SetListsFromString(slot ? slots.list(slot) : QString());
}

bool dlogCueListColumnSelect::listAvailableColumns_DragRow(int64_t row, QString& text)
{
    return FwListBox::RowDragText(row, text);
}

void dlogCueListColumnSelect::listDisplayedColumns_Opening() { mListDisplayedColumns->AcceptTextDrop(true); }

void dlogCueListColumnSelect::listDisplayedColumns_DropObject(const QString& text)
{
    // Only an available row's own index moves a column; anything else that
    // got this far changes neither list.
    const int64_t r = FwListBox::RowFromDragText(text, mListAvailableColumns->ListCount());
    // With 12 available rows the indices 0 to 11 are accepted; a negative result marks text that
    // names no row.
    if (r < 0)
        return;
    // The copy has to come before the removal. Removing row 3 first would move row 4 up to index
    // 3, and the wrong column would be copied.
    CopyRow(mListAvailableColumns, r, mListDisplayedColumns);
    mListAvailableColumns->RemoveRow(r);
}

bool dlogCueListColumnSelect::listDisplayedColumns_RowComparison(int64_t row1, int64_t row2, int64_t column, int64_t& result)
{
    // `result` is left untouched here, so it means something only when the method returns true.
    if (column != 2)
        return false;
    // Ranks are cell text and are turned into numbers first: as text "10" would sort before "9",
    // as numbers 9 comes first. Equal ranks give 0.
    const double a = fw::Val(mListDisplayedColumns->Cell(row1, 2));
    const double b = fw::Val(mListDisplayedColumns->Cell(row2, 2));
    result = a < b ? -1 : (a > b ? 1 : 0);
    return true;
}

// ---- Filling ----

void dlogCueListColumnSelect::PopulateAvailableList()
{
    FwListBox* list = mListAvailableColumns;
    list->RemoveAllRows();
    list->Heading(0, QStringLiteral("Column"));
    list->Heading(1, QStringLiteral("Console"));
    // The table holds two spellings of each key: `property` asks the view for the column's
    // position, `text` becomes the row's tag. Mixing them up would break the lookup.
    for (const CueListColumnKeys::Key& key : CueListColumnKeys::All())
        if (view("PopulateAvailableList").CueListColumn(QString::fromLatin1(key.property)) == -1)
            AddColumnRow(list, QString::fromLatin1(key.text));
}

void dlogCueListColumnSelect::PopulateDisplayList()
{
    FwListBox* list = mListDisplayedColumns;
    list->RemoveAllRows();
    list->Heading(0, QStringLiteral("Column"));
    list->Heading(1, QStringLiteral("Console"));
    cntCueList& v = view("PopulateDisplayList");
    ListSheet* grid = v.listCueList();
    // The list has already been emptied at this point, so a missing grid leaves it with headings
    // but no rows.
    if (!grid)
        throw NilObjectException(QStringLiteral("dlogCueListColumnSelect.PopulateDisplayList"));
    const int64_t n = grid->Cols();
    for (int64_t i = 0; i < n; ++i) {
        // Grid columns whose tag is not a known key are passed over, so a row's index in this list
        // can be lower than its grid column's index.
        const CueListColumnKeys::Key* key = CueListColumnKeys::Find(grid->ColumnTag(i).toString());
        if (!key)
            continue;
        AddColumnRow(list, QString::fromLatin1(key->text));
        // AddUserCustomColumnSelection stores the view's widths, so the grid's present widths are
        // brought over here, before a selection can be stored.
        v.SetCueListColumnWidth(QString::fromLatin1(key->property), grid->ColumnWidth(i));
    }
}
