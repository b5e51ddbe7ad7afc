/*
 * Fills a read-only list with the groups of the current document's show. The constructor only
 * builds and styles the sheet; rows appear once InitView runs, which picks three or six columns
 * from the console format and then calls PopulateList. PopulateList empties the list, gathers the
 * group UUIDs and loads one CGroup per UUID. Both methods fetch the current document and its
 * format for themselves, so after a change of show or format InitView has to run again to keep the
 * columns in step with the cells.
 */
#include "presets/consoleviews/cntGroupData.h"

#include "common/listsheet/ListDrawingLock.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "platform/widgets/ViewAnchors.h"
#include "presets/consoleviews/cntGroupDataText.h"
#include "records/console/CGroup.h"

#include <QStringList>

namespace {

// Tested in InitView for the extra columns and in PopulateList for the extra cells; the two tests
// must stay alike.
constexpr int64_t kFormatVx76 = 6;
// The list's starting geometry covers exactly this size, and the anchors are given the same size,
// so the three have to change together.
const QSize kDesignSize(948, 596);

} // namespace

cntGroupData::cntGroupData(QWidget* parent) : QWidget(parent), mListGroups(new ListSheet(this)), mAnchors(new ViewAnchors(this))
{
    setObjectName(QStringLiteral("cntGroupData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignSize);
    mListGroups->setObjectName(QStringLiteral("listGroups"));
    mListGroups->setGeometry(0, 0, 948, 596);
    mAnchors->Hold(mListGroups, ViewAnchors::kAll, kDesignSize);
    // A starting value only: InitView sets three or six once it knows the show's format.
    mListGroups->Cols(3);
    mListGroups->HasHeading(true);
    mListGroups->SelectionType(0);
    mListGroups->AllowCellSelection = false;
    mListGroups->HasHorizontalScrollbar(true);
    mListGroups->HasVerticalScrollbar(true);
    mListGroups->HasBorder(true);
    mListGroups->EvenBackColor = QColor(255, 255, 255);
    mListGroups->OddBackColor = QColor(222, 224, 244);
    mListGroups->BorderColor = QColor(191, 191, 191);
    mListGroups->SelectionColor = QColor(235, 181, 98);
    mListGroups->OutOfBoundsColor = QColor(204, 204, 204);
    mListGroups->SystemBackgroundColors = true;
    // Stays last, so that the logged column counts are those of the finished set-up.
    Event_Open();
}

void cntGroupData::Event_Open()
{
    modAppGlobals::WriteDebugLog(QStringLiteral("View Open Cols:") + QString::number(mListGroups->Cols()), true);
    modAppGlobals::WriteDebugLog(QStringLiteral("View Open ColumnCount:") + QString::number(mListGroups->ColumnCount()), true);
}

void cntGroupData::InitView()
{
    IConsoleDataViewDocument* doc = IConsoleDataViewDocument::Current();
    // The number of headings sets the number of columns, and the widths text needs one entry per
    // heading: three of each, or six with ",100,100,100" added. Without a document the three
    // common columns remain.
    QStringList headings{QStringLiteral("Number"), QStringLiteral("Name"), QStringLiteral("Channels/Fixtures")};
    QString widths = QStringLiteral("80,200,800");
    if (doc && doc->GetConsoleDataFormat() == kFormatVx76) {
        headings << QStringLiteral("Mode") << QStringLiteral("Rules") << QStringLiteral("Arrangement");
        widths += QStringLiteral(",100,100,100");
    }
    mListGroups->Cols(headings.size());
    mListGroups->ColumnWidths(widths);
    for (qsizetype c = 0; c < headings.size(); ++c)
        mListGroups->Heading(c, headings.at(c));
    // Comes after the columns are set, because the rows write cells up to index 5 on a six-column
    // list.
    PopulateList();
}

void cntGroupData::PopulateList()
{
    // Held until the method returns, by the early return as well, so it spans both the emptying
    // and the refilling.
    ListDrawingLock lock(mListGroups);
    // Done before the database is looked for, so that the rows of an earlier show do not stay when
    // none is open.
    mListGroups->DeleteAllRows();
    IConsoleDataViewDocument* doc = IConsoleDataViewDocument::Current();
    auto db = doc ? doc->ShowDB() : nullptr;
    if (!db)
        return;
    const QString sql = QStringLiteral("SELECT * FROM Groups ORDER BY GroupIDAsNumeric");
    // Only the UUIDs are taken during the select; the groups are loaded after it has ended, so no
    // group is read from inside the row callback.
    QStringList uuids;
    if (!db->SelectEach(sql, {}, [&](const SQLiteRow& row) {
            uuids << row.Text(QStringLiteral("UUID"));
            return true;
        }))
        ShowDBQuery::LogSelectError(*db, sql);
    const int64_t format = doc->GetConsoleDataFormat();
    for (const QString& uuid : uuids) {
        CGroup group(uuid, db, QStringLiteral("Groups"));
        // A group that cannot be loaded ends the list there, the rows before it kept; raising instead
        // would end the program at every open of that show.
        if (group.Error() || group.IsNew())
            break;
        group.Deserialise();
        auto row = std::make_shared<ListRow>(mListGroups);
        row->CellText(0, group.GroupID);
        row->CellText(1, group.GroupName);
        row->CellText(2, GroupCellText(format, group));
        if (format == kFormatVx76) {
            row->CellText(3, group.Mode);
            row->CellText(4, group.Rule);
            row->CellText(5, group.Arrangement);
        }
        // Appended only once its cells are written, so the list never holds a half-filled row.
        mListGroups->AppendRow(row);
    }
}
