#include "records/cues/CCueList_CueInfo.h"
#include "cues/cuelist/CueListColumnKeys.h"
#include "cues/cuelist/CueListCueText.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "platform/files/AppResources.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QHash>
#include <QImage>
#include <QLabel>

#include <optional>

namespace {

constexpr int64_t kGrandMA1 = 1;
constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;

// What a cue's documentation row gives the grid.
struct CueInfoCells {
    int64_t order = 0; // the row's place in rowid order
    bool hasImage1 = false;
    QString act, notes, scene, sceneNumber, set;
};

struct AutoPhotoFlag {
    int64_t order = 0;
    bool flag = false;
};

// The lookup key of a stored row: its cue number and part exactly as stored.
QString CueKey(const QString& cue, const QString& part) { return cue + QChar(0x1f) + part; }

// The first stored row of a cue row. A cue row without a part finds its
// documentation stored with an empty part or with part "0", as selecting the
// cue and ticking its auto-photo box do, so the grid shows what the panel
// shows and what the box stored; a row with a part finds only that part.
template <typename Value>
const Value* FirstStored(const QHash<QString, Value>& stored, const QString& cue, const QString& part)
{
    const auto exact = stored.constFind(CueKey(cue, part));
    const Value* found = exact == stored.constEnd() ? nullptr : &exact.value();
    if (!part.isEmpty())
        return found;
    const auto zero = stored.constFind(CueKey(cue, QStringLiteral("0")));
    if (zero != stored.constEnd() && (!found || zero.value().order < found->order))
        found = &zero.value();
    return found;
}

// Releases the grid's drawing lock however the fill ends, so a failed fill
// never leaves the grid frozen on its earlier rows.
class DrawingLock {
public:
    explicit DrawingLock(ListSheet& grid) : mGrid(grid) { mGrid.LockDrawing(true); }
    ~DrawingLock() { mGrid.LockDrawing(false); }
    DrawingLock(const DrawingLock&) = delete;
    DrawingLock& operator=(const DrawingLock&) = delete;

private:
    ListSheet& mGrid;
};

// Runs a select of one sequence's rows; null when it fails, which the
// callers take as no rows, reporting nothing.
std::shared_ptr<RecordSet> SelectSequence(SQLiteDatabase& db, const QString& sql, const QString& sequenceID)
{
    const SQLitePreparedStatementPtr statement = db.Prepare(sql);
    std::shared_ptr<RecordSet> rs;
    if (statement)
        rs = statement->SQLSelect({QVariant(sequenceID)});
    if (!rs || db.Error())
        return nullptr;
    return rs;
}

// A grid icon by its image set, loaded once and shared by the fill and the
// one-row refresh, so a cell's icon is the same picture whichever set it.
std::shared_ptr<QImage> Icon(const char* name)
{
    static QHash<QString, std::shared_ptr<QImage>> icons;
    const QString key = QString::fromLatin1(name);
    auto it = icons.find(key);
    if (it == icons.end())
        it = icons.insert(key, std::make_shared<QImage>(AppResources::Picture(key, true)));
    return *it;
}

// Whether photo slot 1 of a cue's documentation holds a picture. A record
// that left its photos stored asks the stored row.
bool HasFirstPhoto(const CCueList_CueInfo& info)
{
    if (!info.mPhotosLeftStored)
        return !info.Image1.isNull();
    const std::shared_ptr<SQLiteDatabase> db = info.Database();
    if (!db)
        return false;
    const SQLitePreparedStatementPtr statement
        = db->Prepare(QStringLiteral("SELECT COALESCE(length(Image1), 0) > 0 FROM CueList_CueInfo WHERE UUID = ?"));
    const std::shared_ptr<RecordSet> rs = statement ? statement->SQLSelect({QVariant(info.GetUUID())}) : nullptr;
    return rs && !rs->AfterLastRow() && rs->IdxField(1)->IntegerValue() != 0;
}

// The CueList column a text column shows; the documentation columns and the
// indicators have none.
QString SourceColumn(const CueListColumnKeys::Key& key)
{
    static const QHash<QString, QString> renamed = {
        {QStringLiteral("OutFadeTime"), QStringLiteral("OutfadeTime")},
        {QStringLiteral("OutDelayTime"), QStringLiteral("OutdelayTime")},
        {QStringLiteral("IndFade"), QStringLiteral("IndependentFade")},
        {QStringLiteral("IndDelay"), QStringLiteral("IndependentDelay")},
    };
    const QString property = QString::fromLatin1(key.property);
    return renamed.value(property, property);
}

enum class Fill { HasInfo, HasPhoto, Auto, Text, Act, Notes, Scene, SceneNumber, Set };

struct ShownColumn {
    int64_t column;
    Fill fill;
    int field = 0; // the record set's field index (from 1) for a text column
};

} // namespace

void cntCueList::UpdateCueList(const QString& sequenceID)
{
    try {
        // Typed text is stored first; then nothing may write into the
        // documentation of the list shown before.
        commitEditedFields();
        mCurrentInfoObjects.clear();
        DisableCueInfo();
        ListSheet* grid = listCueList();
        if (!grid)
            throw NilObjectException();
        // Without a show there is no list to show.
        std::shared_ptr<SQLiteDatabase> db;
        try {
            db = ShowDBTools::GetShowDB();
        } catch (const NilObjectException&) {
        }
        QString sql = QStringLiteral("SELECT * FROM CueList WHERE SequenceID = ?");
        if (mHideCueParts)
            sql += QStringLiteral(" AND (Part = '0' OR Part = '' OR Part IS NULL)");
        const std::shared_ptr<RecordSet> rs = db ? SelectSequence(*db, sql, sequenceID) : nullptr;
        if (rs && !rs->AfterLastRow()) {
            mTextListTitle->setText(sequenceID);
            mSelectedCueList = sequenceID;
            PopulateListSheet(rs);
            rs->Close();
        } else {
            mTextListTitle->setText(QStringLiteral("No Cue List Selected"));
            mSelectedCueList.clear();
            grid->DeleteAllRows();
        }
        if (mHost)
            mHost->SetCueViewSelectedCueList(mSelectedCueList);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.UpdateCueList"));
        throw;
    }
}

void cntCueList::PopulateListSheet(const std::shared_ptr<RecordSet>& rows)
{
    try {
        ListSheet* grid = listCueList();
        if (!grid)
            throw NilObjectException();
        grid->DeleteAllRows();
        if (!rows)
            return;
        const std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
        if (!db)
            throw NilObjectException();

        // Each lookup table is read once per fill, the first row per cue and
        // part kept, as a per-row query would return it. A NULL cue number or
        // part never equals a bound text, so such rows are left out.
        QHash<QString, CueInfoCells> info;
        if (const auto rs
            = SelectSequence(*db,
                             QStringLiteral("SELECT CueNumber, Part, ActNumber, Notes, SceneText, SceneNumber, Scenery, "
                                            "COALESCE(length(Image1), 0) > 0 AS HasImage1 FROM CueList_CueInfo "
                                            "WHERE SequenceID = ? AND CueNumber IS NOT NULL AND Part IS NOT NULL ORDER BY rowid"),
                             mSelectedCueList)) {
            for (int64_t order = 0; !rs->AfterLastRow(); rs->MoveNext(), ++order) {
                const QString key = CueKey(rs->FieldText(QStringLiteral("CueNumber")), rs->FieldText(QStringLiteral("Part")));
                if (info.contains(key))
                    continue;
                info.insert(key,
                            CueInfoCells{order, rs->FieldText(QStringLiteral("HasImage1")).toLongLong() != 0,
                                         rs->FieldText(QStringLiteral("ActNumber")), rs->FieldText(QStringLiteral("Notes")),
                                         rs->FieldText(QStringLiteral("SceneText")), rs->FieldText(QStringLiteral("SceneNumber")),
                                         rs->FieldText(QStringLiteral("Scenery"))});
            }
        }
        QHash<QString, AutoPhotoFlag> autoPhoto;
        if (const auto rs = SelectSequence(*db,
                                           QStringLiteral("SELECT CueNumber, Part, AutoPhoto FROM CueList_AutoPhoto "
                                                          "WHERE SequenceID = ? AND CueNumber IS NOT NULL AND Part IS "
                                                          "NOT NULL ORDER BY rowid"),
                                           mSelectedCueList)) {
            for (int64_t order = 0; !rs->AfterLastRow(); rs->MoveNext(), ++order) {
                const QString key = CueKey(rs->FieldText(QStringLiteral("CueNumber")), rs->FieldText(QStringLiteral("Part")));
                if (!autoPhoto.contains(key))
                    autoPhoto.insert(key, AutoPhotoFlag{order, fw::Val(rs->FieldText(QStringLiteral("AutoPhoto"))) != 0});
            }
        }

        // The displayed columns and where each takes its text, worked out once.
        std::optional<int64_t> format;
        auto fieldIndex = [&](const QString& name) {
            for (int i = 1; i <= rows->ColumnCount(); ++i)
                if (rows->ColumnName(i).compare(name, Qt::CaseInsensitive) == 0)
                    return i;
            return 0;
        };
        std::vector<ShownColumn> shown;
        static const QHash<QString, Fill> special = {
            {QStringLiteral("HasInfo"), Fill::HasInfo},
            {QStringLiteral("HasPhoto"), Fill::HasPhoto},
            {QStringLiteral("Auto"), Fill::Auto},
            {QStringLiteral("Info_Act"), Fill::Act},
            {QStringLiteral("Info_Notes"), Fill::Notes},
            {QStringLiteral("Info_Scene"), Fill::Scene},
            {QStringLiteral("Info_SceneNum"), Fill::SceneNumber},
            {QStringLiteral("Info_Set"), Fill::Set},
        };
        for (const CueListColumnKeys::Key& key : CueListColumnKeys::All()) {
            const QString property = QString::fromLatin1(key.property);
            const int64_t column = CueListColumn(property);
            if (column < 0)
                continue;
            const auto found = special.find(property);
            if (found != special.end()) {
                shown.push_back({column, found.value()});
                continue;
            }
            QString source = SourceColumn(key);
            if (property == QLatin1String("Loop")) {
                if (!format)
                    format = consoleDataFormat("cntCueList.PopulateListSheet");
                source = *format == kGrandMA1 || *format == kGrandMA2 ? QStringLiteral("LoopDestination")
                         : *format == kEos                            ? QStringLiteral("LoopCount")
                                                                      : QStringLiteral("Loop");
            }
            shown.push_back({column, Fill::Text, fieldIndex(source)});
        }
        const int cueField = fieldIndex(QStringLiteral("CueNumber"));
        const int partField = fieldIndex(QStringLiteral("Part"));
        auto text = [&](int field) {
            DatabaseField* f = field > 0 ? rows->IdxField(field) : nullptr;
            return f ? f->StringValue() : QString();
        };
        const std::shared_ptr<QImage> infoIcon = Icon("Icon_Info");
        const std::shared_ptr<QImage> cameraIcon = Icon("Icon_Camera");

        DrawingLock lock(*grid);
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            auto row = std::make_shared<ListRow>(grid);
            const QString cue = text(cueField);
            const QString part = text(partField);
            const CueInfoCells* cells = FirstStored(info, cue, part);
            const AutoPhotoFlag* stored = FirstStored(autoPhoto, cue, part);
            const bool autoFlag = stored && stored->flag;
            // "1", "2" and "0.5" are parts; "", "0" and a text without a number are the cue itself.
            const bool partRow = !part.isEmpty() && fw::Val(part) > 0;
            for (const ShownColumn& c : shown) {
                switch (c.fill) {
                case Fill::HasInfo:
                    if (cells)
                        row->CellIcon(c.column, infoIcon);
                    else
                        row->CellText(c.column, QString());
                    break;
                case Fill::HasPhoto:
                    if (cells && cells->hasImage1)
                        row->CellIcon(c.column, cameraIcon);
                    else if (cells)
                        row->CellText(c.column, QString());
                    break;
                case Fill::Auto:
                    row->CellText(c.column, QString());
                    if (partRow)
                        row->CellType(c.column, ListSheet::TypeNormal);
                    else
                        row->CellCheckState(c.column, autoFlag ? ListSheet::Checked : ListSheet::Unchecked);
                    break;
                case Fill::Text: row->CellText(c.column, text(c.field)); break;
                case Fill::Act:
                    if (cells)
                        row->CellText(c.column, cells->act);
                    break;
                case Fill::Notes:
                    if (cells)
                        row->CellText(c.column, cells->notes);
                    break;
                case Fill::Scene:
                    if (cells)
                        row->CellText(c.column, cells->scene);
                    break;
                case Fill::SceneNumber:
                    if (cells)
                        row->CellText(c.column, cells->sceneNumber);
                    break;
                case Fill::Set:
                    if (cells)
                        row->CellText(c.column, cells->set);
                    break;
                }
            }
            row->RowTag = cue + QLatin1Char(',') + part;
            grid->AppendRow(row);
        }
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.PopulateListSheet"));
        throw;
    }
}

void cntCueList::RefreshListCueInfo(const CCueList_CueInfo* info, const QString& sequenceID, const QString& cueNumber,
                                    const QString& part)
{
    try {
        ListSheet* grid = listCueList();
        if (!grid)
            throw NilObjectException();
        if ((info ? info->SequenceID : sequenceID).compare(mSelectedCueList, Qt::CaseInsensitive) != 0)
            return;
        const QString& wantedCue = info ? info->CueNumber : cueNumber;
        const QString& wantedPart = info ? info->Part : part;
        int64_t row = 0;
        for (; row < grid->Rows(); ++row) {
            const QString tag = grid->RowTag(row).toString();
            if (CueListCueText::TagCue(tag).compare(wantedCue, Qt::CaseInsensitive) != 0)
                continue;
            // A row without a part shows documentation stored under part "0" too.
            const QString rowPart = CueListCueText::TagPart(tag);
            if (rowPart.compare(wantedPart, Qt::CaseInsensitive) == 0 || (rowPart.isEmpty() && wantedPart == QLatin1String("0")))
                break;
        }
        if (row >= grid->Rows())
            return;
        const std::shared_ptr<QImage> infoIcon = Icon("Icon_Info");
        const std::shared_ptr<QImage> cameraIcon = Icon("Icon_Camera");
        if (const int64_t column = CueListColumn(QStringLiteral("HasInfo")); column >= 0)
            grid->CellIcon(row, column, info ? infoIcon : nullptr);
        if (const int64_t column = CueListColumn(QStringLiteral("HasPhoto")); column >= 0)
            grid->CellIcon(row, column, info && HasFirstPhoto(*info) ? cameraIcon : nullptr);
        const std::pair<const char*, const QString*> texts[] = {
            {"Info_Act", info ? &info->ActNumber : nullptr}, {"Info_SceneNum", info ? &info->SceneNumber : nullptr},
            {"Info_Notes", info ? &info->Notes : nullptr},   {"Info_Scene", info ? &info->SceneText : nullptr},
            {"Info_Set", info ? &info->Scenery : nullptr},
        };
        for (const auto& [property, text] : texts) {
            const int64_t column = CueListColumn(QString::fromLatin1(property));
            if (column >= 0)
                grid->CellText(row, column, text ? *text : QString());
        }
        grid->InvalidateRow(row);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.RefreshListCueInfo"));
        throw;
    }
}
