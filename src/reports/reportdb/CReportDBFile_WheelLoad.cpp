/*
 * Writes the wheel loads of a show into three linked tables, from load to wheel to slot, with a
 * PNG picture of the wheels. The main loop starts a drawing thread per wheel and queues the load;
 * queued loads are written in order, waiting for each picture when its row is due. Drawing
 * combines the load's row from the show, the wheel layout from the profile library and the
 * pictures from the gobo library. A fixed table of wheel kinds tells both sides which columns and
 * members to use. The drawing threads of a load share its row and read it under a lock.
 */
#include "reports/reportdb/CReportDBFile_WheelLoad.h"

#include "common/controls/ListBoxGraphics.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBToolsRig.h"
#include "platform/runtime/OrvException.h"
#include "profiles/library/ProfileWheelLoads.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CWheelLoad.h"
#include "records/profiles/ProfileCacheTools.h"
#include "reports/reportdb/ReportDBPictures.h"
#include "rig/wheelpicture/COffScreenWheel.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <deque>
#include <future>
#include <thread>
#include <optional>
#include <vector>

namespace ORV_ReportDB {

namespace {

const char* const kCreateWheelLoad
    = "CREATE TABLE WheelLoad ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, WheelLoad_Name TEXT,WheelLoad_ProfileName "
      "TEXT,WheelLoad_ChannelCount INTEGER,WheelLoad_ChannelList TEXT,WheelLoad_FixtureCount INTEGER,WheelLoad_FixtureList "
      "TEXT,UUID varchar)";
const char* const kCreateWheel
    = "CREATE TABLE WheelLoad_Wheel ( wheel_rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, Wheel_Type "
      "INTEGER,Wheel_TypeName TEXT,Wheel_Number INTEGER,Wheel_NumPositions INTEGER,Wheel_ViewNote TEXT,Wheel_Image "
      "PICTURE,UUID varchar,fk_WheelLoad_ID INTEGER,FOREIGN KEY(fk_WheelLoad_ID) REFERENCES WheelLoad(rowID))";
const char* const kCreateSlot
    = "CREATE TABLE WheelLoad_Slot ( slot_rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, Slot_Position INTEGER,Slot_Man "
      "TEXT,Slot_ID TEXT,Slot_Title TEXT,Slot_Default TEXT,UUID TEXT,fk_Wheel_ID INTEGER,FOREIGN KEY(fk_Wheel_ID) REFERENCES "
      "WheelLoad_Wheel(wheel_rowID))";

// Everything that differs between the three kinds of wheel.
struct WheelKind {
    // Stored as Wheel_Type and used to find the kind again through KindOf, so each entry of the
    // table needs its own number.
    int64_t type;
    const char* typeName;
    const char* profilePrefix; // layout columns of the profile library
    const char* loadPrefix;    // position columns of the show's WheelLoad
    // Member pointers, one for each of the three wheels a kind can have. Wheel numbers count from
    // 1, so wheel n is found at index n - 1, here and in viewNote.
    int64_t CWheelLoad::*positions[3];
    QString CFixtureProfile::*viewNote[3];
    // The three getters take the position first and the wheel number second, both counted from 1.
    // As both are plain integers, the compiler does not notice a swap.
    QString (CWheelLoad::*man)(int64_t, int64_t) const;
    QString (CWheelLoad::*id)(int64_t, int64_t) const;
    QString (CWheelLoad::*title)(int64_t, int64_t) const;
};

// The entries live as long as the program, so queued wheels and drawing threads can keep pointers
// to them. Their order is also the order in which the wheels of a load are written.
const WheelKind kKinds[] = {
    {1,
     "Gobo",
     "Gobo_",
     "GoboLoad_Wh",
     {&CWheelLoad::GoboLoad_Wh1_NumPositions, &CWheelLoad::GoboLoad_Wh2_NumPositions, &CWheelLoad::GoboLoad_Wh3_NumPositions},
     {&CFixtureProfile::Gobo_ViewNote1, &CFixtureProfile::Gobo_ViewNote2, &CFixtureProfile::Gobo_ViewNote3},
     &CWheelLoad::GetGoboManufacturer,
     &CWheelLoad::GetGoboID,
     &CWheelLoad::GetGoboTitle},
    {2,
     "Colour",
     "Colour_",
     "ColourLoad_Wh",
     {&CWheelLoad::ColourLoad_Wh1_NumPositions, &CWheelLoad::ColourLoad_Wh2_NumPositions,
      &CWheelLoad::ColourLoad_Wh3_NumPositions},
     {&CFixtureProfile::Colour_ViewNote1, &CFixtureProfile::Colour_ViewNote2, &CFixtureProfile::Colour_ViewNote3},
     &CWheelLoad::GetColourManufacturer,
     &CWheelLoad::GetColourID,
     &CWheelLoad::GetColourTitle},
    {3,
     "Effect",
     "Effect_",
     "EffectLoad_Wh",
     {&CWheelLoad::EffectLoad_Wh1_NumPositions, &CWheelLoad::EffectLoad_Wh2_NumPositions,
      &CWheelLoad::EffectLoad_Wh3_NumPositions},
     {&CFixtureProfile::Effect_ViewNote1, &CFixtureProfile::Effect_ViewNote2, &CFixtureProfile::Effect_ViewNote3},
     &CWheelLoad::GetEffectManufacturer,
     &CWheelLoad::GetEffectID,
     &CWheelLoad::GetEffectTitle},
};

// Gives null for an unknown type, which callers have to check before using the result.
const WheelKind* KindOf(int64_t type)
{
    for (const WheelKind& k : kKinds)
        if (k.type == type)
            return &k;
    return nullptr;
}

QString DefaultStateText(int64_t state)
{
    switch (state) {
    case 1: return QStringLiteral("POSITION_NOT_DEFAULT");
    case 2: return QStringLiteral("DEFAULT_OTHER_POSITION");
    // Every state other than 1 and 2, not just 0, is reported as the default.
    default: return QStringLiteral("DEFAULT");
    }
}

// A column the profile row must have: missing, it raises as the lookup of a
// missing field does.
DatabaseField& RequireField(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    if (!f)
        throw NilObjectException(QStringLiteral("CReportDBFile_WheelLoad.GetWheelImage"));
    return *f;
}

// Keeps "not known" apart from "empty": no value is stored as NULL, an empty text as text. The
// view note and slot state use it for loads whose profile is not cached.
void BindText(SQLiteBinder& b, int index, const std::optional<QString>& text)
{
    if (text)
        b.Text(index, *text);
    else
        b.Null(index);
}

} // namespace

CReportDBFile_WheelLoad::CReportDBFile_WheelLoad(ReportDBContext context, bool forDesigner)
    : CReportDBFile(std::move(context), forDesigner)
{
    ReportType = QStringLiteral("wheel_load");
}

void CReportDBFile_WheelLoad::PrepareReportDB()
{
    CReportDBFile::PrepareReportDB();
    BeginPreparation();
    if (mDatabase && mSourceDatabase)
        PrepareWheelLoadReportDB();
    EndPreparation();
}

void CReportDBFile_WheelLoad::PrepareWheelLoadReportDB()
{
    const QString where = QStringLiteral("CReportDBFile_WheelLoad.PrepareWheelLoadReportDB");
    // SQLite checks foreign keys only on connections that ask for it. With this on, a wheel row
    // needs its load row and a slot row its wheel row, which fixes the order of the inserts below.
    ExecuteOnReport(QStringLiteral("PRAGMA foreign_keys = ON;"),
                    where + QStringLiteral(" Enabling Foreign Keys - mDatabase Error: "));
    ExecuteOnReport(QString::fromLatin1(kCreateWheelLoad), where + QStringLiteral(" WheelLoad - mDatabase Error: "), true);
    ExecuteOnReport(QString::fromLatin1(kCreateWheel), where + QStringLiteral(" WheelLoad_Wheel - mDatabase Error: "));
    ExecuteOnReport(QString::fromLatin1(kCreateSlot), where + QStringLiteral(" WheelLoad_Slot - mDatabase Error: "));
    if (!mSourceDatabase)
        return;

    RecordSetPtr loads = RequireOnShow(QStringLiteral("SELECT rowID FROM WheelLoad"));
    if (loads->RecordCount() == 0)
        return;
    // The IDs are copied and the record set is let go before drawing starts. Each load is then
    // fetched on its own, so one deleted in the meantime is simply skipped.
    std::vector<int64_t> loadIDs;
    for (loads->MoveFirst(); !loads->AfterLastRow(); loads->MoveNext())
        loadIDs.push_back(loads->IdxField(1)->IntegerValue());
    loads.reset();

    SQLitePreparedStatementPtr insertLoad = mDatabase->Prepare(
        QStringLiteral("INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName, WheelLoad_ChannelCount, "
                       "WheelLoad_ChannelList, WheelLoad_FixtureCount, WheelLoad_FixtureList) VALUES (?,?,?,?,?,?)"));
    SQLitePreparedStatementPtr insertWheel = mDatabase->Prepare(
        QStringLiteral("INSERT INTO WheelLoad_Wheel (fk_WheelLoad_ID, Wheel_Number, Wheel_Type, Wheel_TypeName, "
                       "Wheel_NumPositions, Wheel_ViewNote, Wheel_Image) VALUES (?,?,?,?,?,?,?)"));
    SQLitePreparedStatementPtr insertSlot = mDatabase->Prepare(
        QStringLiteral("INSERT INTO WheelLoad_Slot (fk_Wheel_ID, Slot_Position, Slot_Man, Slot_ID, Slot_Title, "
                       "Slot_Default) VALUES (?,?,?,?,?,?)"));
    // Runs a prepared insert and returns the new row's ID, which the child rows need as their
    // foreign key. A statement that is missing or fails goes to RaiseDatabaseError. The binder
    // indexes used by the callers count from 0 and follow the column order of the INSERT texts
    // above.
    auto run = [&](const SQLitePreparedStatementPtr& stmt, const SQLitePreparedStatement::BindFn& bind) {
        if (!stmt || !stmt->Execute(bind))
            RaiseDatabaseError(*mDatabase);
        return mDatabase->LastRowID();
    };

    struct Wheel {
        const WheelKind* kind;
        int64_t number;
        int64_t positions;
        std::future<QByteArray> picture; // PNG
    };
    // One load whose wheels are being drawn: its own row set, so the wheels
    // of the loads ahead can be drawn while an earlier load is written.
    struct PendingLoad {
        // Declared before the wheels on purpose. Members are destroyed in reverse order, and a
        // future from std::async waits for its thread when destroyed, so the threads have finished
        // with the row before it is released, even when an exception clears the queue.
        RecordSetPtr row;
        std::unique_ptr<CWheelLoad> load;
        std::vector<Wheel> wheels;
    };
    std::deque<PendingLoad> pending;
    // Number of wheels in the queued loads, finished or not. It grows when a load is queued and
    // shrinks when one is taken out for writing.
    size_t drawing = 0;
    // hardware_concurrency may return 0, so at least 3 is used. The limit is tested between loads,
    // not between wheels: with a limit of 8, up to 7 wheels can be waiting when a load adds as
    // many as 9 more.
    const size_t drawLimit = std::max<size_t>(3, std::thread::hardware_concurrency());

    // Rows are written in the show's order, each load when its wheels are drawn;
    // a failure still leaves the loads and wheels before it written.
    auto writeFirst = [&] {
        // The load leaves the queue and the count before anything is written. The local object
        // then owns its row and futures until the end of the call.
        PendingLoad p = std::move(pending.front());
        pending.pop_front();
        drawing -= p.wheels.size();
        const CWheelLoad& load = *p.load;
        const QString name = load.WheelLoad_Name;
        const QString profileName = load.WheelLoad_ProfileName;
        const ProfileCacheTools::CachedProfile profile = ProfileCacheTools::GetCachedProfile(profileName);
        const std::unique_ptr<CWheelLoad> defaultLoad = ProfileWheelLoads::GetDefaultWheelLoad(profileName);

        const int64_t loadRowID = run(insertLoad, [&](SQLiteBinder& b) {
            b.Text(0, name);
            b.Text(1, profileName);
            b.Integer(2, ShowDBTools::CountChannelsForLoad(mSourceDatabase, name, profileName));
            b.Text(3, ShowDBTools::GetChannelListForLoad(mSourceDatabase, name, profileName));
            b.Integer(4, ShowDBTools::CountFixtureNumbersForLoad(mSourceDatabase, name, profileName));
            b.Text(5, ShowDBTools::GetFixtureNumberListForLoad(mSourceDatabase, name, profileName));
        });
        for (Wheel& w : p.wheels) {
            const WheelKind& kind = *w.kind;
            QString typeName = QString::fromLatin1(kind.typeName);
            // Only effect wheel 1 can be renamed, and only when the cached profile marks it as an
            // animation wheel. The stored type number stays 3.
            if (kind.type == 3 && w.number == 1 && profile && profile->Effect_IsAnimationWheel1)
                typeName = QStringLiteral("Animation");
            std::optional<QString> viewNote;
            if (profile)
                viewNote = (*profile).*(kind.viewNote[w.number - 1]);
            // Waits for the drawing thread. An exception raised while drawing comes out here, on
            // the thread that writes the report, and ends the preparation before this wheel's row
            // is added.
            const QByteArray picture = w.picture.get();
            const int64_t wheelRowID = run(insertWheel, [&](SQLiteBinder& b) {
                b.Integer(0, loadRowID);
                b.Integer(1, w.number);
                b.Integer(2, kind.type);
                b.Text(3, typeName);
                b.Integer(4, w.positions);
                BindText(b, 5, viewNote);
                // A wheel without picture data gets NULL rather than a blob of length zero.
                if (picture.isEmpty())
                    b.Null(6);
                else
                    b.Blob(6, picture);
            });
            // The slot rows follow the position count of the show's load, whereas the picture
            // follows the count in the profile library. The two come from different databases.
            for (int64_t pos = 1; pos <= w.positions; ++pos) {
                const QString man = (load.*kind.man)(pos, w.number);
                const QString id = (load.*kind.id)(pos, w.number);
                std::optional<QString> state;
                // Compares the slot with the profile's default load. Without a cached profile the
                // state stays unset and is stored as NULL.
                if (profile)
                    state = DefaultStateText(ProfileWheelLoads::GetLoadPositionDefaultState(&load, defaultLoad.get(), kind.type,
                                                                                            w.number, pos, man, id));
                run(insertSlot, [&](SQLiteBinder& b) {
                    b.Integer(0, wheelRowID);
                    b.Integer(1, pos);
                    b.Text(2, man);
                    b.Text(3, id);
                    b.Text(4, (load.*kind.title)(pos, w.number));
                    BindText(b, 5, state);
                });
            }
        }
        YieldPoint();
    };

    for (int64_t loadID : loadIDs) {
        PendingLoad p;
        p.row = RequireOnShow(QStringLiteral("SELECT * FROM WheelLoad WHERE rowID = ?"), {qint64(loadID)});
        if (p.row->RecordCount() == 0)
            continue; // removed since the list was read
        p.load = std::make_unique<CWheelLoad>(p.row->FieldText(QStringLiteral("UUID")), mSourceDatabase,
                                              QStringLiteral("WheelLoad"));
        for (const WheelKind& kind : kKinds)
            for (int64_t n = 1; n <= 3; ++n) {
                const int64_t positions = (*p.load).*(kind.positions[n - 1]);
                // Wheels without positions are left out, so they get neither a thread nor a row. A
                // load without any wheels is still queued and gets its own row.
                if (positions >= 1)
                    p.wheels.push_back({&kind, n, positions, {}});
            }
        // Each wheel is drawn and encoded on a thread of its own.
        RecordSet* row = p.row.get();
        for (Wheel& w : p.wheels) {
            const WheelKind* kind = w.kind;
            const int64_t number = w.number;
            // The pointer to the row and the copies of kind and number are captured, not the load
            // or the wheel, because the load is moved into the queue while its threads may still
            // be running. The move leaves the row set itself where it is.
            w.picture = std::async(std::launch::async, [this, row, kind, number] {
                return ReportDBPictures::PNGBytes(GetWheelImage(kind->type, number, row));
            });
        }
        drawing += p.wheels.size();
        pending.push_back(std::move(p));
        // With a limit of 8 and three wheels per load, the count goes 3, 6, 9; the third load
        // causes the first to be written, which brings it back to 6.
        while (!pending.empty() && drawing >= drawLimit)
            writeFirst();
        YieldPoint();
    }
    // Writes the loads still queued when the count stayed below the limit.
    while (!pending.empty())
        writeFirst();
}

QString CReportDBFile_WheelLoad::GetWheelSize(const QString& profileName, int64_t wheelType, int64_t wheelNumber)
{
    const WheelKind* kind = KindOf(wheelType);
    // An unknown wheel type, a number outside 1 to 3, no profile library or no such profile all
    // give an empty size. Only a profile row that lacks the column raises.
    if (!kind || wheelNumber < 1 || wheelNumber > 3 || !mContext.profileDB)
        return {};
    SQLitePreparedStatementPtr select
        = mContext.profileDB->Prepare(QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?"));
    RecordSetPtr rs = select ? select->SQLSelect({profileName}) : nullptr;
    if (!rs || rs->RecordCount() < 1)
        return {};
    // The column name is put together from the kind's prefix and the number, for example
    // "Gobo_SizeWheel2".
    const QString size
        = RequireField(*rs, QString::fromLatin1(kind->profilePrefix) + QStringLiteral("SizeWheel") + QString::number(wheelNumber))
              .StringValue();
    rs->Close();
    return size;
}

QImage CReportDBFile_WheelLoad::LayoutPicture(RecordSet& profile, const QString& column)
{
    const QByteArray bytes = RequireField(profile, column).BlobValue();
    // An empty column is allowed and gives a null image; a missing column raises.
    if (bytes.isEmpty())
        return {};
    return ListBoxGraphics::StringToPicture(bytes);
}

QImage CReportDBFile_WheelLoad::SlotPicture(const QImage& decoded, bool isSquare)
{
    // Square gobos and pictures that could not be decoded are passed on unchanged.
    if (isSquare || decoded.isNull())
        return decoded;
    const int w = decoded.width();
    const int h = decoded.height();
    QImage slot(w, h, QImage::Format_ARGB32);
    slot.fill(Qt::black);
    // A round gobo is cut to an ellipse 5 pixels inside each edge, on black: a picture of 100 by
    // 80 keeps an ellipse of 90 by 70. With a side of 10 pixels or less no ellipse is left and the
    // slot stays black. The block also ends the painter before the image is returned.
    if (w > 10 && h > 10) {
        QPainter painter(&slot);
        QPainterPath ellipse;
        ellipse.addEllipse(QRectF(5, 5, w - 10, h - 10));
        painter.setClipPath(ellipse);
        painter.drawImage(0, 0, decoded);
    }
    return slot;
}

QImage CReportDBFile_WheelLoad::GetWheelImage(int64_t wheelType, int64_t wheelNumber, RecordSet* loadRow)
{
    COffScreenWheel painter;
    const QString numberText = wheelNumber >= 1 && wheelNumber <= 3 ? QString::number(wheelNumber) : QString();
    if (!loadRow || loadRow->RecordCount() == 0)
        return {};
    if (!mContext.profileDB)
        throw NilObjectException(QStringLiteral("CReportDBFile_WheelLoad.GetWheelImage"));
    // The wheels of one load are drawn on threads of their own from the one
    // row, and a record set keeps what it has read: they take turns reading it.
    // A column the row lacks raises as the lookup of a missing field does.
    auto loadText = [this, loadRow](const QString& name) {
        const std::lock_guard<std::mutex> lock(mLoadRowReads);
        return RequireField(*loadRow, name).StringValue();
    };
    // The profile is looked up by the name stored in the load's row. If the library does not have
    // it, the wheel gets no picture, but its row is still written by the caller.
    const QString profileName = loadText(QStringLiteral("WheelLoad_ProfileName"));
    SQLitePreparedStatementPtr select
        = mContext.profileDB->Prepare(QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?"));
    RecordSetPtr profile = select ? select->SQLSelect({profileName}) : nullptr;
    if (!profile || profile->RecordCount() < 1)
        return {};

    const WheelKind* kind = KindOf(wheelType);
    // Stays 0 for an unknown wheel type. The position loop, which uses the kind without checking
    // it, is then not entered.
    int64_t positions = 0;
    if (kind) {
        const QString prefix = QString::fromLatin1(kind->profilePrefix);
        // Makes names such as "Gobo_PositionsWheel2" from prefix, word and wheel number. All these
        // columns are required, so a profile library that lacks one raises.
        auto column = [&](const char* word) { return prefix + QString::fromLatin1(word) + numberText; };
        positions = RequireField(*profile, column("PositionsWheel")).IntegerValue();
        painter.mWheelPicture = LayoutPicture(*profile, column("WheelImage"));
        painter.mGoboMask = LayoutPicture(*profile, column("PositionMask"));
        painter.mGoboDistanceFromCentre = RequireField(*profile, column("CentreToPositionPixels")).IntegerValue();
        painter.mPositionOffsetAngles = RequireField(*profile, column("PositionOffsetAngles")).StringValue();
        painter.mNumberOfPositions = positions;
        painter.mWheelIsSideways = RequireField(*profile, column("WheelIsSideways")).BooleanValue();
        painter.mOpenOrientation = RequireField(*profile, column("OpenPosition")).IntegerValue();
        painter.mCountClockwise = RequireField(*profile, column("ClockwiseWheel")).BooleanValue();
        painter.mCountFromZero = RequireField(*profile, QStringLiteral("Wheel_NumberFromZero")).BooleanValue();
        painter.mIsAnimationWheel = kind->type == 3 && RequireField(*profile, column("IsAnimationWheel")).BooleanValue();
        // Any number above zero selects the last position and zero selects the first: with 8
        // positions the painter gets 8 or 1.
        painter.mOpenPositionNumber = RequireField(*profile, column("OpenPositionNumber")).IntegerValue() > 0 ? positions : 1;
    }

    const QString wheelSize = GetWheelSize(profileName, wheelType, wheelNumber);
    SQLitePreparedStatementPtr lookup;
    // Without a gobo library the wheel can still be drawn as long as its slots are empty; the
    // first slot with a reference raises in the loop below.
    if (positions > 0 && mContext.goboDB) {
        QString sql = QStringLiteral("SELECT * FROM GoboLib WHERE (Manufacturer = ? AND Reference1 = ?)");
        for (int k = 2; k <= 10; ++k)
            sql += QStringLiteral(" OR Reference") + QString::number(k) + QStringLiteral(" = ?");
        lookup = mContext.goboDB->Prepare(sql);
    }
    for (int64_t p = 1; p <= positions; ++p) {
        // Gives the start of the slot's column names, such as "GoboLoad_Wh2_Pos5", to which "_Man"
        // and "_ID" are added.
        const QString item = QString::fromLatin1(kind->loadPrefix) + numberText + QStringLiteral("_Pos") + QString::number(p);
        const QString manufacturer = loadText(item + QStringLiteral("_Man"));
        const QString reference = loadText(item + QStringLiteral("_ID"));
        if (reference.isEmpty())
            continue;
        if (!mContext.goboDB)
            throw NilObjectException(QStringLiteral("CReportDBFile_WheelLoad.GetWheelImage"));
        if (!lookup)
            continue;
        // The statement has eleven placeholders: the manufacturer first, then the reference once
        // for each of the ten Reference columns. The loop supplies the nine that remain, so its
        // bounds have to match those of the loop that built the SQL.
        QVariantList values{manufacturer, reference};
        for (int k = 2; k <= 10; ++k)
            values << reference;
        RecordSetPtr gobo = lookup->SQLSelect(values);
        if (!gobo || gobo->RecordCount() < 1)
            continue;
        // A gobo is shown if one of its sizes occurs in the wheel's size text, ignoring case, or
        // if it has a reference without a size. When the wheel's size is empty, only the second
        // rule can let it through.
        bool referenceWithoutSize = false;
        bool sizeMatches = false;
        for (int k = 1; k <= 10; ++k) {
            const QString ref = gobo->FieldText(QStringLiteral("Reference") + QString::number(k));
            const QString size = gobo->FieldText(QStringLiteral("Size") + QString::number(k));
            if (!referenceWithoutSize && !ref.isEmpty() && size.isEmpty())
                referenceWithoutSize = true;
            // The test for an empty size is needed because every string contains the empty string,
            // which would make such an entry fit any wheel.
            if (!sizeMatches && !size.isEmpty() && wheelSize.contains(size, Qt::CaseInsensitive))
                sizeMatches = true;
        }
        // The painter has 32 slots; a position beyond them is looked up but not shown.
        if ((!sizeMatches && !referenceWithoutSize) || p > COffScreenWheel::kMaxPositions)
            continue;
        // A library row without one of these columns ends the report, rather
        // than drawing the gobo with flags it does not have.
        const bool fullField = RequireField(*gobo, QStringLiteral("IsFullField")).BooleanValue();
        const bool isAColour = RequireField(*gobo, QStringLiteral("IsAColour")).BooleanValue();
        const bool isSquare = RequireField(*gobo, QStringLiteral("IsSquare")).BooleanValue();
        const QImage decoded = ListBoxGraphics::StringToPicture(RequireField(*gobo, QStringLiteral("Image")).BlobValue());
        // Positions count from 1 and the painter's slots from 0. Slots skipped above keep what the
        // painter started with.
        painter.mGoboPicture[size_t(p - 1)] = SlotPicture(decoded, isSquare);
        painter.mGoboFullField[size_t(p - 1)] = fullField;
        painter.mGoboIsAColour[size_t(p - 1)] = isAColour;
    }
    painter.mShowPositionNumbers = true;
    return painter.GetWheelAsPicture();
}

} // namespace ORV_ReportDB
