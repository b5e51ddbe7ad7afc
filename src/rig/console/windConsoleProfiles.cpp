/*
 * Lists the console profiles and starts each change to them. The list holds only texts, so Edit,
 * Duplicate and Delete first fetch the selected row anew through selectedConsole and do nothing if
 * there is none. Duplicate and Delete write to the table here and then call UpdateProfileList,
 * while New and Edit leave the writing to windConsoleEdit, which calls it after a good save. Each
 * reload goes through PopulateListbox and ends in sortRows, so the heading sort outlives it.
 */
#include "rig/console/windConsoleProfiles.h"

#include "common/listsheet/ListBoxAltRows.h"
#include "db/ControlDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/prompts/Prompts.h"
#include "profiles/library/GetDuplicateProfileNameDlog.h"
#include "rig/console/windConsoleEdit.h"
#include "platform/desktop/WindowFrame.h"

#include <QPointer>

#include <algorithm>
#include <QPushButton>

namespace {

// Becomes null when Qt deletes the closed window, which is what makes the next ImplicitInstance
// call build a new one.
QPointer<windConsoleProfiles>& Instance()
{
    static QPointer<windConsoleProfiles> instance;
    return instance;
}

} // namespace

windConsoleProfiles* windConsoleProfiles::ImplicitInstance()
{
    if (!Instance()) {
        // Stored before show and Event_Open, so a call of ImplicitInstance made during either
        // finds this window and doesn't start a second.
        Instance() = new windConsoleProfiles();
        Instance()->show();
        Instance()->Event_Open();
    }
    return Instance();
}

windConsoleProfiles::windConsoleProfiles() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("windConsoleProfiles"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Console Profiles"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(400, 489), QSize(400, 64));
    WindowFrame::PlaceStaggered(this);

    // One row for each button; the last entry is the member function its click runs, so a new
    // button needs only a new row.
    const struct {
        const char *name, *text;
        int x;
        void (windConsoleProfiles::*action)();
    } buttons[] = {{"bevlNew", "New", 20, &windConsoleProfiles::bevlNew_Action},
                   {"bevlEdit", "Edit", 116, &windConsoleProfiles::bevlEdit_Action},
                   {"bevlDuplicate", "Duplicate", 208, &windConsoleProfiles::bevlDuplicate_Action},
                   {"bevlDelete", "Delete", 300, &windConsoleProfiles::bevlDelete_Action}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.x, 14, 80, 22);
        // A click on a button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        // The member pointer is copied into the lambda because the table is local to the
        // constructor and gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, action = b.action] { (this->*action)(); });
    }
    mListConsoles = new ListBoxAltRows(this);
    mListConsoles->setObjectName(QStringLiteral("listConsoles"));
    mListConsoles->AlternatingRowColors = true;
    mListConsoles->EvenRowBackColor = QColor(0xFF, 0xFF, 0xFF);
    mListConsoles->OddRowBackColor = QColor(0xEB, 0xEB, 0xF5);
    mListConsoles->HasHeading(true);
    mListConsoles->HasHorizontalScrollbar(false);
    mListConsoles->HasBorder(true);
    mListConsoles->ColumnsResizable(true);
    mListConsoles->ColumnCount(2);
    mListConsoles->Heading(0, QStringLiteral("Console"));
    mListConsoles->Heading(1, QStringLiteral("Manufacturer"));
    mListConsoles->setGeometry(20, 48, 360, 421);
    connect(mListConsoles, &FwListBox::headerPressed, this, [this](qint64 column) {
        // Must be worked out before mSortColumn changes, as it compares with the previous click.
        // From -1, a click on column 1 sorts ascending, a second descending, a third ascending
        // again; a click on column 0 then starts ascending.
        mSortDescending = column == mSortColumn && !mSortDescending;
        mSortColumn = column;
        sortRows();
    });
}

void windConsoleProfiles::sortRows()
{
    // Until a heading is clicked the rows keep the order the query gave.
    if (mSortColumn < 0)
        return;
    // The rows are read out, sorted as plain string lists and put back, so a column added to the
    // list must be added here too or its cells are lost.
    QList<QStringList> rows;
    for (int64_t r = 0; r < mListConsoles->ListCount(); ++r)
        rows << QStringList{mListConsoles->Cell(r, 0), mListConsoles->Cell(r, 1)};
    const int c = int(mSortColumn);
    // Ignores case. Descending turns the comparison round instead of reversing the result, so rows
    // with equal text keep their earlier order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
        const int order = a.value(c).compare(b.value(c), Qt::CaseInsensitive);
        return mSortDescending ? order > 0 : order < 0;
    });
    mListConsoles->DeleteAllRows();
    for (const QStringList& row : rows)
        mListConsoles->AddRow(row);
}

void windConsoleProfiles::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Leaves 20 pixels at the left, right and bottom and 48 above for the buttons: a 400 by 489
    // window gives 360 by 421, the size set in the constructor.
    mListConsoles->setGeometry(20, 48, width() - 40, height() - 68);
}

void windConsoleProfiles::Event_Open() { UpdateProfileList(); }

// Without a database or a result it returns before the list is cleared, so the rows shown stay.
void windConsoleProfiles::UpdateProfileList()
{
    auto db = ControlDBTools::ControlDB();
    auto rs = db ? db->SQLSelect(QStringLiteral("SELECT * FROM Consoles")) : nullptr;
    if (!rs)
        return;
    PopulateListbox(rs.get());
    // Closed only after PopulateListbox has walked through all the rows.
    rs->Close();
}

// Reads from the record set's current row onward and leaves it past the last one. A null record
// set just empties the list.
void windConsoleProfiles::PopulateListbox(RecordSet* rs)
{
    mListConsoles->DeleteAllRows();
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        mListConsoles->AddRow({rs->FieldText(QStringLiteral("Name")), rs->FieldText(QStringLiteral("Manufacturer"))});
    sortRows();
}

// The name in column 0 is the key back to the table. Reading the row again gives callers its
// current values and its ID, which the list doesn't hold. A statement that fails and a name no
// longer in the table both answer null, like no selection.
std::shared_ptr<RecordSet> windConsoleProfiles::selectedConsole() const
{
    const int64_t row = mListConsoles->ListIndex();
    auto db = ControlDBTools::ControlDB();
    if (row < 0 || !db)
        return nullptr;
    auto stmt = db->Prepare(QStringLiteral("SELECT * FROM Consoles WHERE Name = ?"));
    auto rs = stmt ? stmt->SQLSelect({mListConsoles->Cell(row, 0)}) : nullptr;
    if (!rs || rs->RecordCount() < 1)
        return nullptr;
    return rs;
}

void windConsoleProfiles::bevlNew_Action() { windConsoleEdit::ImplicitInstance()->AddConsole(); }

void windConsoleProfiles::bevlEdit_Action()
{
    // The row is fetched first, so no editor is made when there is nothing to edit.
    if (auto rs = selectedConsole())
        windConsoleEdit::ImplicitInstance()->EditConsole(rs);
}

void windConsoleProfiles::bevlDuplicate_Action()
{
    auto rs = selectedConsole();
    if (!rs)
        return;
    // The callback borrows this text by reference, so it may run only while RunDialog is still
    // running.
    const QString source = rs->FieldText(QStringLiteral("Name"));
    // The copy is stored while the dialog is still open: one the database
    // refuses is told and keeps the dialog open with the typed name, for OK to
    // store it once the database is free.
    GetDuplicateProfileNameDlog::ImplicitInstance()->RunDialog([&source](const QString& name) {
        // An empty name stores nothing but answers true like a finished copy, so the dialog isn't
        // held open for it.
        if (name.isEmpty())
            return true;
        auto db = ControlDBTools::ControlDB();
        // Used both as the target columns and as the columns selected, which keeps the two sides
        // matched. SystemName, SystemID and Image are copied though the editor doesn't handle
        // them; ID is left out, so the copy doesn't take the source's. A new column of Consoles
        // has to be added here to be duplicated.
        const QString copied = QStringLiteral(
            "Manufacturer, ChannelCount, MAX_DMX_Universes, DMX_Out, DMX_In, Network_Out, DMX_Network_Node, "
            "UniverseIDAreAtoZ, Protocol_ArtNet, Protocol_ACN, Protocol_MANet, Protocol_ETCNet, Protocol_ShowNet, "
            "Protocol_Virtuoso, Protocol_Hog3, Protocol_Custom, SystemName, SystemID, Image");
        auto stmt = db->Prepare(QStringLiteral("INSERT INTO Consoles (Name, ") + copied + QStringLiteral(") SELECT ?, ") + copied
                                + QStringLiteral(" FROM Consoles WHERE Name = ?"));
        // The first value fills the SELECT's placeholder and becomes the new name; the second
        // picks the row to copy.
        if (stmt && stmt->SQLExecute({name, source}))
            return true;
        Prompts::instance().MsgBox(db->ErrorMessage());
        return false;
    });
    UpdateProfileList();
}

void windConsoleProfiles::bevlDelete_Action()
{
    // Fetched before the question, so the name shown and the ID deleted come from the same row.
    auto rs = selectedConsole();
    if (!rs)
        return;
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("Are you sure you want to Delete the console") + QChar('\n')
                + rs->FieldText(QStringLiteral("Name")) + QStringLiteral(" ?");
    d.explanation = QStringLiteral("You will not be unable to undo this action. ");
    d.actionCaption = QStringLiteral("Delete");
    d.cancelVisible = true;
    d.alternateVisible = false;
    d.parent = this;
    // Any answer but the Delete button leaves the table alone.
    if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
        return;
    auto db = ControlDBTools::ControlDB();
    auto stmt = db->Prepare(QStringLiteral("DELETE FROM Consoles WHERE ID = ?"));
    // Each step runs only if the one before it worked, so a failed DELETE is not committed.
    const bool ok = stmt && stmt->SQLExecute({QVariant::fromValue<qint64>(rs->Field(QStringLiteral("ID"))->IntegerValue())})
                    && db->Commit();
    if (!ok)
        Prompts::instance().MsgBox(db->ErrorMessage());
    UpdateProfileList();
}
