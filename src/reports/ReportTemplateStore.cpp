#include "reports/ReportTemplateStore.h"

#include "common/modAppGlobals.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "reports/CReportTemplate.h"
#include "reports/ReportTemplateFileType.h"
#include "reports/ReportTemplateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const QString kTable = QStringLiteral("ReportTemplates");
const QString kUnableToWrite = QStringLiteral("Unable to write file.");

} // namespace

ReportTemplateStore::ReportTemplateStore(std::shared_ptr<SQLiteDatabase> show, QString folder,
                                         std::function<void()> markShowChanged, Prompts* prompts)
    : mShow(std::move(show)), mFolder(std::move(folder)), mMarkShowChanged(std::move(markShowChanged)), mPrompts(prompts)
{}

Prompts& ReportTemplateStore::prompts() const { return mPrompts ? *mPrompts : Prompts::instance(); }

void ReportTemplateStore::tellRefusal(bool failed) const
{
    if (failed && mShow->Refused())
        prompts().MsgBox(mShow->ErrorMessage());
}

void ReportTemplateStore::markChanged() const
{
    if (mMarkShowChanged)
        mMarkShowChanged();
}

QString ReportTemplateStore::DuplicateNameMessage()
{
    return QStringLiteral("A Report Template already exists in the show with that name.");
}

QString ReportTemplateStore::DeleteQuestion(const QString& name)
{
    return QStringLiteral("Are you sure you want to Delete from the show the Report Template ? ") + fw::EndOfLine() + name;
}

// ===================================================================
// Lists
// ===================================================================

QList<ReportTemplateStore::ShowTemplate> ReportTemplateStore::ShowTemplates() const
{
    QList<ShowTemplate> rows;
    if (!mShow)
        return rows;
    const QString sql = QStringLiteral("SELECT * FROM ReportTemplates ORDER BY Template_Name");
    const bool ok = mShow->SelectEach(sql, {}, [&rows](const SQLiteRow& row) {
        rows.append({row.Text(QStringLiteral("UUID")), row.Text(QStringLiteral("Template_Name"))});
        return true;
    });
    if (!ok) {
        ShowDBQuery::LogSelectError(*mShow, sql);
        rows.clear();
    }
    return rows;
}

QList<ReportTemplateStore::FolderTemplate> ReportTemplateStore::FolderTemplates() const
{
    const QFileInfo folder(mFolder);
    if (!folder.isDir()) {
        modAppGlobals::WriteDebugLog(folder.fileName());
        return {};
    }
    return TemplatesUnder(folder.absoluteFilePath());
}

QList<ReportTemplateStore::FolderTemplate> ReportTemplateStore::TemplatesUnder(const QString& folder)
{
    QList<FolderTemplate> files;
    for (const QFileInfo& entry : ReportTemplateFolder::WalkTemplateFiles(folder))
        files.append({entry.fileName(), QDir::toNativeSeparators(entry.absoluteFilePath())});
    return files;
}

QString ReportTemplateStore::TemplateNameOfFile(const QString& displayName)
{
    const QString& extension = ReportTemplateFileType()->Extensions;
    QString name = displayName;
    const qsizetype at = name.indexOf(extension, 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.remove(at, extension.size());
    return name;
}

bool ReportTemplateStore::DoesDBReportExist(const QString& name) const
{
    if (!mShow)
        return false;
    bool found = false;
    const QString sql = QStringLiteral("SELECT rowID FROM ReportTemplates WHERE Template_Name = ?");
    const bool ok = mShow->SelectEach(
        sql, [&name](SQLiteBinder& b) { b.Text(0, name); },
        [&found](const SQLiteRow&) {
            found = true;
            return false;
        });
    if (!ok) {
        ShowDBQuery::LogSelectError(*mShow, sql);
        return false;
    }
    return found;
}

// ===================================================================
// File to show
// ===================================================================

bool ReportTemplateStore::MoveToShow(const QString& displayName, const QString& path)
{
    const QString name = TemplateNameOfFile(displayName);
    if (DoesDBReportExist(name)) {
        prompts().MsgBox(DuplicateNameMessage());
        return false;
    }
    FileToDB(name, path);
    return true;
}

bool ReportTemplateStore::FileToDB(const QString& name, const QString& path)
{
    if (!mShow)
        return false;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        prompts().MsgBox(QStringLiteral("Unable to read file."));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        prompts().MsgBox(QStringLiteral("Unable to read file."));
        return false;
    }
    // The text as the file holds it, a leading byte-order mark included.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8(bytes);
    if (text.isEmpty())
        return false;

    CReportTemplate record(mShow, kTable);
    record.Template_Name = name;
    record.Template_Data = text;
    record.Save();
    if (record.Error()) {
        prompts().MsgBox(QStringLiteral("Error adding report to DB.") + fw::EndOfLine() + record.ErrorMessage());
        return false;
    }
    markChanged();
    return true;
}

// ===================================================================
// Show templates
// ===================================================================

std::shared_ptr<CReportTemplate> ReportTemplateStore::loadTemplate(const QString& uuid) const
{
    auto record = std::make_shared<CReportTemplate>(uuid, mShow, kTable);
    record->Load();
    return record;
}

bool ReportTemplateStore::DeleteTemplate(const QString& uuid, const QString& name)
{
    if (!mShow)
        return false;
    Prompts::Dialog question;
    question.icon = Prompts::Icon::Caution;
    question.actionCaption = QStringLiteral("Delete");
    question.cancelVisible = true;
    question.alternateVisible = false;
    question.message = DeleteQuestion(name);
    question.explanation = QStringLiteral("You will not be unable to undo this action. ");
    if (prompts().ShowDialog(question) != Prompts::Button::Action)
        return false;

    // The list shows the table as it then is; only a refusal is told.
    const std::shared_ptr<CReportTemplate> record = loadTemplate(uuid);
    if (!record->IsNew()) {
        record->Delete();
        tellRefusal(record->Error());
    }
    markChanged();
    return true;
}

bool ReportTemplateStore::RenameTemplate(const QString& uuid, const QString& name, const NameAsker& askName)
{
    if (!mShow || !askName)
        return false;
    QString proposed = name + QStringLiteral("_copy");
    for (;;) {
        const QString newName = askName(proposed);
        if (newName.isEmpty())
            return false;
        if (DoesDBReportExist(newName)) {
            prompts().MsgBox(DuplicateNameMessage());
            return false;
        }
        const std::shared_ptr<CReportTemplate> record = loadTemplate(uuid);
        // The save is an update of the loaded row. Without one (a row gone, a row
        // without a UUID) the record's save would insert a template that has a name
        // but no text, so nothing is written. The list shows the table as it then
        // is; only a refusal is told.
        if (!record->IsNew()) {
            record->Template_Name = newName;
            record->Save();
            // A name the show refused is asked for again, the typed name
            // offered, for OK to store it once the show is free.
            if (record->Error() && mShow->Refused()) {
                tellRefusal(true);
                proposed = newName;
                continue;
            }
        }
        markChanged();
        return true;
    }
}

// ===================================================================
// Show to file
// ===================================================================

bool ReportTemplateStore::CopyToFile(const QString& uuid)
{
    if (!mShow)
        return false;
    const std::shared_ptr<CReportTemplate> record = loadTemplate(uuid);
    // A row that did not load (gone, or without a UUID) leaves the record
    // empty: written out it would be a ".orv_report" holding nothing, shown
    // in the folder list as if the template had been copied.
    if (record->IsNew())
        return false;
    return DBToFile(*record);
}

bool ReportTemplateStore::DBToFile(const CReportTemplate& reportTemplate)
{
    const QString fileName = reportTemplate.Template_Name + ReportTemplateFileType()->Extensions;
    const QDir folder(mFolder);
    const QString path = QDir::cleanPath(folder.absoluteFilePath(fileName));
    // The name is taken as it stands; only one that would lead out of the
    // folder is refused.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(folder.absolutePath())) {
        prompts().MsgBox(kUnableToWrite);
        return true;
    }
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink()) {
        prompts().MsgBox(QStringLiteral("File with that name already exists."));
        return false;
    }

    // The folder is never made here: without it the write fails. A write the
    // disk cuts short leaves no half template to be listed.
    if (!WholeFileWriter::Write(path, reportTemplate.Template_Data.toUtf8(), QIODevice::WriteOnly | QIODevice::NewOnly).Ok())
        prompts().MsgBox(kUnableToWrite);
    return true;
}
