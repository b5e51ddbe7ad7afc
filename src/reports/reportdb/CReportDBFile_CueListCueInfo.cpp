// The cue documentation rows of the cue list report database.

#include "reports/reportdb/CReportDBFile_CueList.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "reports/reportdb/ReportDBPictures.h"

#include <map>
#include <tuple>

namespace ORV_ReportDB {

namespace {

using CueKey = std::tuple<QString, QString, QString>; // SequenceID, CueNumber, Part

QString Text(RecordSet& rs, const QString& c)
{
    const DatabaseField* f = rs.Field(c);
    return f ? f->StringValue() : QString();
}

QString CueInfoInsertSQL()
{
    QStringList columns{QStringLiteral("fk_CueListID"), QStringLiteral("SequenceID"),
                        QStringLiteral("CueNumber"),    QStringLiteral("CueNumberAsNumeric"),
                        QStringLiteral("Part"),         QStringLiteral("Notes"),
                        QStringLiteral("ActNumber"),    QStringLiteral("SceneNumber"),
                        QStringLiteral("SceneText"),    QStringLiteral("Scenery")};
    for (int n = 1; n <= 4; ++n) {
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
    RecordSetPtr cues = mDatabase->SQLSelect(QStringLiteral("SELECT rowID, SequenceID, CueNumber, Part FROM CueList"));
    if (!cues) {
        WriteLog(where + QStringLiteral(" - Getting CueList recordset was Nil"));
        return;
    }
    if (cues->RecordCount() == 0)
        return;

    // One pass over the show's documentation: the first row of each exact
    // (SequenceID, CueNumber, Part); a row with a NULL among them matches no cue.
    std::map<CueKey, int64_t> documented;
    // A show whose documentation cannot be read documents no cue, as a failed
    // lookup of each cue would.
    RecordSetPtr info = SelectOnShow(QStringLiteral("SELECT rowID, SequenceID, CueNumber, Part FROM CueList_CueInfo"));
    if (info) {
        for (info->MoveFirst(); !info->AfterLastRow(); info->MoveNext()) {
            const DatabaseField* seq = info->IdxField(2);
            const DatabaseField* cue = info->IdxField(3);
            const DatabaseField* part = info->IdxField(4);
            if (seq->IsNull() || cue->IsNull() || part->IsNull())
                continue;
            documented.emplace(CueKey{seq->StringValue(), cue->StringValue(), part->StringValue()},
                               info->IdxField(1)->IntegerValue());
        }
        info.reset();
    }

    SQLitePreparedStatementPtr insert = mDatabase->Prepare(CueInfoInsertSQL());
    const QString nilLine = where + QStringLiteral(" - Getting CueList_CueInfo recordset was Nil");
    for (cues->MoveFirst(); !cues->AfterLastRow(); cues->MoveNext()) {
        const int64_t cueRowID = cues->IdxField(1)->IntegerValue();
        const auto found = documented.find(
            CueKey{cues->IdxField(2)->StringValue(), cues->IdxField(3)->StringValue(), cues->IdxField(4)->StringValue()});
        RecordSetPtr row;
        if (found != documented.end())
            row = SelectOnShow(QStringLiteral("SELECT * FROM CueList_CueInfo WHERE rowID = ?"), {qint64(found->second)});
        if (!row || row->RecordCount() == 0) {
            WriteLog(nilLine);
            YieldPoint();
            continue;
        }
        RecordSet& r = *row;
        const DatabaseField* number = r.Field(QStringLiteral("CueNumberAsNumeric"));
        const double numeric = number ? number->DoubleValue() : 0.0;
        struct Slot {
            bool use;
            QByteArray photo, annotated;
            QString caption, fileName, vectorData, useReference;
        } slots[4];
        for (int n = 0; n < 4; ++n) {
            const QString slot = QStringLiteral("Image") + QString::number(n + 1);
            const DatabaseField* use = r.Field(QStringLiteral("Use") + slot);
            const DatabaseField* photo = r.Field(slot);
            const QByteArray stored = photo ? photo->BlobValue() : QByteArray();
            slots[n].use = use && use->BooleanValue();
            slots[n].caption = Text(r, slot + QStringLiteral("Caption"));
            slots[n].fileName = Text(r, slot + QStringLiteral("FileName"));
            slots[n].vectorData = Text(r, slot + QStringLiteral("VectorData"));
            slots[n].useReference = Text(r, slot + QStringLiteral("UseReference"));
            ReportDBPictures::Photo pictures
                = ReportDBPictures::PhotoWithAnnotation(stored, slots[n].vectorData, ReportDBPictures::Encoding::PNG);
            slots[n].photo = std::move(pictures.picture);
            slots[n].annotated = std::move(pictures.annotated);
        }
        const QString texts[] = {Text(r, QStringLiteral("SequenceID")), Text(r, QStringLiteral("CueNumber")),
                                 Text(r, QStringLiteral("Part")),       Text(r, QStringLiteral("Notes")),
                                 Text(r, QStringLiteral("ActNumber")),  Text(r, QStringLiteral("SceneNumber")),
                                 Text(r, QStringLiteral("SceneText")),  Text(r, QStringLiteral("Scenery"))};
        row.reset();
        const bool ok = insert && insert->Execute([&](SQLiteBinder& b) {
            b.Integer(0, cueRowID);
            b.Text(1, texts[0]);
            b.Text(2, texts[1]);
            b.Double(3, numeric);
            for (int i = 2; i < 8; ++i)
                b.Text(i + 2, texts[i]);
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
        if (!ok)
            WriteLog(where + QStringLiteral(" - INSERT INTO CueList_CueInfo Error: ") + mDatabase->ErrorMessage());
        YieldPoint();
    }
}

} // namespace ORV_ReportDB
