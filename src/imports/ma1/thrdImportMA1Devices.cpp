/*
 * Stores one Patch row for each device line of the export, under a device group taken from the
 * file's name. The group's old rows are handed to RemoveRowsOf before reading starts, and the new
 * rows go through InsertKindRow under the same kPatchKind, which ties the removal to the first row
 * stored. The column array, the SQL and the binder share one order, so they must change together.
 */
#include "imports/ma1/thrdImportMA1Devices.h"

#include "common/KE_UUID.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "imports/TextLineReader.h"
#include "imports/ma1/MA1Text.h"
#include "platform/runtime/OrvException.h"

#include <QFileInfo>

namespace {

// Patch columns of the export's fields 1 to 18, in field order.
constexpr const char* kFieldColumns[]
    = {"Name",      "Type",       "Channel", "Fixture",   "DMXAddress", "Master",    "FuncPan",   "FuncTilt",  "Swap",
       "DMXPanInv", "DMXTiltInv", "Colour",  "LocationX", "LocationY",  "LocationZ", "RotationX", "RotationY", "RotationZ"};
// Must equal the number of names in kFieldColumns: the SQL loops over the array, the binder over
// this count.
constexpr int kFieldCount = 18;

QString insertSql()
{
    MA1::InsertBuilder insert;
    insert.Add(QStringLiteral("DeviceGroup")).Add(QStringLiteral("DMXUniverse")).Add(QStringLiteral("UUID"));
    for (const char* column : kFieldColumns)
        insert.Add(QLatin1String(column));
    return insert.Sql(QStringLiteral("Patch"));
}

} // namespace

void thrdImportMA1Devices::Event_Run()
{
    if (mFile.isEmpty() || !QFileInfo::exists(mFile))
        return;
    const QString displayName = QFileInfo(mFile).fileName();
    const QString group = MA1::DeviceGroupFromName(displayName);
    LogFileStart(QStringLiteral("Devices"), displayName);
    if (!StoreConsole())
        return;

    const auto& db = mCtx.db;
    if (!RemoveRowsOf(kPatchKind, QStringLiteral("Patch"), QStringLiteral("DeviceGroup"), group,
                      QStringLiteral("Import Device conflict - Deleting Device Group Data ") + group,
                      QStringLiteral("Patch Delete Error: "), true))
        return;

    SetProgressMaximum(TextLineReader::CountLines(mFile));
    TextLineReader reader(mFile, TextLineReader::Encoding::MacRoman);
    reader.Open();
    // Each row is inserted on its own: no transaction holds them but the
    // first stored row's, which takes the group's old rows' removal with it.
    auto insert = db->PrepareKeyed(QByteArrayLiteral("thrdImportMA1Devices.Patch"), insertSql);
    const QString prepareError = insert ? QString() : db->ErrorMessage();
    int64_t lineNumber = 0;
    int64_t added = 0;
    int64_t lastChannel = 0;
    int64_t lastFixture = 0;
    const QString dummy = QStringLiteral("Multipatch Dummy");
    QString line;
    while (reader.ReadLine(line)) {
        ++lineNumber;
        SetProgressValue(lineNumber);
        if (lineNumber > 1 && !line.isEmpty()) {
            const QStringList fields = MA1::SplitFields(line);
            // Counts fields from 1; a line that is too short gives empty text instead of a read
            // past the list.
            auto field = [&fields](int n) { return n <= fields.size() ? fields[n - 1] : QString(); };
            int64_t channel = MA1::LeadingInteger(field(3));
            int64_t fixture = MA1::LeadingInteger(field(4));
            // A dummy takes the numbers of the last row stored: after a device with channel 12 and
            // fixture 5 it gets 12 and 5, and 0 and 0 when no row was stored before it.
            if (field(2).compare(dummy, Qt::CaseInsensitive) == 0) {
                channel = lastChannel;
                fixture = lastFixture;
            }
            const QString uuid = KE_UUID::GetUUID();
            const bool ok = InsertKindRow(
                kPatchKind, insert.get(), prepareError,
                [&](SQLiteBinder& b) {
                    b.Text(0, group);
                    b.Text(1, QString(""));
                    b.Text(2, uuid);
                    // The group, universe and UUID take positions 0 to 2, so field n goes to 2 +
                    // n: field 3 to 5, field 18 to 20.
                    for (int n = 1; n <= kFieldCount; ++n) {
                        if (n == 3)
                            b.Integer(2 + n, channel);
                        else if (n == 4)
                            b.Integer(2 + n, fixture);
                        else
                            b.Text(2 + n, field(n));
                    }
                },
                QStringLiteral("Patch Insert Error: "), QStringLiteral("Patch"));
            // A refused row passes no numbers on to the dummies after it.
            if (ok) {
                lastChannel = channel;
                lastFixture = fixture;
                ++added;
            }
        }
        // A cancel stops the reading; the rows inserted so far stay.
        if (CancelThreadRequested())
            break;
    }
    reader.Close();
    // Rows still waiting for a commit are counted once they went in.
    LogCountLine(QStringLiteral("Added : ") + QString::number(added) + QStringLiteral(" Devices."));
    // Also reached after a cancel; the early returns above skip it.
    mStored = true;
}
