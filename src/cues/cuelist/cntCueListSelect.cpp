/*
 * Moves the selection in the cue list's grid and reports on the selected or current cue. A request
 * given as text is parsed into a list and a cue, may switch the list shown, and is then matched
 * against the row tags to find the row to select. Those tags carry cue and part, so they also
 * serve as the key when the selected row is looked up in the show database. A list switch has to
 * come before the tags are read, because row numbers only hold for the list shown.
 */
#include "cues/CCueList_Cue.h"
#include "cues/cuelist/CueListCueText.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"

#include "common/listsheet/ListRow.h"
#include "common/text/modVx76Commands.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

namespace {

// Values of consoleDataFormat for which GetSelectedCue matches a cue by its part as well as its
// number.
constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;

// Runs `body`; a failure leaves with `who` as its message.
template <typename Body>
auto Named(const char* who, Body&& body)
{
    try {
        return body();
    } catch (OrvException& e) {
        // The bare rethrow keeps the exception's own type. Where such calls are nested, the
        // outermost name is set last and is the one the caller sees; other exception types pass
        // through unchanged.
        e.setMessage(QString::fromLatin1(who));
        throw;
    }
}

// Turns a missing grid into an exception that carries no name itself, so callers inside Named add
// theirs.
ListSheet& Grid(ListSheet* grid)
{
    if (!grid)
        throw NilObjectException();
    return *grid;
}

} // namespace

ICueListHost& cntCueList::host(const char* who) const
{
    if (!mHost)
        throw NilObjectException(QString::fromLatin1(who));
    return *mHost;
}

// Takes the tags in row order, so an index in the result is also a row number and can go straight
// to SelectRow.
QStringList cntCueList::rowTags() const
{
    ListSheet& grid = Grid(listCueList());
    QStringList tags;
    const int64_t rows = grid.Rows();
    tags.reserve(int(rows));
    for (int64_t row = 0; row < rows; ++row)
        tags.append(grid.RowTag(row).toString());
    return tags;
}

// A host without a cue view grid is accepted and nothing happens, while a missing host throws.
void cntCueList::selectInCueView(int64_t row)
{
    // Chosen by row number: the cue view shows the same list in the same order.
    if (ListSheet* cueView = host("cntCueList.selectInCueView").CueViewGrid())
        cueView->SelectRow(row);
}

// Works in a fixed order: switch the list, find the row, start the timer, select. With list 1
// shown, a request for list 2 and cue 5 loads list 2 before looking for 5. A request without a cue
// ends after the switch, and a cue that is not found leaves selection and timer alone.
void cntCueList::Action_SelectCue(const QString& cueText, bool timer)
{
    Named("cntCueList.Action_SelectCue", [&] {
        const CueListCueText::Request request = CueListCueText::ParseCue(cueText);
        // The list shown decides, not the list of the cue last displayed, so a
        // go for list 2 is never sought in list 1.
        if (modVx76Commands::HasSequenceInCueText(cueText) && request.list.compare(mSelectedCueList, Qt::CaseInsensitive) != 0)
            UpdateCueList(request.list);
        if (request.cue.isEmpty())
            return;
        ListSheet& grid = Grid(listCueList());
        const auto selection = grid.GetListSelection();
        const int64_t row = CueListCueText::FindCueRow(rowTags(), selection->FirstSelectedRow(), request.cue);
        if (row < 0)
            return;
        // Comes after the row check, so a cue that is absent from the list starts no timer.
        if (timer)
            TriggerCueTimer(CueListCueText::Normalise(request.cue));
        grid.SelectRow(row);
        selectInCueView(row);
    });
}

void cntCueList::Action_SelectCueListCue(const QString& cueText, bool timer, bool switchList)
{
    Named("cntCueList.Action_SelectCueCueList", [&] {
        const CueListCueText::Request request = CueListCueText::ParseCueListCue(cueText);
        if (modVx76Commands::HasSequenceInCueText(cueText) && request.list.compare(mSelectedCueList, Qt::CaseInsensitive) != 0)
            UpdateCueList(request.list);
        // Compares with the list shown by now, ignoring letter case; an empty list name means that
        // list. If list 1 is still shown, a request for list 2 without switchList ends here, with
        // no row selected and no timer started.
        if (!request.list.isEmpty() && request.list.compare(mSelectedCueList, Qt::CaseInsensitive) != 0) {
            if (!switchList)
                return;
            UpdateCueList(request.list);
        }
        if (request.cue.isEmpty())
            return;
        ListSheet& grid = Grid(listCueList());
        const auto selection = grid.GetListSelection();
        const int64_t row = CueListCueText::FindCueRow(rowTags(), selection->FirstSelectedRow(), request.cue);
        if (row < 0)
            return;
        if (timer)
            TriggerCueTimer(CueListCueText::Normalise(request.cue));
        grid.SelectRow(row);
        selectInCueView(row);
    });
}

// Reads the cue held in currentCueList and currentCueNumber, not the grid's selection. An empty
// result can mean no channel is on, but also no current cue, no tracked data or a failed query; a
// missing host throws.
QString cntCueList::GetChannelsOnInCue() const
{
    return Named("cntCueList.GetChannelsOnInCue", [&] {
        if (currentCueList.isEmpty() || currentCueNumber.isEmpty())
            return QString();
        const std::shared_ptr<SQLiteDatabase> tracked = host("cntCueList.GetChannelsOnInCue").TrackedCueData();
        if (!tracked)
            return QString();
        // DISTINCT lists a channel and fixture pair once even when several rows of the cue hold
        // it.
        const SQLitePreparedStatementPtr statement
            = tracked->Prepare(QStringLiteral("SELECT DISTINCT Channel, Fixture FROM ChannelData WHERE SequenceID = ? "
                                              "AND CueNumber = ? AND DimmerLevelTracked > 0.0"));
        if (!statement)
            return QString();
        const std::shared_ptr<RecordSet> rs = statement->SQLSelect({QVariant(currentCueList), QVariant(currentCueNumber)});
        if (!rs)
            return QString();
        QStringList entries;
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            // Going through a number makes empty or non-numeric text "0" and drops leading zeros,
            // so the comparison below is between plain numbers.
            const QString channel = QString::number(rs->FieldText(QStringLiteral("Channel")).toLongLong());
            const QString fixture = QString::number(rs->FieldText(QStringLiteral("Fixture")).toLongLong());
            // Channel 12 with fixture 12 or 0 gives "12"; with fixture 301 it gives "12/301".
            entries.append(fixture == channel || fixture == QLatin1String("0") ? channel : channel + QLatin1Char('/') + fixture);
        }
        rs->Close();
        return entries.join(QLatin1Char(','));
    });
}

// Like the other relative moves below, this sets the row in this grid only and does not call
// selectInCueView.
void cntCueList::Action_SelectFirstCue()
{
    Named("cntCueList.Action_SelectFirstCue", [&] { Grid(listCueList()).SelectFirstRow(); });
}

void cntCueList::Action_SelectLastCue()
{
    Named("cntCueList.Action_SelectLastCue", [&] { Grid(listCueList()).SelectLastRow(); });
}

void cntCueList::Action_SelectNextCueRow()
{
    Named("cntCueList.Action_SelectNextCueRow", [&] {
        ListSheet& grid = Grid(listCueList());
        const int64_t row = grid.GetListSelection()->LastSelectedRow() + 1;
        // Row 0 can never be a next row, so a last selected row of -1 moves nothing. In ten rows,
        // 8 moves to 9, and 9 stays because 10 is out of range.
        if (row > 0 && row < grid.Rows())
            grid.SelectRow(row);
    });
}

// Steps from the first selected row, where the next-row move steps from the last: with rows 3 to 5
// selected, previous is 2 and next is 6.
void cntCueList::Action_SelectPreviousCueRow()
{
    Named("cntCueList.Action_SelectPreviousCueRow", [&] {
        ListSheet& grid = Grid(listCueList());
        const auto selection = grid.GetListSelection();
        if (selection->RowCount() == 0)
            return;
        const int64_t row = selection->FirstSelectedRow() - 1;
        if (row >= 0 && row < grid.Rows())
            grid.SelectRow(row);
    });
}

void cntCueList::Action_SelectNextCue()
{
    Named("cntCueList.Action_SelectNextCue", [&] {
        ListSheet& grid = Grid(listCueList());
        if (grid.Rows() == 0)
            return;
        // The target is found from the tags, not by adding one to the row; a negative answer
        // leaves the selection as it is.
        const int64_t row = CueListCueText::FindNextCueRow(rowTags(), grid.GetListSelection()->LastSelectedRow());
        if (row >= 0)
            grid.SelectRow(row);
    });
}

void cntCueList::Action_SelectPreviousCue()
{
    Named("cntCueList.Action_SelectPreviousCue", [&] {
        ListSheet& grid = Grid(listCueList());
        if (grid.Rows() == 0)
            return;
        const int64_t row = CueListCueText::FindPreviousCueRow(rowTags(), grid.GetListSelection()->LastSelectedRow());
        if (row >= 0)
            grid.SelectRow(row);
    });
}

bool cntCueList::IsLastCueRowSelected()
{
    return Named("cntCueList.IsLastCueRowSelected", [&] {
        ListSheet& grid = Grid(listCueList());
        // Rows count from 0: with ten rows the last is 9, and 9 + 1 equals the row count.
        return grid.Rows() == grid.GetListSelection()->LastSelectedRow() + 1;
    });
}

// The last selected row decides when several are selected. Its tag leads to the stored row, whose
// UUID builds the object the caller then owns. No rows, no selection, a tag without a cue or no
// stored match gives null, but a missing show database throws.
std::unique_ptr<CCueList_Cue> cntCueList::GetSelectedCue()
{
    ListSheet& grid = Grid(listCueList());
    if (grid.Rows() == 0)
        return nullptr;
    const auto last = grid.GetListSelection()->GetLastSelectedRow();
    if (!last)
        return nullptr;
    const QString tag = last->RowTag.toString();
    const QString cue = CueListCueText::TagCue(tag);
    if (cue.isEmpty())
        return nullptr;
    const int64_t format = consoleDataFormat("cntCueList.GetSelectedCue");
    const std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("cntCueList.GetSelectedCue"));
    std::shared_ptr<RecordSet> rs;
    if (format == kEos || format == kGrandMA2) {
        // An empty part in the tag stands for a stored empty or NULL part.
        const SQLitePreparedStatementPtr statement = db->Prepare(
            QStringLiteral("SELECT * FROM CueList WHERE SequenceID = ? AND CueNumber = ? AND COALESCE(Part, '') = ?"));
        if (statement)
            rs = statement->SQLSelect({QVariant(mSelectedCueList), QVariant(cue), QVariant(CueListCueText::TagPart(tag))});
    } else {
        // Here the part plays no role, and the first row returned for the cue number is used.
        const SQLitePreparedStatementPtr statement
            = db->Prepare(QStringLiteral("SELECT * FROM CueList WHERE SequenceID = ? AND CueNumber = ?"));
        if (statement)
            rs = statement->SQLSelect({QVariant(mSelectedCueList), QVariant(cue)});
    }
    // A statement that could not be prepared leaves rs null and ends here too.
    if (!rs || rs->AfterLastRow())
        return nullptr;
    const QString uuid = rs->FieldText(QStringLiteral("UUID"));
    rs->Close();
    return std::make_unique<CCueList_Cue>(uuid, db, QStringLiteral("CueList"));
}
