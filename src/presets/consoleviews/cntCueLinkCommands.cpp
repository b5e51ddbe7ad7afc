/*
 * Shows the items that cue links refer to in one list and, for the selected item, the cues whose
 * links mention it in the other. InitView reads the distinct link texts, lets CueLinkScan split
 * them into type and item, and sorts the result. A selection change then queries CueList again and
 * refills the references list. The show's database is fetched anew for each query, and nothing is
 * queried while no show is open.
 */
#include "presets/consoleviews/cntCueLinkCommands.h"

#include "common/listsheet/ListBoxAltRows.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/ViewAnchors.h"
#include "presets/consoleviews/cntCueLinkCommandsScan.h"

#include <QLabel>

namespace {

// The geometry below is laid out for this size and the anchors are given it as their reference.
// The right list ends at 307 + 373 = 680 and both lists at 46 + 544 = 590, leaving 20 pixels at
// the right and bottom edges.
const QSize kDesignSize(700, 610);

// The number of headings sets the number of columns, so the widths text should have one entry for
// each: "80,*" goes with two headings, "150,80,*" with three.
void setUpList(ListBoxAltRows* list, const QStringList& headings, const QString& widths)
{
    list->HasHeading(true);
    list->ColumnCount(headings.size());
    for (qsizetype c = 0; c < headings.size(); ++c)
        list->Heading(c, headings.at(c));
    list->ColumnWidths(widths);
    list->SelectionType(0);
    list->HasHorizontalScrollbar(false);
    list->HasVerticalScrollbar(true);
    list->HasBorder(true);
    list->HeadingSorts(true);
    list->AlternatingRowColors = true;
    list->UseSystemColors = true;
    list->EvenRowBackColor = QColor(255, 255, 255);
    list->OddRowBackColor = QColor(235, 235, 245);
}

// Null when there is no current document, so callers test the result before they query.
std::shared_ptr<SQLiteDatabase> currentShow()
{
    IConsoleDataViewDocument* doc = IConsoleDataViewDocument::Current();
    return doc ? doc->ShowDB() : nullptr;
}

} // namespace

cntCueLinkCommands::cntCueLinkCommands(QWidget* parent)
    : QWidget(parent), mListLinkedItem(new ListBoxAltRows(this)), mListReferences(new ListBoxAltRows(this)),
      mStaticText1(new QLabel(QStringLiteral("Linked Item"), this)),
      mStaticText2(new QLabel(QStringLiteral("Where referenced"), this)), mAnchors(new ViewAnchors(this))
{
    setObjectName(QStringLiteral("cntCueLinkCommands"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignSize);
    mListLinkedItem->setObjectName(QStringLiteral("listLinkedItem"));
    mListLinkedItem->setGeometry(20, 46, 275, 544);
    mListReferences->setObjectName(QStringLiteral("listReferences"));
    mListReferences->setGeometry(307, 46, 373, 544);
    mStaticText1->setObjectName(QStringLiteral("StaticText1"));
    mStaticText1->setGeometry(65, 14, 100, 20);
    mStaticText1->setAlignment(Qt::AlignCenter);
    mStaticText2->setObjectName(QStringLiteral("StaticText2"));
    mStaticText2->setGeometry(392, 14, 119, 20);
    mStaticText2->setAlignment(Qt::AlignCenter);
    // Not held at the right, so this list keeps its width and grows only in height; the references
    // list, held on all sides, takes up the extra width.
    mAnchors->Hold(mListLinkedItem, ViewAnchors::kLeft | ViewAnchors::kTop | ViewAnchors::kBottom, kDesignSize);
    mAnchors->Hold(mListReferences, ViewAnchors::kAll, kDesignSize);
    setUpList(mListLinkedItem, {QStringLiteral("Type"), QStringLiteral("Item")}, QStringLiteral("80,*"));
    setUpList(mListReferences, {QStringLiteral("Sequence"), QStringLiteral("Cue"), QStringLiteral("Action")},
              QStringLiteral("150,80,*"));
    setTabOrder(mListLinkedItem, mListReferences);

    // Both handlers report through their return value whether they decided the order; `result` is
    // set only when they return true.
    mListLinkedItem->CompareRows = [this](ListBoxAltRows* list, int64_t a, int64_t b, int64_t column, int64_t& result) {
        return listLinkedItem_CompareRows(list, a, b, column, result);
    };
    mListReferences->CompareRows = [this](ListBoxAltRows* list, int64_t a, int64_t b, int64_t column, int64_t& result) {
        return listReferences_CompareRows(list, a, b, column, result);
    };
    connect(mListLinkedItem, &FwListBox::changed, this, [this] { listLinkedItem_Change(); });
}

// Fills the list before sorting it, since the rows are added in the order the scan gives them.
// Column 1 holds the item, the column that has its own comparison.
void cntCueLinkCommands::InitView()
{
    UpdateLinkedItemList();
    if (mListLinkedItem->SortedColumn() != 1)
        mListLinkedItem->SortedColumn(1);
    mListLinkedItem->Sort();
}

void cntCueLinkCommands::UpdateLinkedItemList()
{
    auto db = currentShow();
    if (!db)
        return;
    // DISTINCT means that a link text shared by many cues is scanned only once.
    const QString sql = QStringLiteral("SELECT DISTINCT Link FROM CueList");
    QStringList links;
    // The texts are gathered first and the list is cleared only in PopulateLinkedItemList, so a
    // failed select leaves the rows already shown in place.
    if (!db->SelectEach(sql, {}, [&](const SQLiteRow& row) {
            links << row.Text(0);
            return true;
        })) {
        ShowDBQuery::LogSelectError(*db, sql);
        return;
    }
    PopulateLinkedItemList(links);
}

void cntCueLinkCommands::PopulateLinkedItemList(const QStringList& linkTexts)
{
    mListLinkedItem->DeleteAllRows();
    // One scan object takes in all the link texts, and its items are read only after the last of
    // them.
    CueLinkScan scan;
    for (const QString& link : linkTexts)
        scan.Scan(link);
    for (const CueLinkScan::Item& item : scan.Items())
        mListLinkedItem->AddRow({item.type, item.item});
}

void cntCueLinkCommands::PopulateReferencesList(const std::vector<CueRow>& cues)
{
    mListReferences->DeleteAllRows();
    for (const CueRow& cue : cues)
        mListReferences->AddRow({cue.SequenceID, cue.CueNumber, cue.Link});
}

void cntCueLinkCommands::listLinkedItem_Change()
{
    for (int64_t r = 0; r < mListLinkedItem->ListCount(); ++r) {
        if (!mListLinkedItem->Selected(r))
            continue;
        auto db = currentShow();
        if (!db)
            return;
        // Joins type and item with one space, so a link has to contain them in that form to be
        // found. Cells "A" and "5" give the search "A 5" and the pattern "%A 5%".
        const QString search = mListLinkedItem->Cell(r, 0) + QStringLiteral(" ") + mListLinkedItem->Cell(r, 1);
        std::vector<CueRow> cues;
        // The binder counts parameters from 0, so index 0 fills ?1. The cues are collected in full
        // before the list is touched.
        const bool ok = db->SelectEach(
            QStringLiteral("SELECT SequenceID, CueNumber, Link FROM CueList WHERE Link LIKE ?1"),
            // A % or _ in the item stays a wildcard of the database's LIKE.
            [&](SQLiteBinder& b) { b.Text(0, QStringLiteral("%") + search + QStringLiteral("%")); },
            [&](const SQLiteRow& row) {
                cues.push_back({row.Text(0), row.Text(1), row.Text(2)});
                return true;
            });
        // The user is told of the failure and the references list keeps its present rows.
        if (!ok) {
            Prompts::instance().MsgBox(QStringLiteral("Cue List Database Error\n") + db->ErrorMessage());
            continue;
        }
        PopulateReferencesList(cues);
    }
}

bool cntCueLinkCommands::listLinkedItem_CompareRows(ListBoxAltRows* list, int64_t row1, int64_t row2, int64_t column,
                                                    int64_t& result)
{
    // Only the item column is compared here; for the type column `result` stays untouched.
    if (column != 1)
        return false;
    result = CueLinkScan::compareItems(list->Cell(row1, 1), list->Cell(row2, 1));
    return true;
}

bool cntCueLinkCommands::listReferences_CompareRows(ListBoxAltRows* list, int64_t row1, int64_t row2, int64_t column,
                                                    int64_t& result)
{
    // Column 1 is the cue number in this list, so it needs a different comparison from the item
    // column of the other list. Sequence and action are left undecided.
    if (column != 1)
        return false;
    result = CueLinkScan::compareCues(list->Cell(row1, 1), list->Cell(row2, 1));
    return true;
}
