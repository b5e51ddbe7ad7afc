#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CReportTemplate;
class Prompts;
class SQLiteDatabase;

// Moves report templates between the open show (table ReportTemplates, through
// CReportTemplate) and the template folder ("Report Layout Templates"): stores
// a file in the show, writes a show template out to a file, renames and
// deletes show templates. Both directions copy; neither removes its source.
//
// It knows no window: the show's connection, the folder, a call that marks the
// show changed and the prompt service are handed in (the prompt service in use
// at each call when none is given). Show writes go straight to the table and
// cannot be undone. Template names are unique within the show by exact,
// case-sensitive comparison; the table does not enforce it, so every store and
// rename checks first.
//
// Failures reach the user through the prompt service and never raise: an
// unreadable file, a refused insert, a file that exists already, a write that
// failed. A delete or rename that the show refuses shows nothing, the list being
// rebuilt from the table as it then is, unless another program's read of the
// file held it back past the busy wait: the database's message says so. A template is written out only where no file of
// its name exists: the file is named by the template's name as it stands (a
// name that would lead out of the folder is refused) and created new. The
// folder is never created.
//
// Main thread only (it asks the user).
class ReportTemplateStore {
public:
    // A template of the show as the manager lists it: its name and its UUID,
    // the row's tag.
    struct ShowTemplate {
        QString uuid;
        QString name;
    };
    // A template file found under the folder: its display name (with the
    // extension) and its full native path.
    struct FolderTemplate {
        QString name;
        QString path;
    };
    // Asks the user for a template's new name, offering `proposed`; an empty
    // answer means cancelled.
    using NameAsker = std::function<QString(const QString& proposed)>;

    ReportTemplateStore(std::shared_ptr<SQLiteDatabase> show, QString folder, std::function<void()> markShowChanged,
                        Prompts* prompts = nullptr);

    const QString& Folder() const { return mFolder; }

    // The show's templates ordered by Template_Name as the database orders text
    // (byte order: "Zed" before "abc"). Empty without a show or on a failed
    // query (logged as the show's selects log).
    QList<ShowTemplate> ShowTemplates() const;

    // The template files under the folder, depth first: each folder's entries in
    // name order, a sub-folder's files at the sub-folder's place. Links to
    // folders are not followed, so a link back into the tree cannot loop. A
    // missing folder (or a file in its place) gives none and logs its name.
    QList<FolderTemplate> FolderTemplates() const;
    // The walk alone, of any folder.
    static QList<FolderTemplate> TemplatesUnder(const QString& folder);
    // A file's template name: its display name without the first occurrence of
    // the template extension ("Rig.orv_report.orv_report" gives "Rig.orv_report").
    static QString TemplateNameOfFile(const QString& displayName);

    // Whether a show template has exactly this name (letter case counts).
    bool DoesDBReportExist(const QString& name) const;

    // Copies a chosen file into the show under its template name, refusing a
    // name in use ("A Report Template already exists in the show with that
    // name."). True when the show list must be built again, which is whenever
    // the name was not refused.
    bool MoveToShow(const QString& displayName, const QString& path);
    // Stores the file at `path` under `name`: nothing for a missing or empty
    // file; "Unable to read file." for one that cannot be read. The text is
    // stored as read, a leading byte-order mark included, never parsed; the
    // record's Template_Type stays empty. True when a row was added (the show
    // is then marked changed).
    bool FileToDB(const QString& name, const QString& path);

    // Each of the following answers whether the show list must be built again.
    // After the user confirms, deletes the show template with that UUID (its
    // name is shown in the question).
    bool DeleteTemplate(const QString& uuid, const QString& name);
    // Renames the show template with that UUID, offering its name followed by
    // "_copy"; a name already in the show (its own included) is refused. Only
    // the name of the loaded row changes; with no row loaded nothing is written.
    // The show is marked changed whenever a name was accepted.
    bool RenameTemplate(const QString& uuid, const QString& name, const NameAsker& askName);

    // Writes the show template with that UUID out. True when the folder list
    // must be built again; a row that does not load writes nothing.
    bool CopyToFile(const QString& uuid);
    // Writes a loaded template to "<name>.orv_report" at the top of the folder,
    // its text as UTF-8 without a byte-order mark. True when the folder list must
    // be built again (after a write, or after a failed one); false when a file
    // of that name exists.
    bool DBToFile(const CReportTemplate& reportTemplate);

    // The messages the user sees.
    static QString DuplicateNameMessage();
    static QString DeleteQuestion(const QString& name);

private:
    std::shared_ptr<CReportTemplate> loadTemplate(const QString& uuid) const;
    // Shows the database's message when a failed write was held back by another
    // program's read (or another task's transaction).
    void tellRefusal(bool failed) const;
    void markChanged() const;
    Prompts& prompts() const;

    std::shared_ptr<SQLiteDatabase> mShow;
    QString mFolder;
    std::function<void()> mMarkShowChanged;
    Prompts* mPrompts = nullptr;
};
