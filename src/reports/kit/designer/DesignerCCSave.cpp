// DesignerCC: the template writer, the report schema dictionary and saving.
#include "reports/kit/designer/DesignerCC.h"

#include "platform/files/WholeFileWriter.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/designer/IPageSetup.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/styles/PrintKitTemplateStyles.h"
#include "reports/kit/styles/StyleDictionary.h"
#include "reports/kit/template/ReportTemplateJSON.h"

#include <QCoreApplication>
#include <QFileInfo>

using PAF_PrintKit::DesignCanvas;

namespace {

const QString kTemplateNotSaved = QStringLiteral("The report template could not be saved.");

} // namespace

// ---- schema dictionary -----------------------------------------------------------

void DesignerCC::AddTableField(Dictionary& schema, const QString& references)
{
    // Enters each table and column pair of a comma-separated list, with the table as the key and
    // its columns as a string list. From "Orders.Id, Orders.Total Desc" the key Orders ends up
    // holding Id and Total.
    for (QString piece : references.split(QLatin1Char(','))) {
        piece = piece.trimmed();
        // A sort reference may carry its direction; the field's name is what comes before it.
        if (piece.endsWith(QLatin1String(" Desc"), Qt::CaseInsensitive))
            piece.chop(5);
        const QStringList parts = piece.split(QLatin1Char('.'));
        // Only a piece with exactly one dot names a table and a column. The first piece of another
        // shape ends the call, and what was entered before it stays. An empty text splits into one
        // empty piece, so it adds nothing.
        if (parts.size() != 2)
            return;
        // This list is a copy: it is read, extended and then set again, because a column added to
        // the copy alone would be lost. The check for an existing entry keeps a column that
        // several bands use from being listed twice.
        QStringList fields = schema.Lookup(parts[0]).toStringList();
        if (!fields.contains(parts[1]))
            fields << parts[1];
        schema.SetValue(parts[0], fields);
    }
}

// Gathers the columns the report refers to, from the bands' grouping, sorting and fields, the
// query conditions and the foreign keys. BuildReportJSON passes the result on to the DBInfo
// section. It is null when the canvas, whose wrapper is read here rather than the designer's own,
// has no database information.
std::shared_ptr<Dictionary> DesignerCC::BuildSchemaDict() const
{
    const DesignCanvas* canvas = GetDesigner();
    if (!canvas->oDBWrapper || !canvas->oDBWrapper->oDBInfo)
        return nullptr;
    auto schema = std::make_shared<Dictionary>();
    for (const auto& band : canvas->aroBands) {
        if (!band)
            continue;
        if (!band->GroupBy.isEmpty())
            AddTableField(*schema, band->GroupBy);
        if (!band->OrderBy().isEmpty())
            AddTableField(*schema, band->OrderBy());
        // Only print fields carry a column reference. The cast gives null for items of another
        // type and for an empty slot alike, so both are passed over.
        if (band->Items())
            for (const auto& item : *band->Items())
                if (const auto* field = dynamic_cast<const PAF_PrintKit::PrintField*>(item.get()))
                    AddTableField(*schema, field->FieldName);
    }
    const auto& info = *canvas->oDBWrapper->oDBInfo;
    for (const auto& condition : info.aroQueryConditions)
        if (condition)
            AddTableField(*schema, condition->Field);
    // Both ends of a key are entered, so a table that no band mentions still gets in when a key
    // joins it. A key from Orders.CustomerId to Customers.Id adds a column under each of the two
    // tables.
    for (const auto& key : *info.aroForeignKeys) {
        if (!key)
            continue;
        AddTableField(*schema, key->Table + QLatin1Char('.') + key->Column);
        AddTableField(*schema, key->ForeignTable + QLatin1Char('.') + key->ForeignColumn);
    }
    return schema;
}

// ---- template writer -------------------------------------------------------------

std::optional<OrderedJsonObject> DesignerCC::BuildReportJSON()
{
    // This has to come first, since the DBInfo section below uses oDBInfo without asking again.
    // The user is told here, so the save methods return quietly when they get no document.
    if (!oDBWrapper || !oDBWrapper->oDBInfo) {
        Prompts::instance().MsgBox(mStrings::You_are_not_connected_to());
        return std::nullopt;
    }
    const DesignCanvas* canvas = GetDesigner();
    OrderedJsonObject root;
    root.insert(QStringLiteral("FileVersion"), ReportTemplateJSON::kFileVersion);
    root.insert(QStringLiteral("DorizaVersion"), QString::fromLatin1(ReportTemplateJSON::kDorizaVersion));
    root.insert(QStringLiteral("Name"), canvas->ReportName);
    root.insert(QStringLiteral("SQL"), UpdateSQL());
    root.insert(QStringLiteral("PageLayout"), BuildReportLayout());
    root.insert(QStringLiteral("Window"), BuildReportWindow());
    if (const auto connection = BuildReportConnection())
        root.insert(QStringLiteral("Connection"), *connection);
    else
        root.insert(QStringLiteral("Connection"), QJsonValue(QJsonValue::Null));
    root.insert(QStringLiteral("Styles"), BuildReportStyles());
    root.insert(QStringLiteral("Bands"), BuildReportBands());
    root.insert(QStringLiteral("WhereConditions"), BuildWhereConditions());
    // A missing printer setup leaves the key out altogether, whereas Connection has a null form.
    if (mPrinterSetup)
        root.insert(QStringLiteral("Setup"), BuildReportPrinterSetup());
    root.insert(QStringLiteral("DBInfo"), oDBWrapper->oDBInfo->ToJSON(BuildSchemaDict(), false));
    return root;
}

OrderedJsonObject DesignerCC::BuildReportLayout() const
{
    const DesignCanvas* canvas = GetDesigner();
    OrderedJsonObject layout;
    layout.insert(QStringLiteral("PageWidth"), canvas->GetWidth());
    layout.insert(QStringLiteral("PageHeight"), canvas->GetHeight());
    layout.insert(QStringLiteral("PageLeftMargin"), canvas->GetLeftMargin());
    layout.insert(QStringLiteral("PageRightMargin"), canvas->GetRightMargin());
    layout.insert(QStringLiteral("PageTopMargin"), canvas->GetTopMargin());
    layout.insert(QStringLiteral("PageBottomMargin"), canvas->GetBottomMargin());
    return layout;
}

QJsonArray DesignerCC::BuildReportWindow() const
{
    // Left, top, width and height, in that order, of the top-level window including its frame, not
    // of this widget inside it.
    const QRect frame = window()->frameGeometry();
    return QJsonArray{frame.left(), frame.top(), frame.width(), frame.height()};
}

// The database type decides which details follow "db". A type that matches no branch is written
// with "db" alone. Only a missing wrapper gives no object at all.
std::optional<OrderedJsonObject> DesignerCC::BuildReportConnection() const
{
    if (!oDBWrapper)
        return std::nullopt;
    OrderedJsonObject connection;
    connection.insert(QStringLiteral("db"), oDBWrapper->Type);
    const QString& type = oDBWrapper->Type;
    const auto is = [&type](const char* kind) { return fw::TextEquals(type, QLatin1String(kind)); };
    if (is("CubeSQL") || is("PostgreSQL") || is("MySQL")) {
        connection.insert(QStringLiteral("host"), oDBWrapper->Host());
        connection.insert(QStringLiteral("port"), double(oDBWrapper->Port()));
        connection.insert(QStringLiteral("name"), oDBWrapper->DatabaseName());
        connection.insert(QStringLiteral("user"), oDBWrapper->UserName());
    } else if (is("ODBC")) {
        // The pieces are taken by position, not by their keys: the first is read for the dsn and
        // the second for the user. value() gives an empty text for a missing piece, so a data
        // source without a semicolon does not run past the list.
        const QStringList pieces = oDBWrapper->DataSource().split(QLatin1Char(';'));
        connection.insert(QStringLiteral("dsn"), fw::NthField(pieces.value(0), QStringLiteral("="), 2));
        connection.insert(QStringLiteral("user"), fw::NthField(pieces.value(1), QStringLiteral("="), 2));
    } else if (is("SQLite")) {
        const FolderItem file = oDBWrapper->SQLiteDatabaseFile();
        // An invalid file drops the "db" entry already made and gives an empty object, which
        // BuildReportJSON writes as {} and not as null.
        if (!file.IsValid())
            return OrderedJsonObject();
        connection.insert(QStringLiteral("dbFile"), ReportTemplateJSON::Base64Lines(FileReference(file).toUtf8()));
    } else if (is("Informix")) {
        connection.insert(QStringLiteral("dsn"), fw::NthField(oDBWrapper->DatabaseName(), QStringLiteral(":"), 2));
        connection.insert(QStringLiteral("user"), oDBWrapper->UserName());
    }
    return connection;
}

OrderedJsonArray DesignerCC::BuildReportStyles()
{
    PAF_PrintKit::EnsureStyles();
    const PAF_PrintKit::StyleDictionary styles = PAF_PrintKit::BuildReportStylesJSON(GetDesigner()->aroBands);
    OrderedJsonArray section;
    // One entry is written for each key that has a style; a name without one is passed over.
    for (const QString& name : styles.Keys())
        if (const auto style = styles.Value(name))
            section.append(PAF_PrintKit::PrintStyle::SerializeJSON(*style));
    return section;
}

OrderedJsonObject DesignerCC::BuildReportPrinterSetup() const
{
    OrderedJsonObject setup;
    // BuildReportJSON asks only when there is a setup; any other caller gets an empty object.
    if (!mPrinterSetup)
        return setup;
    setup.insert(QStringLiteral("PrinterSetupOS"), QStringLiteral("Win"));
    setup.insert(QStringLiteral("SetupString"), ReportTemplateJSON::Base64Lines(mPrinterSetup->SetupString()));
    return setup;
}

// ---- saving ----------------------------------------------------------------------

bool DesignerCC::WriteTemplate(const FolderItem& target, const QByteArray& text)
{
    // A failed write leaves the old template.
    const WholeFileWriter::Outcome written = WholeFileWriter::Write(target.NativePath(), text);
    if (written.Ok())
        return true;
    // The reason for the failure is shown here, so the callers just pass the false on.
    ShowMessageBox(kTemplateNotSaved, written.errorText);
    return false;
}

bool DesignerCC::SaveReport()
{
    DesignCanvas* canvas = GetDesigner();
    FolderItem target;
    // A layout without a path asks for a file and suggests "MyReport". A stored path that resolves
    // is used without asking. One that does not resolve asks again, with the database's name as
    // the suggestion.
    if (canvas->ReportPath.isEmpty()) {
        if (AskSaveFileName)
            target = AskSaveFileName(QStringLiteral("MyReport"));
    } else {
        target = ResolveFileReference(canvas->ReportPath);
        if (!target.IsValid() && AskSaveFileName)
            target = AskSaveFileName(oDBWrapper ? oDBWrapper->DatabaseName() : QString());
    }
    // This is also the way out when no AskSaveFileName is set. Nothing has been built or written
    // yet.
    if (!target.IsValid())
        return false;
    const auto document = BuildReportJSON();
    if (!document)
        return false;
    if (!WriteTemplate(target, document->toJson(QJsonDocument::Indented)))
        return false;
    // Path and name change only after the write has succeeded, so each earlier return leaves them
    // as they were, unlike in SaveReportAs.
    canvas->ReportPath = FileReference(target);
    canvas->ReportName = target.Name();
    ClearHistories();
    RaiseToolbar();
    UpdateWindowTitle(target.Name());
    return true;
}

bool DesignerCC::SaveReportAs()
{
    DesignCanvas* canvas = GetDesigner();
    const FolderItem target = AskSaveFileName ? AskSaveFileName(QStringLiteral("MyReport")) : FolderItem();
    if (!target.IsValid())
        return false;
    // The chosen file is the layout's from here on, written or not; the
    // template names it, so it is in place before the template is built.
    canvas->ReportPath = FileReference(target);
    canvas->ReportName = target.Name();
    const auto document = BuildReportJSON();
    // Without a document the write is not tried, and after either failure the histories stay
    // uncleared. The compact form differs from SaveReport's indented one in white space only.
    if (!document || !WriteTemplate(target, document->toJson(QJsonDocument::Compact)))
        return false;
    UpdateWindowTitle(target.Name());
    ClearHistories();
    RaiseToolbar();
    return true;
}

QString DesignerCC::SaveReportText()
{
    // Hands the template to the caller instead of a file, and leaves the canvas's path and name
    // alone. The histories are cleared as after a save, so keeping the text is up to the caller.
    // An empty result means there was no document, since even an empty JSON object has its braces.
    const auto document = BuildReportJSON();
    if (!document)
        return QString();
    const QString text = QString::fromUtf8(document->toJson(QJsonDocument::Compact));
    ClearHistories();
    RaiseToolbar();
    return text;
}

OrderedJsonArray DesignerCC::BuildReportBands() const
{
    // In list order, hidden bands too: the list order is the designer's own.
    OrderedJsonArray bands;
    // Empty slots are skipped, so an index in the array can differ from the one in aroBands: a
    // list of band, null, band is written as two entries.
    for (const std::shared_ptr<PAF_PrintKit::PrintBand>& band : GetDesigner()->aroBands)
        if (band)
            bands.append(band->SerializeJSON());
    return bands;
}
