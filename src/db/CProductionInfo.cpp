/*
 * Copies the production row of a show database into plain members, once, while the object is
 * constructed. One table, kFields, ties each column name to a member and a kind, and a single loop
 * in SetProductionData walks it to read text, dates and pictures. Later changes in the database do
 * not reach the object. What is absent decides the outcome: no handle or no row leaves the fields
 * empty, a missing picture column is skipped, and a handle without a connection or a missing text
 * or date column throws.
 */
#include "db/CProductionInfo.h"

#include "common/modAppGlobals.h"
#include "db/CSQLiteDatabase.h"
#include "db/DBPictures.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"

#include <QLocale>

namespace {

enum class Kind { Text, Date, Picture };

// Uses pointers to members, so the table can name a field without an object. Just one of text and
// picture is set, and kind says which; reading the other would go through a null member pointer.
struct FieldEntry {
    const char* name; // the column is "Production" + name
    Kind kind;
    QString CProductionInfo::*text;
    FwPicture CProductionInfo::*picture;
};

// T, D and P keep kind and pointer matched, so a new table row cannot pair a picture with a text
// member: the compiler refuses it.
constexpr FieldEntry T(const char* n, QString CProductionInfo::*m) { return {n, Kind::Text, m, nullptr}; }
constexpr FieldEntry D(const char* n, QString CProductionInfo::*m) { return {n, Kind::Date, m, nullptr}; }
constexpr FieldEntry P(const char* n, FwPicture CProductionInfo::*m) { return {n, Kind::Picture, nullptr, m}; }

// Declaration order, except that the import file name is read last.
const FieldEntry kFields[] = {
    T("AssistLightingDesignerEmail", &CProductionInfo::AssistLightingDesignerEmail),
    T("AssistLightingDesignerName", &CProductionInfo::AssistLightingDesignerName),
    T("AssistLightingDesignerTelephone", &CProductionInfo::AssistLightingDesignerTelephone),
    T("AssocLightingDesignerEmail", &CProductionInfo::AssocLightingDesignerEmail),
    T("AssocLightingDesignerName", &CProductionInfo::AssocLightingDesignerName),
    T("AssocLightingDesignerTelephone", &CProductionInfo::AssocLightingDesignerTelephone),
    T("City", &CProductionInfo::City),
    T("CostumeDesignerName", &CProductionInfo::CostumeDesignerName),
    T("Country", &CProductionInfo::Country),
    T("CreativeTeamMisc1Name", &CProductionInfo::CreativeTeamMisc1Name),
    T("CreativeTeamMisc1Title", &CProductionInfo::CreativeTeamMisc1Title),
    T("CreativeTeamMisc2Name", &CProductionInfo::CreativeTeamMisc2Name),
    T("CreativeTeamMisc2Title", &CProductionInfo::CreativeTeamMisc2Title),
    T("DirectorName", &CProductionInfo::DirectorName),
    T("LightingDesignerCopyrightText", &CProductionInfo::LightingDesignerCopyrightText),
    T("LightingDesignerDisclaimerText", &CProductionInfo::LightingDesignerDisclaimerText),
    T("LightingDesignerEmail", &CProductionInfo::LightingDesignerEmail),
    P("LightingDesignerLogoImage", &CProductionInfo::LightingDesignerLogoImage),
    T("LightingDesignerName", &CProductionInfo::LightingDesignerName),
    T("LightingDesignerTelephone", &CProductionInfo::LightingDesignerTelephone),
    T("LightingProdLXEmail", &CProductionInfo::LightingProdLXEmail),
    T("LightingProdLXName", &CProductionInfo::LightingProdLXName),
    T("LightingProdLXTelephone", &CProductionInfo::LightingProdLXTelephone),
    T("LightingProgrammerEmail", &CProductionInfo::LightingProgrammerEmail),
    T("LightingProgrammerName", &CProductionInfo::LightingProgrammerName),
    T("LightingProgrammerTelephone", &CProductionInfo::LightingProgrammerTelephone),
    T("LightingSupervisorEmail", &CProductionInfo::LightingSupervisorEmail),
    T("LightingSupervisorName", &CProductionInfo::LightingSupervisorName),
    T("LightingSupervisorTelephone", &CProductionInfo::LightingSupervisorTelephone),
    T("LightingSupplierContactName", &CProductionInfo::LightingSupplierContactName),
    T("LightingSupplierEmail", &CProductionInfo::LightingSupplierEmail),
    T("LightingSupplierName", &CProductionInfo::LightingSupplierName),
    T("LightingSupplierTelephone", &CProductionInfo::LightingSupplierTelephone),
    P("LogoImage", &CProductionInfo::LogoImage),
    D("PaperworkDate", &CProductionInfo::PaperworkDate),
    T("PaperworkRevision", &CProductionInfo::PaperworkRevision),
    T("PaperworkStage", &CProductionInfo::PaperworkStage),
    D("PremiereDate", &CProductionInfo::PremiereDate),
    T("ProducerName", &CProductionInfo::ProducerName),
    T("ProjectionDesignerName", &CProductionInfo::ProjectionDesignerName),
    T("ProjectionProgrammerEmail", &CProductionInfo::ProjectionProgrammerEmail),
    T("ProjectionProgrammerName", &CProductionInfo::ProjectionProgrammerName),
    T("ProjectionProgrammerTelephone", &CProductionInfo::ProjectionProgrammerTelephone),
    T("ProjectionSupplierContactName", &CProductionInfo::ProjectionSupplierContactName),
    T("ProjectionSupplierEmail", &CProductionInfo::ProjectionSupplierEmail),
    T("ProjectionSupplierName", &CProductionInfo::ProjectionSupplierName),
    T("ProjectionSupplierTelephone", &CProductionInfo::ProjectionSupplierTelephone),
    T("SetDesignerName", &CProductionInfo::SetDesignerName),
    T("Title", &CProductionInfo::Title),
    T("Venue", &CProductionInfo::Venue),
    T("ImportFileName", &CProductionInfo::ImportFileName),
};

} // namespace

CProductionInfo::CProductionInfo(std::shared_ptr<CSQLiteDatabase> database) : mDatabase(std::move(database))
{
    // An exception from the load leaves the constructor, so no half-filled object reaches the
    // caller.
    SetProductionData();
}

void CProductionInfo::SetProductionData()
{
    // A null handle is allowed: the fields keep their default empty values and only the log tells
    // of it.
    if (!mDatabase) {
        modAppGlobals::WriteDebugLog(QStringLiteral("CProductionInfo.SetProductionData - Production Data NOT loaded"), true);
        return;
    }
    // The select of the handle: one that wraps no connection raises nil-object to the caller.
    const auto& connection = mDatabase->Database();
    if (!connection)
        throw NilObjectException(QStringLiteral("CProductionInfo.SetProductionData - the handle holds no connection"));
    // Selecting * lets an older table without a logo column still load. Naming that column here
    // would make SQLite refuse the whole query.
    auto rs = connection->SQLSelect(QStringLiteral("SELECT * FROM ProductionInfo"));
    // A failed select and an empty table are treated alike: the fields are emptied and nothing is
    // thrown.
    if (!rs || rs->RecordCount() < 1) {
        for (const FieldEntry& f : kFields) {
            if (f.kind == Kind::Picture)
                this->*f.picture = FwPicture();
            else
                (this->*f.text).clear();
        }
        return;
    }
    // Only one row is used. The query has no ORDER BY, so with several rows it is whichever one
    // SQLite returns first.
    rs->MoveFirst();
    for (const FieldEntry& f : kFields) {
        // The entry "City", for example, reads the column ProductionCity. Renaming a table entry
        // therefore changes which column is read, whatever the member is called.
        const QString column = QStringLiteral("Production") + QString::fromLatin1(f.name);
        // Looked up by name, so the order of the columns in the table does not matter.
        DatabaseField* field = rs->Field(column);
        if (f.kind == Kind::Picture) {
            if (!field)
                continue; // a document without this logo column keeps the picture as it is
            const QByteArray bytes = field->BlobValue();
            // An empty blob means no picture and is not handed to the decoder.
            this->*f.picture = bytes.isEmpty() ? FwPicture() : DBPictures::StringToPicture(bytes);
            continue;
        }
        // Unlike a logo, a text or date column is required. If ProductionCity were missing, the
        // six entries before it would already be filled when this throws.
        if (!field)
            throw NilObjectException(QStringLiteral("ProductionInfo has no column ") + column);
        if (f.kind == Kind::Date) {
            // Only the date part is kept, written in the system locale's long format. The text
            // differs between machines, so it is for display and not for sorting or parsing. An
            // invalid date becomes empty text.
            const QDateTime date = field->DateValue();
            this->*f.text = date.isValid() ? QLocale::system().toString(date.date(), QLocale::LongFormat) : QString();
        } else {
            this->*f.text = field->StringValue();
        }
    }
    // The values now sit in the members, so nothing below needs the record set.
    rs->Close();
    modAppGlobals::WriteDebugLog(QStringLiteral("CProductionInfo.SetProductionData - Production Data loaded"), true);
}
