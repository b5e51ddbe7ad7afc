// DesignerCC: opening templates and the data connection with its dialogs.
#include "reports/kit/designer/DesignerCC.h"

#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "reports/datasource/winDBConnection.h"
#include "reports/datasource/winDBFilter.h"
#include "reports/datasource/winDBRelations.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/canvas/ReportUndo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/designer/ccPAF_Scroller.h"
#include "reports/kit/dialogs/winConstants.h"
#include "reports/kit/dialogs/winInput.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"
#include "reports/kit/template/ReportTemplateJSON.h"
#include "reports/reportdb/IReportDBFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using PAF_DatabaseKit::DBWrapper;
using PAF_PrintKit::DesignCanvas;

namespace {

enum class Kind { None, Server, ODBC, SQLiteFile };

Kind kindOf(const QString& db)
{
    for (const char* server : {"CubeSQL", "PostgreSQL", "MySQL"})
        if (fw::TextEquals(db, QLatin1String(server)))
            return Kind::Server;
    if (fw::TextEquals(db, QStringLiteral("odbc")) || fw::TextEquals(db, QStringLiteral("informix")))
        return Kind::ODBC;
    if (fw::TextEquals(db, QStringLiteral("sqlite")))
        return Kind::SQLiteFile;
    return Kind::None;
}

// A required key of the connection, as text (a number in its decimal form).
QString requiredText(const QJsonObject& section, const char* key)
{
    return PAF_DatabaseKit::JsonText(PAF_DatabaseKit::RequiredMember(section, QLatin1String(key)));
}

} // namespace

// ---- file references -------------------------------------------------------------

QString DesignerCC::FileReference(const FolderItem& file)
{
    const QString path = QFileInfo(file.NativePath()).absoluteFilePath();
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString relative = programFolder.relativeFilePath(path);
    if (!relative.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(relative))
        return relative;
    return path;
}

FolderItem DesignerCC::ResolveFileReference(const QString& reference)
{
    if (reference.isEmpty())
        return FolderItem();
    const QString path
        = QDir::isAbsolutePath(reference) ? reference : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(reference);
    // A file can be written while its folder is there.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return FolderItem();
    return FolderItem(QDir::cleanPath(path));
}

// ---- opening ---------------------------------------------------------------------

bool DesignerCC::OpenReport(const FolderItem& file) { return OpenReport(file, nullptr); }

bool DesignerCC::OpenReport(const FolderItem& file, const std::shared_ptr<ORV_ReportDB::IReportDBFile>& reportDB)
{
    mLastOpenUnreadable = false;
    Init();
    if (!file.IsValid() || !file.Exists())
        return false;
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(in.readAll());
    in.close();
    const bool opened = OpenTemplate(text, reportDB, &file);
    RaiseToolbar();
    return opened;
}

bool DesignerCC::OpenReportText(const QString& text) { return OpenReportText(text, nullptr); }

bool DesignerCC::OpenReportText(const QString& text, const std::shared_ptr<ORV_ReportDB::IReportDBFile>& reportDB)
{
    mLastOpenUnreadable = false;
    return OpenTemplate(text, reportDB, nullptr);
}

bool DesignerCC::OpenTemplate(const QString& text, const std::shared_ptr<ORV_ReportDB::IReportDBFile>& reportDB,
                              const FolderItem* file)
{
    // Text that is not JSON, and JSON that is no object (an array, a number):
    // no template either way, and the user is told so. Empty text reads as an
    // empty object, which fails for want of a connection, with no word.
    std::optional<QJsonObject> parsed = ReportTemplateJSON::ParseTemplate(text);
    if (!parsed) {
        ShowMessageBox(QStringLiteral("Invalid File"), QStringLiteral("The data passed in is not a valid JSON string."));
        return false;
    }
    QJsonObject reportTemplate = *parsed;
    // Opening a file has made the designer a new report already.
    if (!file)
        Init();
    try {
        return ReadTemplate(reportTemplate, reportDB, file);
    } catch (const OrvException& failure) {
        // A template that cannot be read (a value of the wrong kind, a missing
        // key) is told, and the designer keeps the new blank report it began
        // with, tied to no file: a Save then never writes a half-read layout
        // over the template, and the program runs on.
        DesignCanvas* canvas = GetDesigner();
        canvas->ReportName.clear();
        canvas->ReportPath.clear();
        Init();
        UpdateWindowTitle(QString());
        mLastOpenUnreadable = true;
        ShowMessageBox(QStringLiteral("Invalid File"), failure.message());
        return false;
    }
}

DesignerCC::ShownDesign DesignerCC::KeepShownDesign() const
{
    const DesignCanvas* canvas = GetDesigner();
    ShownDesign shown;
    shown.wrapper = oDBWrapper;
    shown.canvasWrapper = canvas->oDBWrapper;
    shown.layout = canvas->UndoSetup();
    shown.undo = canvas->aroUndo;
    shown.redo = canvas->aroRedo;
    shown.reportName = canvas->ReportName;
    shown.reportPath = canvas->ReportPath;
    shown.setup = mPrinterSetup;
    return shown;
}

void DesignerCC::RestoreShownDesign(const ShownDesign& shown)
{
    DesignCanvas* canvas = GetDesigner();
    oDBWrapper = shown.wrapper;
    canvas->oDBWrapper = shown.canvasWrapper;
    // The page setup first: setting it sizes the page, which the layout then
    // puts back as it was.
    PrinterSetup(shown.setup);
    if (shown.layout)
        canvas->RestoreUndo(*shown.layout);
    canvas->aroUndo = shown.undo;
    canvas->aroRedo = shown.redo;
    canvas->ReportName = shown.reportName;
    canvas->ReportPath = shown.reportPath;
    mScroller->LoadObjectList();
    UpdateWindowTitle(shown.reportName);
    if (UndoChanged)
        UndoChanged();
    RaiseToolbar();
}

bool DesignerCC::ReadTemplate(QJsonObject& reportTemplate, const std::shared_ptr<ORV_ReportDB::IReportDBFile>& reportDB,
                              const FolderItem* file)
{
    const QJsonValue connectionValue = reportTemplate.value(QLatin1String("Connection"));
    if (connectionValue.isUndefined() || connectionValue.isNull() || !connectionValue.isObject())
        return false;
    const QJsonObject connection = connectionValue.toObject();
    const QString db = PAF_DatabaseKit::JsonText(connection.value(QLatin1String("db")));
    const Kind kind = kindOf(db);
    // The fields the kind needs, read before anything changes.
    QString connectionText;
    if (kind == Kind::Server)
        connectionText = db + QLatin1Char(',') + requiredText(connection, "host") + QLatin1Char(',')
                         + requiredText(connection, "port") + QLatin1Char(',') + requiredText(connection, "name")
                         + QLatin1Char(',') + requiredText(connection, "user");
    else if (kind == Kind::ODBC)
        connectionText
            = db + QLatin1Char(',') + requiredText(connection, "dsn") + QLatin1Char(',') + requiredText(connection, "user");
    FolderItem databaseFile;
    if (kind == Kind::SQLiteFile) {
        if (reportDB)
            databaseFile = reportDB->GetDatabaseFile();
        else
            databaseFile = ResolveFileReference(
                QString::fromUtf8(ReportTemplateJSON::DecodeBase64Lines(requiredText(connection, "dbFile"))));
    }

    DesignCanvas* canvas = GetDesigner();
    // The file is the layout's only once its template has been read, so a later
    // Save never writes a blank layout over a template that failed to open.
    if (file) {
        canvas->ReportPath = FileReference(*file);
        canvas->ReportName = file->Name();
    }
    switch (kind) {
    case Kind::Server:
    case Kind::ODBC: oDBWrapper = RequestConnection(window(), connectionText); break;
    case Kind::SQLiteFile: ConnectSQLite(databaseFile); break;
    case Kind::None: {
        oDBWrapper = std::make_shared<DBWrapper>(QStringLiteral("SQLite"));
        oDBWrapper->SQLExecute(QStringLiteral("PRAGMA cache_size = 10000"));
        if (oDBWrapper->oDBInfo)
            oDBWrapper->oDBInfo->SchemaLoad(oDBWrapper->GetDB(), false);
        break;
    }
    }
    ReportHeaderFix(reportTemplate);
    if (!oDBWrapper) {
        canvas->ReportName.clear();
        canvas->ReportPath.clear();
        ShowMessageBoxEx(2, mStrings::connection_error(), mDesignerStrings::Couldnt_connect_to_db(), QStringLiteral("OK"),
                         QString(), QString(), nullptr);
        return false;
    }
    oDBWrapper->LoadSchema(DesignerLink(), false);
    canvas->oDBWrapper = oDBWrapper;
    mScroller->LoadObjectList();
    LoadReport(reportTemplate, false);
    return true;
}

// ---- connection ------------------------------------------------------------------

void DesignerCC::ConnectSQLite(const FolderItem& file)
{
    oDBWrapper = std::make_shared<DBWrapper>(QStringLiteral("sqlite"));
    oDBWrapper->Type = QStringLiteral("sqlite");
    // The designer and the canvas share the new wrapper from here on, connected or not.
    GetDesigner()->oDBWrapper = oDBWrapper;
    // Each file is tried on a database of its own; the wrapper gets one only
    // once it has opened.
    const auto opens = [](const FolderItem& candidate) -> std::shared_ptr<SQLiteDatabase> {
        if (!candidate.IsValid() || !candidate.Exists())
            return nullptr;
        auto database = SQLiteDatabase::create(candidate.NativePath());
        return database->ConnectReadOnly() ? database : nullptr;
    };
    auto database = opens(file);
    if (!database) {
        // The chooser has a title only; "Select SQLite Database" was its prompt.
        const QString path = Prompts::instance().OpenFile(mStrings::Open_Database(), QString(), {});
        if (path.isEmpty())
            return;
        database = SQLiteDatabase::create(path);
        // A file that looks encrypted asks for its key until it opens or the
        // prompt is cancelled, and is then taken unopened; any other failure
        // ends here.
        const bool opened = winInput::OpenAskingForKey([&database] { return database->ConnectReadOnly(); },
                                                       [&database] { return database->ErrorCode(); },
                                                       // No codec is built in: a key has nothing to open.
                                                       [](const QString&) {});
        const int64_t code = database->ErrorCode();
        if (!opened && code != 21 && code != 26) {
            ShowMessageBox(mStrings::connection_error(), QString());
            return;
        }
    }
    ConnectSQLite(database);
}

void DesignerCC::ConnectSQLite(const std::shared_ptr<SQLiteDatabase>& database)
{
    if (!oDBWrapper)
        throw NilObjectException(QStringLiteral("DesignerCC.ConnectSQLite"));
    oDBWrapper->SQLiteDB(database);
    GetDesigner()->oDBWrapper = oDBWrapper;
}

void DesignerCC::NewConnection(const QString& connectionText)
{
    const auto wrapper = RequestConnection(window(), connectionText);
    if (!wrapper)
        return;
    NewConnection(wrapper);
}

void DesignerCC::NewConnection(const std::shared_ptr<DBWrapper>& wrapper)
{
    if (!wrapper)
        return;
    if (oDBWrapper && oDBWrapper != wrapper && oDBWrapper->GetDB())
        oDBWrapper->Close();
    oDBWrapper = wrapper;
    GetDesigner()->oDBWrapper = wrapper;
    oDBWrapper->LoadSchema(DesignerLink(), false);
    mScroller->LoadObjectList();
    UpdateWindowTitle(QString());
    Init();
}

void DesignerCC::RescanSchema(bool keepManualRelationships)
{
    if (!oDBWrapper)
        return;
    bool keep = keepManualRelationships;
    if (!keep && oDBWrapper->oDBInfo && oDBWrapper->oDBInfo->HasManualForeignKeys()) {
        const int answer = ShowMessageBoxEx(
            2, QStringLiteral("Save Manual Relationship?"),
            QStringLiteral(
                "You are rescanning the database schema.  Do you want to save any manual relationships you have created?"),
            QStringLiteral("Save Manual Relationships"), QStringLiteral("Discard"), QStringLiteral("Cancel"), window());
        if (answer == 3)
            return;
        keep = answer == 1;
    }
    LoadSchemaKeepingReportData(keep);
    mScroller->LoadObjectList();
}

QString DesignerCC::UpdateSQL() const { return GetDesigner()->UpdateSQL(); }

bool DesignerCC::FieldAddIsOkay(const QString& table, const QString& field)
{
    return FieldAddCheck && FieldAddCheck(table, field);
}

bool DesignerCC::TableViewAddIsOkay(const QString& table) { return TableViewAddCheck && TableViewAddCheck(table); }

bool DesignerCC::RequireConnection()
{
    if (oDBWrapper)
        return true;
    Prompts::instance().MsgBox(mStrings::You_are_not_connected_to());
    return false;
}

void DesignerCC::EditBands() { GetDesigner()->ShowBandEditor(); }

void DesignerCC::EditConstants()
{
    if (!RequireConnection())
        return;
    if (auto edited = winConstants::Display(oDBWrapper->Constants(), window()))
        oDBWrapper->Constants(edited);
}

void DesignerCC::EditDataFilter()
{
    if (!RequireConnection())
        return;
    DesignCanvas* canvas = GetDesigner();
    const auto& wrapper = canvas->oDBWrapper ? canvas->oDBWrapper : oDBWrapper;
    auto conditions = RequestDataFilter(window(), oDBWrapper, wrapper->oDBInfo->aroQueryConditions, canvas->ReportFields());
    if (!conditions)
        return;
    canvas->UndoAdd(mStrings::Change_Data_Filter());
    wrapper->oDBInfo->aroQueryConditions = *conditions;
}

void DesignerCC::EditRelations()
{
    if (!RequireConnection())
        return;
    RequestRelations(window(), oDBWrapper, PAF_PrintKit::TablesUsedByBands(&GetDesigner()->aroBands));
}
