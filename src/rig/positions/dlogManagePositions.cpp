/*
 * Edits the show's list of positions on working objects and stores the result as one command
 * group. BuildPositionArray fills mDlogPositionArray from the window's list, PopulateListBox shows
 * it, and each row carries its array index as a tag, which ties rows to positions however they are
 * dragged. Button clicks and most list events pass as action texts through UserActionDispatch.
 * mCurrentPosition is the selected position; the note field and the sliding trims drawer are
 * written back to it before the selection moves on. OK replaces the window's whole list and
 * renames the position on the fixtures.
 */
#include "rig/positions/dlogManagePositions.h"

#include "commands/CmdEditStringField.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/text/LocalizedStrings.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/rig/CPosition.h"
#include "rig/positions/CmdAddPositionToArray.h"
#include "rig/positions/CmdGrpEditPositions.h"
#include "rig/positions/CmdRemovePositionFromArray.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace {

// Ends each entry of the trims text, in which a semicolon parts name and height. Two trims are
// stored as Low;2.50 and High;6.00, each followed by this pair of characters.
// WinSetAdditionalTrims splits by it and WinGetAdditionalTrims writes it, so both depend on the
// same value.
const QString kTrimLineEnd = QStringLiteral("\r\n");

// A list whose cell text painting the dialog takes part in.
class PaintingListBox : public FwListBox {
public:
    using FwListBox::FwListBox;
    // Set by the dialog after construction, because painting needs the dialog's units and
    // positions. While it is empty the event answers false.
    std::function<bool(FwGraphics&, int64_t row, int64_t column, int64_t x, int64_t y)> textPaint;

protected:
    bool Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) override
    {
        return textPaint ? textPaint(g, row, column, x, y) : false;
    }
};

// A height as the list shows it: "#.00" with the user's decimal separator.
QString ShownNumber(double value)
{
    return fw::Format(value, QStringLiteral("#.00")).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// A height as it is stored: "#.00" with a period, whatever the locale.
QString StoredNumber(double value) { return fw::Format(value, QStringLiteral("#.00")); }

// A stored height shown in the user's form, its digits as they stand.
QString ShownFromStored(const QString& stored) { return QString(stored).replace(QLatin1Char('.'), QLocale().decimalPoint()); }

// From the show's unit into the position's own unit.
double IntoPositionUnit(double value, const CPosition& position, bool showInMetres)
{
    // Converts only when the two units differ. With the show in metres and a position in feet, 2
    // becomes 2 times kFeetPerMetre; with the show in feet and a metric position, the value is
    // divided instead.
    if (position.IsMetric == showInMetres)
        return value;
    return position.IsMetric ? value / CPosition::kFeetPerMetre : value * CPosition::kFeetPerMetre;
}

// The inverse of IntoPositionUnit, with multiplication and division exchanged. A change to one has
// to be mirrored in the other, or trims would drift each time they are shown and stored.
double FromPositionUnit(double value, const CPosition& position, bool showInMetres)
{
    if (position.IsMetric == showInMetres)
        return value;
    return position.IsMetric ? value * CPosition::kFeetPerMetre : value / CPosition::kFeetPerMetre;
}

// The trims text has no quoting: its separators become blanks in typed text.
QString WithoutSeparators(QString text)
{
    // A trim named Low;Main would otherwise be read back as the name Low with the height Main, and
    // a line break would start a new entry. With blanks it comes back as the single name Low Main.
    for (QChar c : {QChar(u';'), QChar(u'\r'), QChar(u'\n')})
        text.replace(c, QLatin1Char(' '));
    return text;
}

QString Lookup(const char* name, const char* english, const QString& language = {})
{
    return LocalizedStrings::Lookup(QLatin1String(name), QLatin1String(english), language);
}

} // namespace

namespace dlogManagePositions_timrResize {
QString kLANG_ADDITIONAL_TRIMS(const QString& language)
{
    return Lookup("dlogManagePositions.timrResize.kLANG_ADDITIONAL_TRIMS", "Additional Trims", language);
}
QString kLANG_TRIM_HEIGHT(const QString& language)
{
    return Lookup("dlogManagePositions.timrResize.kLANG_TRIM_HEIGHT", "Height", language);
}
QString kLANG_TRIM_NAME(const QString& language)
{
    return Lookup("dlogManagePositions.timrResize.kLANG_TRIM_NAME", "Trim Name", language);
}
QString kLANG_NEW_TRIM(const QString& language)
{
    return Lookup("dlogManagePositions.timrResize.kLANG_NEW_TRIM", "New Trim", language);
}
} // namespace dlogManagePositions_timrResize

QString dlogManagePositions::kLANG_ADDITIONAL_TRIMS()
{
    return Lookup("dlogManagePositions.kLANG_ADDITIONAL_TRIMS", "Additional Trims");
}
QString dlogManagePositions::kLANG_TRIM_HEIGHT() { return Lookup("dlogManagePositions.kLANG_TRIM_HEIGHT", "Height"); }
QString dlogManagePositions::kLANG_TRIM_NAME() { return Lookup("dlogManagePositions.kLANG_TRIM_NAME", "Trim Name"); }
QString dlogManagePositions::kLANG_NEW_TRIM() { return Lookup("dlogManagePositions.kLANG_NEW_TRIM", "New Trim"); }

// Builds the controls, connects them and finishes with Event_Open, so the headings, the closed
// drawer and the enabled add buttons are in place before ShowManagePositionsDialog fills the list.
dlogManagePositions::dlogManagePositions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogManagePositions"));
    setWindowTitle(QStringLiteral("Positions"));
    // Shown modally within the main window.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox,
                       WindowFrame::Within::Parent);
    setWindowWidth(kOpenWidth);

    // Kept in a local of the derived type, since listPositions is a plain FwListBox pointer and
    // has no textPaint to set.
    auto* positions = new PaintingListBox(this);
    listPositions = positions;
    listPositions->setObjectName(QStringLiteral("listPositions"));
    listPositions->setGeometry(20, 14, 480, 300);
    listPositions->ColumnCount(4);
    listPositions->HasHeading(true);
    listPositions->HasHorizontalScrollbar(false);
    listPositions->ColumnWidths(QStringLiteral("240,80,80"));
    listPositions->ColumnsResizable(true);
    positions->textPaint = [this](FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) {
        const QColor text = g.ForeColor();
        // PopulateListBox stores the position's weight error flag as the tag of this cell; a set
        // flag turns the weight red.
        if (column == 2 && listPositions->CellTag(row, 2).toBool())
            g.ForeColor(QColor(255, 0, 0));
        if (column == 3)
            if (const CPosition* p = positionOfRow(row)) {
                // The unit is painted behind the number and is not part of the cell text. The cell
                // has to hold the bare number, because listPositions_CellLostFocus and
                // Action_SavePositions parse it, and the save also compares it with a freshly
                // formatted trim.
                const QString trim = ShownNumber(p->GetOutTrim(unitsAreMeters()));
                g.DrawString(unitsAreMeters() ? QStringLiteral("m") : QStringLiteral("ft"), double(x) + g.TextWidth(trim),
                             double(y));
                g.ForeColor(text);
            }
        return false;
    };

    auto button = [this](QPushButton** out, const char* name, const QString& text, QRect place, QWidget* parent) {
        *out = new QPushButton(text, parent);
        (*out)->setObjectName(QString::fromLatin1(name));
        (*out)->setGeometry(place);
        return *out;
    };
    button(&pushOK, "pushOK", QStringLiteral("OK"), QRect(420, 435, 80, 20), this);
    button(&pushCancel, "pushCancel", QStringLiteral("Cancel"), QRect(328, 435, 80, 20), this);
    button(&bevlAdd, "bevlAdd", QStringLiteral("+"), QRect(20, 433, 22, 22), this)
        ->setToolTip(QStringLiteral("Add a new position."));
    button(&bevlRemove, "bevlRemove", QStringLiteral("-"), QRect(43, 433, 22, 22), this)
        ->setToolTip(QStringLiteral("Delete selected position."));
    Label1 = new QLabel(QStringLiteral("Drag rows to re-order position list."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 401, 480, 20);
    button(&bevlTrims, "bevlTrims", QStringLiteral("Additional Trims"), QRect(77, 433, 120, 22), this);

    GroupBox1 = new QGroupBox(kLANG_ADDITIONAL_TRIMS(), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(532, 14, 270, 441);
    // The drawer's controls are placed in window coordinates, less the box's corner.
    button(&bevlRemoveTrim, "bevlRemoveTrim", QStringLiteral("-"), QRect(565 - 532, 424 - 14, 22, 22), GroupBox1)
        ->setToolTip(QStringLiteral("Remove selected Trim."));
    button(&bevlAddTrim, "bevlAddTrim", QStringLiteral("+"), QRect(542 - 532, 424 - 14, 22, 22), GroupBox1)
        ->setToolTip(QStringLiteral("Add new Trim."));
    auto* trims = new PaintingListBox(GroupBox1);
    listTrims = trims;
    listTrims->setObjectName(QStringLiteral("listTrims"));
    listTrims->setGeometry(542 - 532, 52 - 14, 249, 360);
    listTrims->ColumnCount(2);
    listTrims->HasHeading(true);
    listTrims->HasHorizontalScrollbar(false);
    listTrims->ColumnWidths(QStringLiteral("140,80"));
    listTrims->ColumnsResizable(false);
    trims->textPaint = [this](FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) {
        // The height's unit is painted here too, placed by the width of the number in its
        // two-decimal form.
        if (column == 1) {
            const QString shown = ShownNumber(fw::CDbl(listTrims->Cell(row, 1)));
            g.DrawString(unitsAreMeters() ? QStringLiteral("m") : QStringLiteral("ft"), double(x) + g.TextWidth(shown),
                         double(y));
        }
        return false;
    };

    // Drives the sliding of the drawer, one step every 25 ms. WinExpand and WinCollapse start it;
    // timrResize_Action stops it at the end of the slide and Event_Close when the dialog finishes.
    timrResize = new QTimer(this);
    timrResize->setObjectName(QStringLiteral("timrResize"));
    timrResize->setInterval(25);

    GroupBox2 = new QGroupBox(QStringLiteral("Position Note"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(20, 326, 480, 63);
    textPositionNote = new QLineEdit(GroupBox2);
    textPositionNote->setObjectName(QStringLiteral("textPositionNote"));
    textPositionNote->setGeometry(31 - 20, 354 - 326, 458, 22);

    // These controls need a selected position or trim, except for the two add buttons, which
    // Event_Open enables again.
    for (QWidget* w :
         {static_cast<QWidget*>(bevlAdd), static_cast<QWidget*>(bevlRemove), static_cast<QWidget*>(bevlTrims),
          static_cast<QWidget*>(bevlRemoveTrim), static_cast<QWidget*>(bevlAddTrim), static_cast<QWidget*>(textPositionNote)})
        w->setEnabled(false);

    // The texts are the keys of UserActionDispatch and must match there letter for letter; a text
    // without a match does nothing when its button is clicked.
    const struct {
        QPushButton* button;
        const char* action;
    } actions[]
        = {{pushOK, "User Committed"},           {pushCancel, "User Cancelled"},      {bevlAdd, "User Add Position"},
           {bevlRemove, "User Remove Position"}, {bevlTrims, "User Show/Hide Trims"}, {bevlRemoveTrim, "User Remove Trim"},
           {bevlAddTrim, "User Add Trim"}};
    // The lambda copies the pointer to the text, which lives as long as the program. A reference
    // to the table entry would dangle once the constructor returns.
    for (const auto& a : actions)
        connect(a.button, &QPushButton::clicked, this,
                [this, action = a.action] { UserActionDispatch(QString::fromLatin1(action)); });
    connect(listPositions, &FwListBox::changed, this,
            [this] { UserActionDispatch(QStringLiteral("User Changed Listbox Selection")); });
    connect(listPositions, &FwListBox::doubleClicked, this,
            [this] { UserActionDispatch(QStringLiteral("User Double Clicked Cell")); });
    connect(listPositions, &FwListBox::cellLostFocus, this, [this](qint64 r, qint64 c) { listPositions_CellLostFocus(r, c); });
    connect(listTrims, &FwListBox::changed, this, [this] { UserActionDispatch(QStringLiteral("User Changed Trim Selection")); });
    connect(listTrims, &FwListBox::doubleClicked, this,
            [this] { UserActionDispatch(QStringLiteral("User Double Clicked Trim Cell")); });
    connect(listTrims, &FwListBox::cellLostFocus, this, [this](qint64 r, qint64 c) { listTrims_CellLostFocus(r, c); });
    // Dragging a row reorders only rows: every row's tag still names its position.
    for (FwListBox* list : {listPositions, listTrims})
        connect(list, &FwListBox::rowsReordered, this, [this] { mDataChanged = true; });
    connect(timrResize, &QTimer::timeout, this, [this] { timrResize_Action(); });
    connect(textPositionNote, &QLineEdit::textChanged, this, [this] { mDataChanged = true; });
    // QDialog emits finished for accept and reject alike, so the working positions are dropped
    // whichever way the dialog ends.
    connect(this, &QDialog::finished, this, [this] { Event_Close(); });
    DialogKeys::Set(this, pushOK, pushCancel);
    Event_Open();
}

dlogManagePositions::~dlogManagePositions() = default;

// Also records the width, which WinExpand and WinCollapse compare with the two end widths to tell
// whether the drawer is at rest.
void dlogManagePositions::setWindowWidth(int width)
{
    mWindowWidth = width;
    // Only the drawer changes the width: the user cannot resize the dialog, so
    // its size limits of 64 x 64 to 32000 x 32000 never come into play.
    WindowFrame::Fixed(this, QSize(width, 475));
}

// Without a current document window or its preferences the answer is metres. The preference is
// read again at each call and not kept in the dialog.
bool dlogManagePositions::unitsAreMeters() const
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    const CDocumentPreferencesPtr prefs = doc ? doc->mDocumentPreferences() : nullptr;
    return !prefs || prefs->UnitsAreMeters;
}

// Goes through the tag and not the row number, since the two part company once a row is dragged:
// if the third row moves to the top, row 0 still has tag 2 and yields mDlogPositionArray[2]. A row
// outside the list, a tag that is no number or an index past the array gives null, so callers have
// to test the result.
CPosition* dlogManagePositions::positionOfRow(int64_t row) const
{
    if (row < 0 || row >= listPositions->ListCount())
        return nullptr;
    bool ok = false;
    const qlonglong index = listPositions->CellTag(row, 0).toLongLong(&ok);
    if (!ok || index < 0 || index >= qlonglong(mDlogPositionArray.size()))
        return nullptr;
    return mDlogPositionArray[size_t(index)].get();
}

void dlogManagePositions::Event_Open()
{
    SwapButtonPositions(pushOK, pushCancel);
    setWindowWidth(kClosedWidth);
    // The drawer moves by this many pixels per timer tick.
    mWindowStepSize = 30;
    bevlAdd->setEnabled(true);
    listPositions->AllowRowReorder(true);
    // The order is fixed by the column numbers used across the class: 0 for the name, 1 for the
    // fixture count, 2 for the weight and 3 for the trim.
    const char* headings[] = {"Position", "Fixtures", "Weight", "Trim"};
    for (int c = 0; c < 4; ++c)
        listPositions->Heading(c, QString::fromLatin1(headings[c]));
    listTrims->Heading(0, kLANG_TRIM_NAME());
    listTrims->Heading(1, kLANG_TRIM_HEIGHT());
    bevlAddTrim->setEnabled(true);
    listTrims->AllowRowReorder(true);
}

// The drawer's owner is a bare pointer into the array's positions, so it is cleared together with
// them and cannot be left pointing at a destroyed one.
void dlogManagePositions::Event_Close()
{
    timrResize->stop();
    mCurrentPosition.reset();
    mTrimsListOwner = nullptr;
    mDlogPositionArray.clear();
}

// The array has to be built before the list is filled, because the rows are made from its entries
// and tagged with their indexes. The window flags go along with the new parent, as setParent
// without them would make the dialog a child widget.
bool dlogManagePositions::ShowManagePositionsDialog(QWidget* parent)
{
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    BuildPositionArray();
    PopulateListBox();
    exec();
    return mDataChanged;
}

// Gives the dialog its own CPosition objects, so an edit does not touch those in the window's
// list. Entries are appended, which relies on Event_Close having emptied the array after an
// earlier showing.
void dlogManagePositions::BuildPositionArray()
{
    IDocumentWindow& doc = IDocumentWindow::Require(QStringLiteral("dlogManagePositions.BuildPositionArray"));
    doc.UpdatePositionsArray(false);
    if (auto* positions = doc.PositionsArray())
        for (const std::shared_ptr<CPosition>& p : *positions) {
            auto copy = std::make_shared<CPosition>(p.get());
            // The name at opening is the one the fixtures refer to. UpdateFixturePositions
            // searches by it after a rename, and a rejected duplicate name goes back to it.
            copy->mNonDB_OriginalPositionName = copy->PositionName;
            mDlogPositionArray.push_back(copy);
        }
}

// Cancel and OK are handled first because they end the dialog; the other texts are looked up in
// the table, and an unknown one is ignored.
void dlogManagePositions::UserActionDispatch(const QString& action)
{
    const struct {
        const char* text;
        void (dlogManagePositions::*run)();
    } table[] = {
        {"User Add Position", &dlogManagePositions::Action_AddPosition},
        {"User Remove Position", &dlogManagePositions::Action_RemovePosition},
        {"User Show/Hide Trims", &dlogManagePositions::Action_ShowHideTrims},
        {"User Changed Listbox Selection", &dlogManagePositions::Action_ListBoxSelectionChanged},
        {"User Double Clicked Cell", &dlogManagePositions::Action_DoubleClicked_Cell},
        {"User Add Trim", &dlogManagePositions::WinAction_AddAdditionalTrim},
        {"User Remove Trim", &dlogManagePositions::WinAction_RemoveAdditionalTrim},
        {"User Changed Trim Selection", &dlogManagePositions::WinAction_ListBoxSelectionChanged},
        {"User Double Clicked Trim Cell", &dlogManagePositions::WinAction_DoubleClicked_Cell},
    };
    if (action == QLatin1String("User Cancelled")) {
        reject();
        return;
    }
    if (action == QLatin1String("User Committed")) {
        // A name or trim still being typed belongs to the save.
        listPositions->CloseActiveCell(true);
        listTrims->CloseActiveCell(true);
        // Comes after the cells are closed, since saving the drawer reads the trim rows, and a
        // height still in the editor would not have reached them yet.
        CloseTrimsDrawer();
        // With nothing changed the dialog closes without running a command, so no empty step lands
        // in the undo history.
        if (!mDataChanged) {
            accept();
            return;
        }
        // The note field is otherwise copied to its position when the selection changes. The
        // position still selected at OK has had no such change, so its note is fetched here.
        if (mCurrentPosition)
            mCurrentPosition->PositionNotes = textPositionNote->text();
        Action_SavePositions();
        return;
    }
    for (const auto& entry : table)
        if (action == QLatin1String(entry.text)) {
            (this->*entry.run)();
            return;
        }
}

// ---- The positions list ----

void dlogManagePositions::PopulateListBox()
{
    // One preference decides both the unit behind the weight and the unit of the trims.
    const bool metres = unitsAreMeters();
    const QString unit = metres ? QStringLiteral(" kg") : QStringLiteral(" lbs");
    listPositions->DeleteAllRows();
    for (size_t i = 0; i < mDlogPositionArray.size(); ++i) {
        const CPosition& p = *mDlogPositionArray[i];
        listPositions->AddRow({p.PositionName, QString::number(p.mNonDB_NumberOfFixtures),
                               fw::Str(p.mNonDB_PositionWeight) + unit, ShownNumber(p.GetOutTrim(metres))});
        const int64_t row = listPositions->LastIndex();
        listPositions->CellTag(row, 2, p.mNonDB_Error_Weight);
        // The index links the row to its position for the rest of the dialog.
        // Action_RemovePosition has to renumber these tags when an entry leaves the array.
        listPositions->CellTag(row, 0, QVariant::fromValue<qlonglong>(qlonglong(i)));
    }
    listPositions->SetAllSelected(false);
}

// Moves the note field and the drawer from the position selected before to the new one, or empties
// and disables them when no row is selected. What the user typed is written back first, while
// mCurrentPosition still names the old position.
void dlogManagePositions::Action_ListBoxSelectionChanged()
{
    try {
        const int64_t row = listPositions->ListIndex();
        if (row >= 0) {
            bevlRemove->setEnabled(true);
            textPositionNote->setEnabled(true);
            bevlTrims->setEnabled(true);
            // Has to run before mCurrentPosition changes: it writes the drawer's rows into
            // whatever position is current, and the note below does the same.
            SaveDrawerAdditionalTrims();
            if (mCurrentPosition)
                mCurrentPosition->PositionNotes = textPositionNote->text();
            CPosition* selected = positionOfRow(row);
            mCurrentPosition.reset();
            // positionOfRow gives a bare pointer, so the array is searched for the shared pointer
            // that owns it. A row without a valid position leaves mCurrentPosition empty.
            for (const auto& p : mDlogPositionArray)
                if (p.get() == selected)
                    mCurrentPosition = p;
            // With the drawer closed its rows still belong to the earlier position. Clearing the
            // owner keeps SaveDrawerAdditionalTrims from writing them into the new one; an open
            // drawer is refilled, which sets the owner again.
            mTrimsListOwner = nullptr;
            if (mCurrentPosition && WinIsExpanded())
                WinSetAdditionalTrims(mCurrentPosition->AdditionalTrims);
            textPositionNote->setText(mCurrentPosition ? mCurrentPosition->PositionNotes : QString());
            return;
        }
        // The drawer and then the note are saved while the old position is still current; the
        // reset at the end of this branch would leave them nowhere to go.
        CloseTrimsDrawer();
        if (mCurrentPosition)
            mCurrentPosition->PositionNotes = textPositionNote->text();
        bevlRemove->setEnabled(false);
        bevlTrims->setEnabled(false);
        textPositionNote->setEnabled(false);
        textPositionNote->clear();
        mCurrentPosition.reset();
        mTrimsListOwner = nullptr;
    } catch (OrvException& e) {
        // The exception is caught by reference, so the text set here travels on with the same
        // object when it is thrown again.
        e.setMessage(QStringLiteral("dlogManagePositions.Action_ListBoxSelectionChanged"));
        throw;
    }
}

// Opens an editor on the name or the trim; the fixture count and the weight cannot be edited. The
// cell comes from the mouse position, and a double click below the rows or outside these columns
// does nothing.
void dlogManagePositions::Action_DoubleClicked_Cell()
{
    const int64_t row = listPositions->RowFromXY(listPositions->MouseX(), listPositions->MouseY());
    const int64_t column = listPositions->ColumnFromXY(listPositions->MouseX(), listPositions->MouseY());
    if (row < 0 || (column != 0 && column != 3))
        return;
    listPositions->EditCell(row, column);
    // The trim is followed at each keystroke, because the painted unit is placed by the width of
    // the position's trim and not by the text in the cell.
    if (column == 3)
        if (QLineEdit* editor = listPositions->ActiveCell())
            connect(editor, &QLineEdit::textChanged, this, [this, row] { listPositions_CellTextChange(row, 3); });
    mDataChanged = true;
}

// Takes the text from the open editor, as the cell may not have it yet, and falls back on the cell
// when no editor is active. The number is in the show's unit and is stored in the position's own.
void dlogManagePositions::listPositions_CellTextChange(int64_t row, int64_t column)
{
    (void)row;
    if (column != 3 || !mCurrentPosition)
        return;
    const QLineEdit* editor = listPositions->ActiveCell();
    const QString text = editor ? editor->text() : listPositions->Cell(row, 3);
    mCurrentPosition->NormalOutTrim = IntoPositionUnit(fw::CDbl(text), *mCurrentPosition, unitsAreMeters());
}

// Tidies a finished edit. A trim is put into its two-decimal form, so 3.5 becomes 3.50, or 3,50
// where the decimal separator is a comma. A name that exactly equals the name in another row is
// refused with a message and replaced by the one the position had when the dialog opened.
void dlogManagePositions::listPositions_CellLostFocus(int64_t row, int64_t column)
{
    if (row < 0 || row >= listPositions->ListCount())
        return;
    if (column == 3) {
        listPositions->Cell(row, 3, ShownNumber(fw::CDbl(listPositions->Cell(row, 3))));
        return;
    }
    if (column != 0)
        return;
    const QString name = listPositions->Cell(row, 0);
    for (int64_t r = 0; r < listPositions->ListCount(); ++r) {
        if (r == row || listPositions->Cell(r, 0) != name)
            continue;
        Prompts::instance().MsgBox(QStringLiteral("Position name already exists."));
        const CPosition* p = positionOfRow(row);
        listPositions->Cell(row, 0, p ? p->mNonDB_OriginalPositionName : QString());
        return;
    }
}

// ---- Adding, removing and saving ----

void dlogManagePositions::Action_AddPosition()
{
    const int64_t selected = listPositions->ListIndex();
    auto position = std::make_shared<CPosition>(ShowDBTools::GetShowDB(), QStringLiteral("Positions"));
    position->PositionName = QStringLiteral("New Position");
    position->mNonDB_OriginalPositionName = position->PositionName;
    mDlogPositionArray.push_back(position);
    // Marks the position as unknown to the fixtures. UpdateFixturePositions skips it, so giving it
    // a proper name does not rename fixtures that happen to stand on a position called New
    // Position.
    mAddedInDialog.insert(position.get());
    // The count before the insertion is the index of a row added at the end.
    int64_t row = listPositions->ListCount();
    if (selected >= 0) {
        row = selected + 1;
        listPositions->InsertRow(row, position->PositionName);
    } else {
        listPositions->AddRow({position->PositionName});
    }
    listPositions->Cell(row, 1, QStringLiteral("0"));
    listPositions->Cell(row, 2, QStringLiteral("0"));
    listPositions->Cell(row, 3, QStringLiteral("0.00"));
    // Set before the row is selected, because Action_ListBoxSelectionChanged finds the position
    // through this tag.
    listPositions->CellTag(row, 0, QVariant::fromValue<qlonglong>(qlonglong(mDlogPositionArray.size()) - 1));
    listPositions->SetAllSelected(false);
    listPositions->ListIndex(row);
    listPositions->EditCell(row, 0);
    mDataChanged = true;
}

void dlogManagePositions::Action_RemovePosition()
{
    const int64_t row = listPositions->ListIndex();
    if (row < 0)
        return;
    // A selected row always has its position current; without one there is nothing safe to remove.
    if (!mCurrentPosition)
        return;
    // The fixtures refer to a position by name, so one that is still in use stays; the user has to
    // move its fixtures elsewhere first.
    if (mCurrentPosition->mNonDB_NumberOfFixtures != 0) {
        Prompts::instance().MsgBox(QStringLiteral("You can not Remove a position with Fixtures on it."));
        return;
    }
    Prompts::Dialog ask;
    ask.icon = Prompts::Icon::Caution;
    ask.message
        = QStringLiteral("Are you sure you want to Delete the Position ? ") + fw::EndOfLine() + listPositions->Cell(row, 0);
    ask.explanation = QStringLiteral("You will not be unable to undo this action. ");
    ask.actionCaption = QStringLiteral("Remove");
    ask.cancelVisible = true;
    if (Prompts::instance().ShowDialog(ask) != Prompts::Button::Action)
        return;
    // Read before the row goes, since the tag disappears with it.
    const qlonglong removed = listPositions->CellTag(row, 0).toLongLong();
    // The note field and drawer belong to the position going away.
    mTrimsListOwner = nullptr;
    mCurrentPosition.reset();
    listPositions->RemoveRow(row);
    // Removing the row raises no change, yet no position is selected any more.
    Action_ListBoxSelectionChanged();
    if (removed >= 0 && removed < qlonglong(mDlogPositionArray.size())) {
        // The set holds bare pointers, so the entry is taken out while the position still exists.
        // A leftover address could later be given to another position, which would then pass for a
        // new one.
        mAddedInDialog.erase(mDlogPositionArray[size_t(removed)].get());
        mDlogPositionArray.erase(mDlogPositionArray.begin() + removed);
    }
    // The array closed up by one, so tags above the removed index drop by one. With tags 2, 0, 3,
    // 1 and the last row removed, 2 becomes 1, 0 stays and 3 becomes 2.
    for (int64_t r = 0; r < listPositions->ListCount(); ++r) {
        const qlonglong tag = listPositions->CellTag(r, 0).toLongLong();
        if (tag > removed)
            listPositions->CellTag(r, 0, QVariant::fromValue<qlonglong>(tag - 1));
    }
    mDataChanged = true;
}

// Builds one group in three parts: take out all the old positions, add the edited ones in the
// order of the rows, then rename the position on the fixtures. Nothing reaches the window's list
// until the group is run at the end, so an exception on the way leaves that list as it was.
void dlogManagePositions::Action_SavePositions()
{
    try {
        IDocumentWindow& doc = IDocumentWindow::Require(QStringLiteral("dlogManagePositions.Action_SavePositions"));
        auto group = std::make_shared<CmdGrpEditPositions>(QStringLiteral("Edit Positions"));
        // Counting down keeps the remaining indexes right: with three positions the commands
        // remove 2, 1 and 0. Counting up, removing 0 would shift the others and index 2 would no
        // longer exist when its turn came.
        if (auto* positions = doc.PositionsArray())
            for (int64_t i = int64_t(positions->size()) - 1; i >= 0; --i)
                group->AppendCommand(std::make_shared<CmdRemovePositionFromArray>(i));
        // With no rows left the group consists of the removals alone.
        if (listPositions->ListCount() > 0) {
            const bool metres = unitsAreMeters();
            for (int64_t r = 0; r < listPositions->ListCount(); ++r) {
                const qlonglong index = listPositions->CellTag(r, 0).toLongLong();
                // Skipping the row would lose its position, as the group already removes all the
                // old ones; the exception stops the whole save instead.
                if (index < 0 || index >= qlonglong(mDlogPositionArray.size()))
                    throw OutOfBoundsException(QStringLiteral("Out of bounds array index : ") + QString::number(index));
                const std::shared_ptr<CPosition>& p = mDlogPositionArray[size_t(index)];
                // The row number becomes the stored order, which is how a drag of the rows takes
                // effect.
                p->ListOrderNumber = r;
                // Has to be set before UpdateFixturePositions is called below, which detects a
                // rename by comparing this name with the original one.
                p->PositionName = listPositions->Cell(r, 0);
                // The trim stays the height the list showed, in the position's own
                // unit; an untouched trim of another unit is not converted back
                // and forth.
                const double shownTrim = fw::CDbl(listPositions->Cell(r, 3));
                // The check below matters because of rounding: a trim of 10 ft is shown as 3.05 m,
                // and converting that back would give slightly more than 10 ft at each save.
                if (p->IsMetric == metres)
                    p->NormalOutTrim = shownTrim;
                else if (ShownNumber(p->GetOutTrim(metres)) != listPositions->Cell(r, 3))
                    p->NormalOutTrim = IntoPositionUnit(shownTrim, *p, metres);
                group->AppendCommand(std::make_shared<CmdAddPositionToArray>(p));
            }
            group->AppendCommand(UpdateFixturePositions());
        }
        // Run before the dialog closes, the table written inside the step: a
        // step the show refuses or takes back leaves the window's list as it
        // was and the dialog open with the edited positions, for OK to store
        // them once the show takes them.
        if (!CommandHistory::ExecuteCommand(group))
            return;
        // Closing empties the array through Event_Close, so this must wait until the group has
        // been stored.
        accept();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("dlogManagePositions.Action_SavePositions"));
        throw;
    }
}

// Collects an edit of the Position field for each fixture on a renamed position. The fixtures are
// found by the name the position had at opening and addressed by UUID, before any of these edits
// is run, so two positions that exchange their names do not get mixed up.
std::shared_ptr<CmdGrpModifyFixturesTable> dlogManagePositions::UpdateFixturePositions()
{
    auto group = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Modify Fixture Positions"), false);
    auto db = ShowDBTools::GetShowDB();
    for (const std::shared_ptr<CPosition>& p : mDlogPositionArray) {
        // Left out are positions added in this dialog, positions whose name is unchanged, and all
        // of them when no show database is open.
        if (mAddedInDialog.count(p.get()) || p->PositionName == p->mNonDB_OriginalPositionName || !db)
            continue;
        // The name is bound as a parameter, so an apostrophe in it cannot break the statement.
        const QString sql = QStringLiteral("SELECT * FROM Fixtures WHERE Position = ?");
        auto stmt = db->Prepare(sql);
        auto rs = stmt ? stmt->SQLSelect({p->mNonDB_OriginalPositionName}) : nullptr;
        // A failed query is logged and the loop goes on with the next position.
        if (!rs) {
            ShowDBQuery::LogSelectError(*db, sql);
            continue;
        }
        for (; !rs->AfterLastRow(); rs->MoveNext())
            group->AppendCommand(std::make_shared<CmdEditStringField>(rs->FieldText(QStringLiteral("UUID")), p->PositionName,
                                                                      QStringLiteral("Position"), QStringLiteral("Position"), 1));
        rs->Close();
    }
    return group;
}

// ---- The trims drawer ----

void dlogManagePositions::WinSetAdditionalTrims(const QString& trims)
{
    listTrims->DeleteAllRows();
    // The refill raises no change: the trim "-" must follow the empty selection.
    WinAction_ListBoxSelectionChanged();
    // Set before the test for empty text, so that trims added to a position that had none are
    // saved as well.
    mTrimsListOwner = mCurrentPosition.get();
    if (trims.isEmpty())
        return;
    const bool metres = unitsAreMeters();
    // The text ends with a line end, so the split yields an empty last piece; it has neither name
    // nor height and is skipped below. For an entry without a semicolon, value(1) gives an empty
    // height instead of failing.
    for (const QString& piece : trims.split(kTrimLineEnd)) {
        const QStringList fields = piece.split(QLatin1Char(';'));
        const QString name = fields.value(0);
        const QString height = fields.value(1);
        if (name.isEmpty() && height.isEmpty())
            continue;
        // The cell shows the show's unit; the tag keeps the stored text, so an
        // unedited row is written back exactly as it was read.
        QString shown = ShownFromStored(height);
        // A height already in the show's unit keeps its digits as stored; one in the other unit is
        // converted and rounded to two decimals for display.
        if (mCurrentPosition && mCurrentPosition->IsMetric != metres && !height.isEmpty())
            shown = ShownNumber(FromPositionUnit(fw::Val(height), *mCurrentPosition, metres));
        listTrims->AddRow({name, shown});
        listTrims->CellTag(listTrims->LastIndex(), 1, height);
    }
}

// Heights come from the tags, which hold the position's own unit, and not from the cells, which
// may show a converted and rounded value. The rows are taken in list order, so a dragged trim is
// stored at its new place.
QString dlogManagePositions::WinGetAdditionalTrims() const
{
    QString text;
    for (int64_t r = 0; r < listTrims->ListCount(); ++r)
        text += listTrims->Cell(r, 0) + QLatin1Char(';') + listTrims->CellTag(r, 1).toString() + kTrimLineEnd;
    return text;
}

// Writes the rows back only if they were filled for the current position. Without the owner test,
// a drawer that was not opened for it would replace its trims with an empty text or with those of
// another position.
void dlogManagePositions::SaveDrawerAdditionalTrims()
{
    if (mCurrentPosition && mTrimsListOwner == mCurrentPosition.get())
        mCurrentPosition->AdditionalTrims = WinGetAdditionalTrims();
}

// Starts the slide from the fully closed width alone, so a call while the drawer is moving or open
// has no effect.
void dlogManagePositions::WinExpand()
{
    if (mWindowWidth != kClosedWidth)
        return;
    mWindowExpand = true;
    timrResize->start();
}

// The counterpart of WinExpand: it acts only from the fully open width.
void dlogManagePositions::WinCollapse()
{
    if (mWindowWidth != kOpenWidth)
        return;
    mWindowExpand = false;
    timrResize->start();
}

void dlogManagePositions::Action_ShowHideTrims()
{
    if (WinIsExpanded()) {
        WinCollapse();
        return;
    }
    if (mCurrentPosition)
        WinSetAdditionalTrims(mCurrentPosition->AdditionalTrims);
    WinExpand();
}

// The trims are saved even when the drawer is shut, since the save depends on the owner of the
// rows and not on the width.
void dlogManagePositions::CloseTrimsDrawer()
{
    SaveDrawerAdditionalTrims();
    WinCollapse();
}

// Moves the width one step towards its target and stops there. The last step lands exactly on the
// end width, because WinExpand and WinCollapse test for equality: with 50 pixels to go and a step
// of 30, the first tick leaves 20 and the second sets the end width.
void dlogManagePositions::timrResize_Action()
{
    const int step = int(mWindowStepSize);
    if (mWindowExpand) {
        if (mWindowWidth + step < kOpenWidth) {
            setWindowWidth(mWindowWidth + step);
            listTrims->ColumnCount(2);
        } else {
            setWindowWidth(kOpenWidth);
            timrResize->stop();
        }
        return;
    }
    if (mWindowWidth - step > kClosedWidth) {
        setWindowWidth(mWindowWidth - step);
    } else {
        setWindowWidth(kClosedWidth);
        timrResize->stop();
    }
}

// Puts the new trim below the selected one, or at the end when none is selected. The position's
// own text is not touched yet; it is rebuilt from the rows by SaveDrawerAdditionalTrims.
void dlogManagePositions::WinAction_AddAdditionalTrim()
{
    const int64_t selected = listTrims->ListIndex();
    int64_t row = listTrims->ListCount();
    if (selected >= 0) {
        row = selected + 1;
        listTrims->InsertRow(row, kLANG_NEW_TRIM());
    } else {
        listTrims->AddRow({kLANG_NEW_TRIM()});
    }
    listTrims->Cell(row, 1, ShownFromStored(QStringLiteral("0.00")));
    // The tag is what gets stored, so a new row needs one at once; with the cell alone its height
    // would be saved as empty text.
    listTrims->CellTag(row, 1, QStringLiteral("0.00"));
    mDataChanged = true;
}

void dlogManagePositions::WinAction_RemoveAdditionalTrim()
{
    const int64_t row = listTrims->ListIndex();
    if (row < 0)
        return;
    Prompts::Dialog ask;
    ask.icon = Prompts::Icon::Caution;
    ask.message = QStringLiteral("Are you sure you want to Delete the Trim ? ") + fw::EndOfLine() + listTrims->Cell(row, 0);
    ask.explanation = QStringLiteral("You will not be unable to undo this action. ");
    ask.actionCaption = QStringLiteral("Remove");
    ask.cancelVisible = true;
    if (Prompts::instance().ShowDialog(ask) != Prompts::Button::Action)
        return;
    listTrims->RemoveRow(row);
    // Called by hand so that the remove button matches the selection that is left once the row is
    // gone.
    WinAction_ListBoxSelectionChanged();
    mDataChanged = true;
}

void dlogManagePositions::WinAction_ListBoxSelectionChanged() { bevlRemoveTrim->setEnabled(listTrims->ListIndex() >= 0); }

// Both the name and the height can be edited; a double click outside the rows or the two columns
// is ignored.
void dlogManagePositions::WinAction_DoubleClicked_Cell()
{
    const int64_t row = listTrims->RowFromXY(listTrims->MouseX(), listTrims->MouseY());
    const int64_t column = listTrims->ColumnFromXY(listTrims->MouseX(), listTrims->MouseY());
    if (row < 0 || column < 0 || column > 1)
        return;
    listTrims->EditCell(row, column);
    mDataChanged = true;
}

void dlogManagePositions::listTrims_CellLostFocus(int64_t row, int64_t column)
{
    if (row < 0 || row >= listTrims->ListCount())
        return;
    if (column == 0) {
        // Cleaned as soon as the edit ends, so WinGetAdditionalTrims can join the names without
        // checking them.
        listTrims->Cell(row, 0, WithoutSeparators(listTrims->Cell(row, 0)));
        return;
    }
    if (column != 1)
        return;
    // The typed height is in the show's unit. The cell keeps it there in two-decimal form, while
    // the tag gets it in the position's unit with a period. For a position in feet and a show in
    // metres, 2 is shown as 2.00 and stored as 2 times kFeetPerMetre; without a current position
    // it is stored as typed.
    const double typed = fw::CDbl(listTrims->Cell(row, 1));
    listTrims->Cell(row, 1, ShownNumber(typed));
    const double stored = mCurrentPosition ? IntoPositionUnit(typed, *mCurrentPosition, unitsAreMeters()) : typed;
    listTrims->CellTag(row, 1, StoredNumber(stored));
}
