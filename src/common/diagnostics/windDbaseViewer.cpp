/*
 * Shows database tables through a chain of choices: the database menu sets mDb and fills the table
 * menu, the table menu counts the rows and hands the list a DbaseViewerSource, and the list then
 * calls back for a row's cells. Menu and button signals go through UserActionDispatch, which picks
 * the action by its text. The steps share mDb and the current table menu entry, so a database must
 * be chosen before a table can be read or probed. Signals are blocked while the menus are filled,
 * since filling would otherwise count as a choice.
 */
#include "common/diagnostics/windDbaseViewer.h"

#include "platform/desktop/WindowFrame.h"
#include "common/diagnostics/DbaseViewerSource.h"
#include "common/diagnostics/IDiagnosticsHost.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

windDbaseViewer::windDbaseViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), mDatabaseLabel(new QLabel(QStringLiteral("Database :"), this)),
      mDatabaseMenu(new QComboBox(this)), mTableLabel(new QLabel(QStringLiteral("Table :"), this)),
      mTableMenu(new QComboBox(this)), mRefresh(new QPushButton(QStringLiteral("Refresh"), this)),
      mStatus(new QLabel(QStringLiteral("No records."), this)), mList(new ListSheet(this))
{
    setObjectName(QStringLiteral("windDbaseViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Database Viewer"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    mDatabaseLabel->setObjectName(QStringLiteral("lablDatabase"));
    mDatabaseMenu->setObjectName(QStringLiteral("popmDatabase"));
    mTableLabel->setObjectName(QStringLiteral("lablTable"));
    mTableMenu->setObjectName(QStringLiteral("popmTable"));
    mRefresh->setObjectName(QStringLiteral("pushRefresh"));
    mRefresh->setAutoDefault(false);
    mStatus->setObjectName(QStringLiteral("lablStatus"));
    mList->setObjectName(QStringLiteral("listDatabase"));
    mList->Cols(3);
    mList->HasHeading(true);
    mList->SelectionType(0);
    mList->SystemBackgroundColors = true;
    mList->HasBackColor = false;
    mList->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    mList->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
    mList->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
    mList->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    mList->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    mList->RowHeight(16);
    mList->RequestRowData
        = [this](ListSheet* list, ListRow& row, IListRowSource& source) { listDatabase_RequestRowData(list, row, source); };
    mList->Open = [this](ListSheet*) { listDatabase_Open(); };
    mMenuHandlers.Add(QStringLiteral("EditSelectAll"), [this] { return mList->EditSelectAll_Action(); });
    mMenuHandlers.Add(QStringLiteral("EditDeselectAll"), [this] { return mList->EditDeselectAll_Action(); });
    connect(mDatabaseMenu, &QComboBox::currentIndexChanged, this, [this] {
        EventGuard::Run(QStringLiteral("windDbaseViewer.popmDatabase_Change"), [this] { popmDatabase_Change(); });
    });
    connect(mTableMenu, &QComboBox::currentIndexChanged, this,
            [this] { EventGuard::Run(QStringLiteral("windDbaseViewer.popmTable_Change"), [this] { popmTable_Change(); }); });
    connect(mRefresh, &QPushButton::clicked, this,
            [this] { EventGuard::Run(QStringLiteral("windDbaseViewer.pushRefresh_Action"), [this] { pushRefresh_Action(); }); });
    WindowFrame::Resizable(this, QSize(641, 400));
    layoutControls();
    Event_Open();
    show();
}

windDbaseViewer::~windDbaseViewer() = default;

// Adding the first item to an empty combo box makes it current and emits the index change, so the
// blockers keep the setup from dispatching actions. The index then goes to -1: with "showDB" left
// current, picking it would be no change and would open nothing.
void windDbaseViewer::Event_Open()
{
    {
        const QSignalBlocker quiet(mDatabaseMenu);
        mDatabaseMenu->clear();
        mDatabaseMenu->addItem(QStringLiteral("showDB"));
        mDatabaseMenu->addItem(QStringLiteral("mTrackedCueData"));
        mDatabaseMenu->setCurrentIndex(-1);
    }
    const QSignalBlocker quiet(mTableMenu);
    mTableMenu->clear();
}

void windDbaseViewer::popmDatabase_Change() { UserActionDispatch(QStringLiteral("Database Menu Changed"), QString()); }

void windDbaseViewer::popmTable_Change() { UserActionDispatch(QStringLiteral("Table Menu Changed"), QString()); }

void windDbaseViewer::pushRefresh_Action() { UserActionDispatch(QStringLiteral("Refresh Button Pushed"), QString()); }

void windDbaseViewer::listDatabase_Open() {}

// Runs the action whose text matches exactly, case included; other texts do nothing. The strings
// here and in the three handlers above must stay the same.
void windDbaseViewer::UserActionDispatch(const QString& action, const QString& parameter)
{
    (void)parameter;
    if (action == QLatin1String("Database Menu Changed"))
        Action_DatabaseMenuChanged();
    else if (action == QLatin1String("Table Menu Changed"))
        Action_TableMenuChanged();
    else if (action == QLatin1String("Refresh Button Pushed"))
        DB_Test();
}

QString windDbaseViewer::selectedTable() const { return mTableMenu->currentIndex() < 0 ? QString() : mTableMenu->currentText(); }

void windDbaseViewer::Action_DatabaseMenuChanged()
{
    // If a table was selected, clearing emits an index change, so Action_TableMenuChanged runs
    // inside this call, finds no table and empties the list, still before mDb is replaced.
    mTableMenu->clear();
    const QString choice = mDatabaseMenu->currentIndex() < 0 ? QString() : mDatabaseMenu->currentText();
    IDiagnosticsHost* host = IDiagnosticsHost::Current();
    // With no show open there is no connection to take.
    if (choice == QLatin1String("showDB") || choice == QLatin1String("mTrackedCueData"))
        mDb = host && host->HasDocument() ? host->Database(choice) : nullptr;
    if (!mDb)
        return;
    const IDiagnosticsDatabase::Result tables
        = mDb->Select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (!tables.ok || tables.rows.empty())
        return;
    // The first item added would become current and open its table unasked. Ending at -1 also
    // makes a later pick of that first table register as a change.
    const QSignalBlocker quiet(mTableMenu);
    for (const QStringList& row : tables.rows)
        mTableMenu->addItem(row.value(0));
    mTableMenu->setCurrentIndex(-1);
}

// Empties the list first, so an early exit leaves no rows of the previous table behind. Each exit
// after the count query writes its reason to the status line; without a database or table the old
// status text stays.
void windDbaseViewer::Action_TableMenuChanged()
{
    const QString table = selectedTable();
    mList->DeleteAllRows();
    if (!mDb || table.isEmpty())
        return;
    // A table name cannot be bound as an SQL parameter, so it goes into the statement text quoted;
    // the count, the first page and the row source share this one form.
    const QString quoted = DbaseViewerSource::QuoteIdentifier(table);
    // The count for the status line, then only the first page: the list
    // reads the others as it draws them.
    const IDiagnosticsDatabase::Result count = mDb->Select(QStringLiteral("SELECT count(*) FROM ") + quoted);
    const auto fail = [this](const IDiagnosticsDatabase::Result& r) {
        mStatus->setText(QStringLiteral("Database Error: ") + QString::number(r.errorCode) + QLatin1Char(' ') + r.errorMessage);
    };
    if (!count.ok) {
        fail(count);
        return;
    }
    if (count.rows.empty()) {
        mStatus->setText(QStringLiteral("RecordSet was NIL."));
        return;
    }
    const int64_t records = count.rows.front().value(0).toLongLong();
    if (records <= 0) {
        mStatus->setText(QStringLiteral("No records in table."));
        return;
    }
    IDiagnosticsDatabase::Result first = mDb->Select(DbaseViewerSource::PageSQL(quoted, 0));
    if (!first.ok) {
        fail(first);
        return;
    }
    const QStringList columns = first.columns;
    auto source = std::make_shared<DbaseViewerSource>(mDb, quoted, records, columns, std::move(first.rows));
    // A table of 300 columns shows its first 254. The source still gets all 300 names, which is
    // why listDatabase_RequestRowData applies the same limit.
    const int64_t fields = std::min<int64_t>(columns.size(), kMaxFields);
    mList->Cols(fields);
    // One entry per column, so each column's width can be set.
    mList->ColumnWidths(QStringList(int(fields), QStringLiteral("*")).join(QLatin1Char(',')));
    for (int64_t c = 0; c < fields; ++c) {
        mList->Heading(c, columns.at(c));
        mList->ColumnWidth(c, 50);
    }
    // No return may come between lock and unlock, or the unlock would be skipped.
    mList->LockDrawing(true);
    mList->UseDataSource(true);
    mList->DataSource(source);
    mList->LockDrawing(false);
    mStatus->setText(QString::number(records) + QStringLiteral(" records in table."));
}

// Fills one row from the record the source stands on; it does not move the source, so the caller
// has to place it first.
void windDbaseViewer::listDatabase_RequestRowData(ListSheet* list, ListRow& row, IListRowSource& source)
{
    (void)list;
    if (source.RecordCount() < 1)
        return;
    const int64_t fields = std::min<int64_t>(source.FieldCount(), kMaxFields);
    for (int64_t i = 0; i < fields; ++i)
        row.CellText(i, source.Field(i).toString());
}

// Asks for 204773 rows, then 204873 and so on while each answer is full; the twentieth and last
// attempt asks for 206673. A table of 500 rows answers 500 at the first limit, so the loop ends at
// once.
void windDbaseViewer::DB_Test()
{
    const QString table = selectedTable();
    mList->DeleteAllRows();
    if (!mDb || table.isEmpty())
        return;
    const QString quoted = DbaseViewerSource::QuoteIdentifier(table);
    int64_t limit = kProbeStart;
    for (int attempt = 1;; ++attempt) {
        // Logged before the query, so the log names the limit being tried even if the query does
        // not return.
        DebugLog::write(QStringLiteral("SQL Trying ") + QString::number(limit) + QStringLiteral(" records."));
        const int64_t got
            = mDb->CountRows(QStringLiteral("SELECT * FROM ") + quoted + QStringLiteral(" LIMIT ") + QString::number(limit));
        // A table of any size answers every limit, so the probe ends at the
        // first short answer or after its last attempt.
        if (got < limit || attempt == kProbeAttempts)
            break;
        // Raised only after the exit test, so the status line names the last limit tried.
        limit += kProbeStep;
    }
    mStatus->setText(QStringLiteral("Fail at ") + QString::number(limit) + QStringLiteral(" records."));
}

void windDbaseViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

// At 641 by 400 the list is 601 wide and 313 high and ends at 360, and the status line runs from
// 370 to 390. The lower bound of 0 keeps sizes from going negative in a very small window.
void windDbaseViewer::layoutControls()
{
    const int w = width();
    const int h = height();
    mDatabaseLabel->setGeometry(20, 14, 70, 20);
    mDatabaseMenu->setGeometry(95, 13, 150, 22);
    mTableLabel->setGeometry(260, 14, 50, 20);
    mTableMenu->setGeometry(315, 13, 180, 22);
    mRefresh->setGeometry(510, 13, 80, 22);
    // The list follows every edge; the status line the left, right and bottom.
    mList->setGeometry(20, 47, std::max(0, w - 40), std::max(0, h - 87));
    mStatus->setGeometry(20, h - 30, std::max(0, w - 40), 20);
}
