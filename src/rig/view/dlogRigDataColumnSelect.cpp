/*
 * Builds the column chooser, fills its two lists from the current rig data view and writes the
 * result back on OK. Construction creates the controls and then runs Event_Open, so an instance is
 * already filled when ShowModalWithin displays it. Rows hold only chooser titles, which
 * RigDataColumn maps back to column keys when the lists are applied. The view is fetched again
 * through view() at each use and not kept, and closing passes through done(), which releases the
 * shared instance.
 */
#include "rig/view/dlogRigDataColumnSelect.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListSheet.h"
#include "common/modMessages.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/PlacedButtons.h"
#include "rig/view/RigDataColumn.h"
#include "rig/view/cntRigData.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

// Holds the one open chooser without owning it; the pointer becomes null if the dialog is deleted
// by whoever took it from ImplicitInstance.
QPointer<dlogRigDataColumnSelect>& Shared()
{
    static QPointer<dlogRigDataColumnSelect> instance;
    return instance;
}

// The column a grid column's tag names: its chooser title, or the tag the
// view gives it, which is the heading text in force for the eighteen
// language-string columns, so a translated grid is read whole.
const RigDataColumn* ColumnForTag(const QString& tag)
{
    // Title and tag are tested together for one column before the next is tried, so if a text
    // matched two columns the earlier one in the table would win.
    for (const RigDataColumn& c : RigDataColumn::All())
        if (tag.compare(c.ChooserTitle(), Qt::CaseInsensitive) == 0 || tag.compare(c.Tag(), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

} // namespace

dlogRigDataColumnSelect* dlogRigDataColumnSelect::ImplicitInstance()
{
    if (!Shared())
        Shared() = new dlogRigDataColumnSelect();
    return Shared();
}

dlogRigDataColumnSelect* dlogRigDataColumnSelect::OpenInstance() { return Shared(); }

dlogRigDataColumnSelect::dlogRigDataColumnSelect() : mCustomMenu(MenuItem::Make())
{
    // The controls must exist first: Event_Open swaps the buttons, fills both lists and attaches
    // entries to the Custom button's menu.
    createControls();
    guarded("Event_Open", [this] { Event_Open(); });
}

dlogRigDataColumnSelect::~dlogRigDataColumnSelect() = default;

void dlogRigDataColumnSelect::createControls()
{
    setObjectName(QStringLiteral("dlogRigDataColumnSelect"));
    setWindowTitle(QStringLiteral("Rig Data Columns"));
    // A sheet over the show's main window; ShowModalWithin makes it modal to
    // the whole program when there is none.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    // The positions below are absolute and laid out for this size.
    WindowFrame::Resizable(this, QSize(705, 648));

    auto label = [this](const char* name, const char* text, int x, int y, int w) {
        return PlacedLabel(this, name, QString::fromLatin1(text), Qt::AlignHCenter, QRect(x, y, w, 20));
    };
    auto push
        = [this](const char* name, const char* text, int x, int y, int w, int h, void (dlogRigDataColumnSelect::*handler)()) {
              return PlacedPushButton(this, name, QString::fromLatin1(text), QRect(x, y, w, h), handler);
          };
    // Unlike the push buttons, whose helper takes the handler, the bevel buttons are connected
    // here, with the handler's name built from the control's name for the event guard.
    auto boldBevel
        = [this](const char* name, const char* text, const char* tip, int x, int y, void (dlogRigDataColumnSelect::*handler)()) {
              QToolButton* b
                  = PlacedBevelButton(this, name, QString::fromLatin1(text), QString::fromLatin1(tip), QRect(x, y, 20, 16), true);
              const QString where = QStringLiteral("dlogRigDataColumnSelect.%1_Action").arg(QLatin1String(name));
              connect(b, &QToolButton::clicked, this, EventGuard::Guarded(where, [this, handler] { (this->*handler)(); }));
              return b;
          };

    // Created in the layout's order, which is also the tab order.
    mStaticText1 = label("StaticText1", "Select columns and the order they are to be displayed.", 72, 14, 560);
    mListAvailableColumns = Placed(new FwListBox(this), "listAvailableColumns", 20, 78, 267, 518);
    mStaticText2 = label("StaticText2", "Available Columns", 80, 46, 146);
    mBevlAddAll = push("bevlAddAll", "Add All", 299, 131, 107, 22, &dlogRigDataColumnSelect::bevlAddAll_Action);
    mListDisplayedColumns = Placed(new FwListBox(this), "listDisplayedColumns", 418, 78, 267, 518);
    mStaticText3 = label("StaticText3", "Displayed Columns", 478, 46, 146);
    mPushOK = push("pushOK", "OK", 605, 608, 80, 20, &dlogRigDataColumnSelect::pushOK_Action);
    mPushCancel = push("pushCancel", "Cancel", 500, 608, 80, 20, &dlogRigDataColumnSelect::pushCancel_Action);
    DialogKeys::Set(this, mPushOK, mPushCancel);
    mChbxDefaultWidths = Placed(new QCheckBox(QStringLiteral("Default Widths"), this), "chbxDefaultWidths", 20, 608, 267, 20);
    mBevlAdd = push("bevlAdd", "Add", 299, 97, 107, 22, &dlogRigDataColumnSelect::bevlAdd_Action);
    mBevlRemoveAll = push("bevlRemoveAll", "Remove All", 299, 233, 107, 22, &dlogRigDataColumnSelect::bevlRemoveAll_Action);
    mBevlRemove = push("bevlRemove", "Remove", 299, 199, 107, 22, &dlogRigDataColumnSelect::bevlRemove_Action);
    mBevlAddCustom = boldBevel("bevlAddCustom", "+", "Saves the current column selection as a custom selection.", 386, 564,
                               &dlogRigDataColumnSelect::bevlAddCustom_Action);
    mBevlRemoveCustom = boldBevel("bevlRemoveCustom", "-", "Removes the current custom column selection.", 386, 580,
                                  &dlogRigDataColumnSelect::bevlRemoveCustom_Action);
    mBevlCustom = PlacedBevelButton(this, "bevlCustom", QStringLiteral("Custom"),
                                    QStringLiteral("Select a custom column selection."), QRect(299, 564, 85, 32));
    // The menu opens as the button is pressed; its entries come from the custom menu tree.
    mBevlCustom->setMenu(new QMenu(mBevlCustom));
    // With an instant popup a press opens the menu directly, so the button needs no click handler;
    // choices arrive through the callback set in BuildCustomColumnSelectionMenu.
    mBevlCustom->setPopupMode(QToolButton::InstantPopup);

    // Both lists are set up alike, because rows move between them as plain one-column text.
    for (FwListBox* list : {mListAvailableColumns, mListDisplayedColumns}) {
        list->ColumnCount(1);
        list->HasHeading(false);
        list->SelectionType(0);
        list->HasVerticalScrollbar(true);
        list->HasHorizontalScrollbar(false);
        list->HasBorder(true);
        list->ColumnsResizable(false);
        list->GridLinesHorizontal(FwListBox::GridNone);
        list->GridLinesVertical(FwListBox::GridNone);
    }
    mListAvailableColumns->EnableDrag(true);
    mListAvailableColumns->SetDragRowHandler([this](int64_t row, QString& text) {
        // The result starts as false, so a handler that fails inside the guard starts no drag.
        bool start = false;
        guarded("listAvailableColumns_DragRow", [&] { start = listAvailableColumns_DragRow(row, text); });
        return start;
    });
    // Dragging within the displayed list changes the row order, which is what pushOK_Action later
    // turns into column positions.
    mListDisplayedColumns->AllowRowReorder(true);
    mListDisplayedColumns->SetDragOverHandler([this](int64_t x, int64_t y) {
        bool refuse = false;
        guarded("listDisplayedColumns_DragOver", [&] { refuse = listDisplayedColumns_DragOver(x, y); });
        return refuse;
    });
    mListDisplayedColumns->SetDropObjectHandler([this](int64_t x, int64_t y, const QString& text) {
        guarded("listDisplayedColumns_DropObject", [&] { listDisplayedColumns_DropObject(x, y, text); });
    });
    guarded("listDisplayedColumns_Open", [this] { listDisplayedColumns_Open(); });
}

void dlogRigDataColumnSelect::guarded(const char* name, const std::function<void()>& work)
{
    EventGuard::Run(QStringLiteral("dlogRigDataColumnSelect.") + QString::fromLatin1(name), work);
}

void dlogRigDataColumnSelect::ShowModalWithin(QWidget* window)
{
    // Declared before the modal loop and released when this method returns, so the hold covers the
    // whole time the chooser is on screen.
    ModalWorkGuard hold;
    // The flags are passed again because setParent with a parent alone would clear the window
    // flags and embed the dialog in the window as a plain child widget.
    if (window)
        setParent(window, windowFlags());
    exec();
}

void dlogRigDataColumnSelect::done(int result)
{
    // A closed chooser is not handed out again, even before it is deleted.
    if (Shared() == this)
        Shared() = nullptr;
    QDialog::done(result);
}

cntRigData& dlogRigDataColumnSelect::view(const char* who) const
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    // The cast gives null for a missing view as well as for one of another type, so both cases end
    // in the same exception, which names the calling method.
    auto* v = doc ? dynamic_cast<cntRigData*>(doc->viewRigData()) : nullptr;
    if (!v)
        throw NilObjectException(QStringLiteral("dlogRigDataColumnSelect.") + QString::fromLatin1(who));
    return *v;
}

void dlogRigDataColumnSelect::AddTitleRow(FwListBox* list, const RigDataColumn& column) { list->AddRow({column.ChooserTitle()}); }

// ---- Events ----

void dlogRigDataColumnSelect::Event_Open()
{
    // The displayed list comes first because filling it also copies the grid's widths into the
    // view. The menu is built last and depends on neither list.
    SwapButtonPositions(mPushOK, mPushCancel);
    PopulateDisplayList();
    PopulateAvailableList();
    BuildCustomColumnSelectionMenu();
}

bool dlogRigDataColumnSelect::listAvailableColumns_DragRow(int64_t row, QString& text)
{
    return FwListBox::RowDragText(row, text);
}

void dlogRigDataColumnSelect::listDisplayedColumns_Open() { mListDisplayedColumns->AcceptTextDrop(true); }

bool dlogRigDataColumnSelect::listDisplayedColumns_DragOver(int64_t x, int64_t y)
{
    mListDisplayedColumns->SelectRowUnderDrag(x, y);
    // The displayed list takes the drop wherever the pointer is.
    return false;
}

void dlogRigDataColumnSelect::listDisplayedColumns_DropObject(int64_t x, int64_t y, const QString& text)
{
    if (text.isEmpty())
        return;
    // The target row is looked up before either list changes. A negative result means the pointer
    // is not over a row, and the title is then appended.
    const int64_t at = mListDisplayedColumns->RowFromXY(x, y);
    // The text is read as a number with its fraction cut off ("1.5" is row 1);
    // text dragged in from elsewhere that names no available row changes
    // neither list.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,18}(\\.[0-9]*)?$"));
    // Eighteen digits at most keep the value below the limit of a 64-bit integer, so the
    // conversion cannot overflow. A sign, a blank or an empty whole part fails the match.
    if (!number.match(text).hasMatch())
        return;
    const int64_t source = text.section(QLatin1Char('.'), 0, 0).toLongLong();
    // Row numbers start at 0, so with 10 available rows the text "9" is the last one accepted and
    // "10" is ignored.
    if (source >= mListAvailableColumns->ListCount())
        return;
    // The title is read before the source row is removed, since afterwards the same index would
    // name the following row or none.
    const QString title = mListAvailableColumns->Cell(source, 0);
    if (at >= 0)
        mListDisplayedColumns->InsertRow(at, title);
    else
        mListDisplayedColumns->AddRow({title});
    mListAvailableColumns->RemoveRow(source);
}

void dlogRigDataColumnSelect::pushOK_Action()
{
    // Every column is first marked as not shown, then the displayed rows get positions from 0
    // upwards. Rows Channel, Label, Address end as 0, 1 and 2 with all other columns at -1.
    const auto& table = RigDataColumn::All();
    for (const RigDataColumn& c : table)
        view("pushOK_Action").SetMainColumn(c.key, -1);
    // The lists hold each title once, so the positions are the row numbers;
    // counting the recognised rows keeps them without a gap all the same.
    int64_t next = 0;
    const int64_t n = mListDisplayedColumns->ListCount();
    for (int64_t i = 0; i < n; ++i) {
        const RigDataColumn* c = RigDataColumn::FindByTitle(mListDisplayedColumns->Cell(i, 0));
        cntRigData& v = view("pushOK_Action");
        // A column that already has a position keeps it, so a repeated title takes no second
        // number; the counter advances only when a position is assigned.
        if (c && v.MainColumn(c->key) < 0)
            v.SetMainColumn(c->key, next++);
    }
    // Runs after all positions are set. A view that has gone raises before accept() is reached, so
    // the dialog does not close as if the choice had been applied.
    view("pushOK_Action").SetNumColumns(mChbxDefaultWidths->isChecked());
    accept();
}

void dlogRigDataColumnSelect::pushCancel_Action() { reject(); }

// ---- Filling ----

void dlogRigDataColumnSelect::PopulateAvailableList()
{
    FwListBox* list = mListAvailableColumns;
    list->RemoveAllRows();
    list->Heading(0, QStringLiteral("Column"));
    // Reads the view's stored positions and not the other list, so the two lists complement each
    // other only while the grid shows just the columns that have a position.
    for (const RigDataColumn* c : RigDataColumn::InChooserOrder(RigDataColumn::ChooserOrder::Opening))
        if (view("PopulateAvailableList").MainColumn(c->key) == -1)
            AddTitleRow(list, *c);
}

void dlogRigDataColumnSelect::PopulateDisplayList()
{
    FwListBox* list = mListDisplayedColumns;
    list->RemoveAllRows();
    list->Heading(0, QStringLiteral("Column"));
    ListSheet* grid = view("PopulateDisplayList").listFixture();
    if (!grid)
        throw NilObjectException(QStringLiteral("dlogRigDataColumnSelect.PopulateDisplayList"));
    // The grid's own column order becomes the row order, so the list opens in the order the user
    // sees.
    const int64_t n = grid->Cols();
    for (int64_t i = 0; i < n; ++i) {
        const RigDataColumn* c = ColumnForTag(grid->ColumnTag(i).toString());
        // A grid column whose tag matches no known column gets no row, and its width is not
        // copied.
        if (!c)
            continue;
        AddTitleRow(list, *c);
        // AddUserCustomColumnSelection reads widths from the view, so this copy is what lets a
        // saved selection carry the widths the grid had at opening.
        view("PopulateDisplayList").SetMainColumnWidth(c->key, grid->ColumnWidth(i));
    }
}
