// The cue documentation rows of the cue list report database.

#include "reports/reportdb/CReportDBFile_CueList.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "reports/reportdb/ReportDBPictures.h"

namespace ORV_ReportDB {

namespace {

// The strict reader of this part: a column missing from the show's table raises, where the helper
// of the same name for the CueList step gives empty text.
QString Text(RecordSet& rs, const QString& c) { return ShowDBQuery::RequireField(rs, c).StringValue(); }

// Builds names and question marks from one list, so their numbers agree: 10 fixed columns and 7
// for each of 4 image slots make 38. The bind order in PrepareCueInfoRows follows this list, so a
// change here needs the same change there.
QString CueInfoInsertSQL()
{
    QStringList columns{QStringLiteral("fk_CueListID"), QStringLiteral("SequenceID"),
                        QStringLiteral("CueNumber"),    QStringLiteral("CueNumberAsNumeric"),
                        QStringLiteral("Part"),         QStringLiteral("Notes"),
                        QStringLiteral("ActNumber"),    QStringLiteral("SceneNumber"),
                        QStringLiteral("SceneText"),    QStringLiteral("Scenery")};
    for (int n = 1; n <= 4; ++n) {
        // For n = 2 the seven names run from UseImage2, Image2 and Image2Caption to
        // Image2WithAnnotation.
        const QString slot = QStringLiteral("Image") + QString::number(n);
        columns << QStringLiteral("Use") + slot << slot << slot + QStringLiteral("Caption") << slot + QStringLiteral("FileName")
                << slot + QStringLiteral("VectorData") << slot + QStringLiteral("UseReference")
                << slot + QStringLiteral("WithAnnotation");
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO CueList_CueInfo (") + columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
           + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Empty bytes are stored as NULL and not as a blob of length zero, so a slot without a picture can
// be told by IS NULL.
void BindBytes(SQLiteBinder& b, int index, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        b.Null(index);
    else
        b.Blob(index, bytes);
}

} // namespace

void CReportDBFile_CueList::PrepareCueInfoRows()
{
    const QString where = QStringLiteral("CReportDBFile_CueList.PrepareCueListReportDB");
    // Reads the report's copy of the cues, so the rowID taken here is the one that fk_CueListID
    // must name.
    RecordSetPtr cues = mDatabase->SQLSelect(QStringLiteral("SELECT rowID, SequenceID, CueNumber, Part FROM CueList"));
    if (!cues) {
        WriteLog(where + QStringLiteral(" - Getting CueList recordset was Nil"));
        return;
    }
    if (cues->RecordCount() == 0)
        return;

    // A show table that lacks one of the three matched columns gives no
    // lookup, and every cue then logs that it found no documentation.
    SQLitePreparedStatementPtr lookup = mSourceDatabase->Prepare(
        QStringLiteral("SELECT * FROM CueList_CueInfo WHERE SequenceID = ? AND CueNumber = ? AND Part = ?"));
    // A failed prepare does not end the step: the loop still runs and logs each insert as failed.
    SQLitePreparedStatementPtr insert = mDatabase->Prepare(CueInfoInsertSQL());
    const QString nilLine = where + QStringLiteral(" - Getting CueList_CueInfo recordset was Nil");
    for (cues->MoveFirst(); !cues->AfterLastRow(); cues->MoveNext()) {
        const int64_t cueRowID = cues->IdxField(1)->IntegerValue();
        // The lookup is run again for each cue with that cue's three key texts, in the order of
        // the question marks. Only one row of the result is read, so a cue gets at most one
        // documentation row even when several match.
        RecordSetPtr row = lookup ? lookup->SQLSelect({cues->IdxField(2)->StringValue(), cues->IdxField(3)->StringValue(),
                                                       cues->IdxField(4)->StringValue()})
                                  : nullptr;
        if (!row || row->RecordCount() == 0) {
            WriteLog(nilLine);
            YieldPoint();
            // A cue without documentation gets no row in the report's CueList_CueInfo, so a report
            // has to allow for cues that have no partner there.
            continue;
        }
        // Every column is required: a damaged table ends the preparation
        // instead of giving blank cells or wrong flags as if it were sound.
        RecordSet& r = *row;
        const QString texts[] = {Text(r, QStringLiteral("SequenceID")), Text(r, QStringLiteral("CueNumber")),
                                 Text(r, QStringLiteral("Part")),       Text(r, QStringLiteral("Notes")),
                                 Text(r, QStringLiteral("ActNumber")),  Text(r, QStringLiteral("SceneNumber")),
                                 Text(r, QStringLiteral("SceneText")),  Text(r, QStringLiteral("Scenery"))};
        const double numeric = ShowDBQuery::RequireField(r, QStringLiteral("CueNumberAsNumeric")).DoubleValue();
        struct Slot {
            bool use;
            QByteArray photo, annotated;
            QString caption, fileName, vectorData, useReference;
        } slots[4];
        for (int n = 0; n < 4; ++n) {
            // The array counts from 0 and the column names from 1: slots[0] holds Image1 and
            // slots[3] holds Image4.
            const QString slot = QStringLiteral("Image") + QString::number(n + 1);
            slots[n].use = ShowDBQuery::RequireField(r, QStringLiteral("Use") + slot).BooleanValue();
            const QByteArray stored = ShowDBQuery::RequireField(r, slot).BlobValue();
            slots[n].caption = Text(r, slot + QStringLiteral("Caption"));
            slots[n].fileName = Text(r, slot + QStringLiteral("FileName"));
            slots[n].vectorData = Text(r, slot + QStringLiteral("VectorData"));
            slots[n].useReference = Text(r, slot + QStringLiteral("UseReference"));
            // The vector data has to be read before this call, which needs it to make the
            // annotated picture. Both pictures come from the stored photo; the show's own
            // WithAnnotation column is not read.
            ReportDBPictures::Photo pictures
                = ReportDBPictures::PhotoWithAnnotation(stored, slots[n].vectorData, ReportDBPictures::Encoding::PNG);
            slots[n].photo = std::move(pictures.picture);
            slots[n].annotated = std::move(pictures.annotated);
        }
        // All values have been copied into locals by now, so the show's record set can be let go
        // before the insert. The reference r must not be used after this line.
        row.reset();
        const bool ok = insert && insert->Execute([&](SQLiteBinder& b) {
            b.Integer(0, cueRowID);
            b.Text(1, texts[0]);
            b.Text(2, texts[1]);
            b.Double(3, numeric);
            // The numeric cue number sits at index 3, between the texts, so the remaining six move
            // up by two: texts[2], the part, goes to 4 and texts[7], the scenery, to 9.
            for (int i = 2; i < 8; ++i)
                b.Text(i + 2, texts[i]);
            // The slots start after the 10 fixed values and take 7 indexes each: the first uses 10
            // to 16 and the last 31 to 37. The calls below must keep the column order of
            // CueInfoInsertSQL.
            int i = 10;
            for (const Slot& s : slots) {
                b.Boolean(i++, s.use);
                BindBytes(b, i++, s.photo);
                b.Text(i++, s.caption);
                b.Text(i++, s.fileName);
                b.Text(i++, s.vectorData);
                // Bound as text in every slot: the declared types decide how it is kept.
                b.Text(i++, s.useReference);
                BindBytes(b, i++, s.annotated);
            }
        });
        // A refused row is logged and not kept for EndPreparation, so the other cues still get
        // their documentation.
        if (!ok)
            WriteLog(where + QStringLiteral(" - INSERT INTO CueList_CueInfo Error: ") + mDatabase->ErrorMessage());
        YieldPoint();
    }
}

} // namespace ORV_ReportDB
