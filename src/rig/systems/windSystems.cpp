/*
 * Shows the show's DMX systems in a list and lets the user add or delete one. DisplaySystems fills
 * the list through PopulateListBox before the window appears, and a delete that was carried out or
 * failed fills it again. SystemUsage supplies the headings, the row layout and the counts, so the
 * columns read back by the delete depend on it. A delete checks the listed fixture count first and
 * then counts again in the database, within a transaction. Afterwards the current document
 * rebuilds its system and universe arrays.
 */
#include "rig/systems/windSystems.h"

#include "commands/IDocumentWindow.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "rig/systems/SystemUsage.h"
#include "platform/desktop/WindowFrame.h"

#include <QPushButton>

namespace {

// The limit is tested before the naming dialog opens: with nine systems a tenth can be added, with
// ten the user gets a message instead.
constexpr int kMaxSystems = 10;

} // namespace

windSystems::windSystems(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("windSystems"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Systems"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(600, 263));
    WindowFrame::PlaceStaggered(this);

    mList = new FwListBox(this);
    mList->setObjectName(QStringLiteral("listSystems"));
    mList->ColumnCount(6);
    mList->HasHeading(true);
    mList->HasHorizontalScrollbar(false);
    mList->HasBorder(true);
    mList->ColumnsResizable(true);
    mList->setFocusPolicy(Qt::StrongFocus);

    const struct {
        QPushButton** button;
        const char *name, *text;
        int x;
    } buttons[] = {{&mAdd, "bevlAdd", "Add", 520}, {&mEdit, "bevlEdit", "Edit", 448}, {&mDelete, "bevlDelete", "Delete", 376}};
    for (const auto& b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.text), this);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setFocusPolicy(Qt::NoFocus);
        (*b.button)->setEnabled(false);
    }
    connect(mAdd, &QPushButton::clicked, this, [this] { bevlAdd_Action(); });
    connect(mDelete, &QPushButton::clicked, this, [this] { bevlDelete_Action(); });
    // Called by hand so that the list and the buttons have their places before the window gets its
    // first real resize event. The null event tells the method to skip the base class.
    resizeEvent(nullptr);
    Event_Open();
}

// Keeps margins of 20 at the sides and below the buttons. At 600 x 263 the list is 560 x 195 and
// the buttons stand at y 221, with Add at 520, Edit at 448 and Delete at 376. The member widgets
// must exist before the first call.
void windSystems::resizeEvent(QResizeEvent* event)
{
    if (event)
        QWidget::resizeEvent(event);
    mList->setGeometry(20, 14, width() - 40, height() - 68);
    const int top = height() - 42;
    mAdd->setGeometry(width() - 80, top, 60, 22);
    mEdit->setGeometry(width() - 152, top, 60, 22);
    mDelete->setGeometry(width() - 224, top, 60, 22);
}

// Edit has no action yet and stays off for the window's life.
void windSystems::Event_Open()
{
    mAdd->setEnabled(true);
    mDelete->setEnabled(true);
}

void windSystems::DisplaySystems()
{
    PopulateListBox();
    show();
    raise();
    activateWindow();
}

// The rows are deleted before the query, so a failed query leaves an empty list with its headings.
// Universes and fixtures are counted separately for every system while the records are walked.
void windSystems::PopulateListBox()
{
    const QStringList headings = SystemUsage::ListHeadings();
    for (int c = 0; c < headings.size(); ++c)
        mList->Heading(c, headings[c]);
    mList->DeleteAllRows();
    auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Systems ORDER BY System_Number"));
    if (!rs)
        return;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const int64_t number = rs->Field(QStringLiteral("System_Number"))->IntegerValue();
        mList->AddRow(SystemUsage::ListRow(number, rs->FieldText(QStringLiteral("System_Name")),
                                           SystemUsage::UniverseCount(number), SystemUsage::FixtureCount(number)));
    }
    rs->Close();
}

// Only checks the limit and opens the naming dialog by its name, with this window as the argument.
// Nothing is added to the list here. The record set is closed before a message or the dialog comes
// up.
void windSystems::bevlAdd_Action()
{
    auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Systems"));
    if (!rs)
        return;
    const int64_t count = rs->RecordCount();
    rs->Close();
    if (count >= kMaxSystems) {
        Prompts::instance().MsgBox(QStringLiteral("No More Systems available"));
        return;
    }
    if (IDocumentWindow* doc = IDocumentWindow::Current())
        doc->OpenDialog(QStringLiteral("dlogNameSystem"), {QVariant::fromValue<QObject*>(this)});
}

void windSystems::bevlDelete_Action()
{
    const int64_t row = mList->ListIndex();
    if (mList->ListCount() == 0 || row < 0)
        return;
    auto refuse = [] {
        Prompts::instance().MsgBox(QStringLiteral("Unable to Delete selected System.") + fw::EndOfLine()
                                   + QStringLiteral("The System must not have any fixtures assigned to it."));
    };
    // A quick refusal from the listed figures, without touching the database. It relies on column
    // 5 holding the fixture count and column 0, read below, the system's number, both as plain
    // text.
    if (mList->Cell(row, 5) != QLatin1String("0")) {
        refuse();
        return;
    }
    const QString number = mList->Cell(row, 0);
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        return;
    // The list is a snapshot: the fixtures are counted again inside the
    // delete's transaction, so a fixture patched since keeps its system.
    bool refused = false;
    {
        SQLiteTransaction transaction(db);
        // The number is bound as the text the list shows, so the column's
        // affinity compares it as the quoted text did.
        auto rs = ShowDBQuery::Select(QStringLiteral("SELECT * FROM Systems WHERE System_Number = ?"), {number}, true);
        if (SystemUsage::FixtureCount(number.toLongLong()) > 0) {
            refused = true;
        } else if (rs && rs->RecordCount() >= 1) {
            // If the transaction did not begin, nothing is deleted and the failure branch below
            // reports it.
            bool deleted = transaction.Began();
            if (deleted) {
                rs->DeleteRecord();
                // The commit is tried only when the update succeeded; either one failing leads to
                // the rollback.
                deleted = rs->Update() && transaction.Commit();
            }
            if (!deleted) {
                // The error text is fetched before the rollback, which is a database call of its
                // own and could replace it. The message box comes last, so the transaction is not
                // held open while the user reads.
                const QString error = db->ErrorMessage();
                transaction.Rollback();
                Prompts::instance().MsgBox(QStringLiteral("Unable to delete System.") + fw::EndOfLine() + error);
            }
        }
        if (rs)
            rs->Close();
    }
    if (refused) {
        refuse();
        return;
    }
    // Also reached when the delete failed or the system was no longer there, so the list again
    // shows what the database holds.
    PopulateListBox();
    if (IDocumentWindow* doc = IDocumentWindow::Current()) {
        // The occupancy is rebuilt with the systems, so overlap marks stay.
        doc->BuildDMXSystemArray();
        doc->LoadPatchedUniverseArray();
    }
}
