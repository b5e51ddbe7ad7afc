#include "app/App.h"

#include "common/WorkingFolder.h"
#include "common/FileTypes.h"
#include "common/modAppGlobals.h"
#include "common/modMessages.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

App& App::instance()
{
    static App* app = new App();
    return *app;
}

namespace {

QString showDocumentExtension()
{
    if (!FileTypesDocument::ShowDocument())
        FileTypesDocument::Create();
    return FileTypesDocument::ShowDocument()->Extensions;
}

template <typename F>
auto renamed(const char* where, F work)
{
    try {
        return work();
    } catch (OrvException& e) {
        e.setMessage(QString::fromLatin1(where));
        throw;
    } catch (const std::exception&) {
        throw OrvException(QString::fromLatin1(where));
    }
}

} // namespace

std::optional<FolderItem> App::CreateTempFile(const QString& fileName)
{
    return renamed("App.CreateTempFile", [&]() -> std::optional<FolderItem> {
        if (fileName.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("No name for New file."));
            return std::nullopt;
        }
        const QString folder = WorkingFolder::instance().Path();
        if (folder.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("Unable to get Temporary Folder"));
            return std::nullopt;
        }
        FolderItem dir(folder);
        if (!dir.Exists())
            dir.CreateFolder();
        return dir.Child(fileName + showDocumentExtension());
    });
}

std::optional<FolderItem> App::CopyToTempFile(const FolderItem& inSourceFile)
{
    return renamed("App.CopyToTempFile", [&]() -> std::optional<FolderItem> {
        if (!inSourceFile.IsValid() || !inSourceFile.Exists()) {
            Prompts::instance().MsgBox(QStringLiteral("File does not exist"));
            return std::nullopt;
        }
        const QString folder = WorkingFolder::instance().Path();
        if (folder.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("Unable to get ORV ApplicationData Folder"));
            return std::nullopt;
        }
        FolderItem dir(folder);
        if (!dir.Exists())
            dir.CreateFolder();
        FolderItem target = dir.Child(inSourceFile.Name());
        // A working copy left from an earlier opening of the same file is
        // replaced: the user's own file is the one to edit.
        if (target.Exists())
            target.Remove();
        FolderItem source = inSourceFile;
        source.CopyFileTo(dir);
        const int code = source.LastErrorCode() != 0 ? source.LastErrorCode() : target.LastErrorCode();
        if (code != 0) {
            ShowFileError(code, QStringLiteral("CopyToTempFile-inSourceFile.CopyFileTo"));
            modAppGlobals::WriteDebugLog(QStringLiteral("CopyToTempFile - File Error : ") + QString::number(code)
                                             + QStringLiteral(" inSourceFile = ")
                                             + QDir::fromNativeSeparators(inSourceFile.NativePath())
                                             + QStringLiteral(" tempFolder = ") + QDir::fromNativeSeparators(folder),
                                         true);
            return std::nullopt;
        }
        // A show opened from a read-only file can still be edited through its copy.
        QFile copy(target.NativePath());
        copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        return target;
    });
}

bool App::MoveToTrash(const FolderItem& trashFile)
{
    return renamed("App.MoveToTrash", [&]() { return QFile::moveToTrash(trashFile.NativePath()); });
}

namespace {

// Moves a recovered working copy to `destination`, replacing a file there the
// user agreed to overwrite only once the copy is safely beside it, and checks
// that it arrived whole. Answers the framework error code (0: success).
int moveRecoveredCopy(const FolderItem& copy, const QString& destination)
{
    const qint64 size = QFileInfo(copy.NativePath()).size();
    const QFileInfo dest(destination);
    FolderItem folder(dest.absolutePath());
    if (!folder.Exists())
        return FolderItem::DestDoesNotExistError;
    const QString staging = dest.absolutePath() + QStringLiteral("/.") + dest.fileName() + QStringLiteral(".recovering");
    QFile::remove(staging);
    FolderItem moving = copy;
    if (!moving.MoveFileTo(FolderItem(staging)))
        return moving.LastErrorCode();
    if (QFileInfo(staging).size() != size) {
        // Put it back rather than leave a damaged copy anywhere.
        moving.MoveFileTo(FolderItem(copy.NativePath()));
        return FolderItem::FileInUse;
    }
    if (dest.exists() && !QFile::remove(destination)) {
        moving.MoveFileTo(FolderItem(copy.NativePath()));
        return FolderItem::AccessDenied;
    }
    if (!QFile::rename(staging, destination)) {
        moving.MoveFileTo(FolderItem(copy.NativePath()));
        return FolderItem::AccessDenied;
    }
    return QFileInfo(destination).size() == size ? 0 : FolderItem::FileInUse;
}

void offerRecovery(App& app, const FolderItem& item)
{
    modAppGlobals::WriteDebugLog(QStringLiteral("Temp File - ") + item.Name(), true);
    if (FileType::TypeNameOfFile(item.Name()).compare(FileTypesDocument::ShowDocument()->Name, Qt::CaseInsensitive) != 0)
        return;
    if (item.Name().compare(QLatin1String("IMPORT_TEMP_FILE_155424"), Qt::CaseInsensitive) == 0)
        return;

    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("An unsaved file has been found.\nWould you like to save it ?\nFile : ") + item.Name();
    d.explanation = QStringLiteral("If you do not Save the file, it will be moved to the Trash. ");
    d.actionCaption = QStringLiteral("Save");
    d.cancelVisible = true;
    const Prompts::Button answer = Prompts::instance().ShowDialog(d);

    auto trash = [&] {
        if (!app.MoveToTrash(item))
            Prompts::instance().MsgBox(QStringLiteral("An error occured moving the file to the Trash."));
    };
    if (answer == Prompts::Button::Action) {
        const QString destination = Prompts::instance().SaveFile(
            QStringLiteral("Save"), QString(), QStringLiteral("Recovered_") + item.Name(),
            {{FileTypesDocument::ShowDocument()->Name, {QStringLiteral("*") + FileTypesDocument::ShowDocument()->Extensions}}});
        if (destination.isEmpty()) {
            trash();
            return;
        }
        const int code = moveRecoveredCopy(item, destination);
        if (code != 0 && code != FolderItem::FileNotFound) {
            ShowFileError(code, QString());
            modAppGlobals::WriteDebugLog(QStringLiteral("CheckForTempFile - MoveFileTo Error : ") + QString::number(code), true);
        }
    } else if (answer == Prompts::Button::Cancel) {
        trash();
    }
}

} // namespace

void App::CheckForTempFile()
{
    renamed("App.CheckForTempFile", [&] {
        modAppGlobals::WriteDebugLog(QStringLiteral("CheckForTempFile"), true);
        WorkingFolder& wf = WorkingFolder::instance();
        const QString path = wf.Path();
        if (path.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("Unable to get Temporary Folder"));
            return;
        }
        if (!wf.OwnsSharedFolder()) {
            modAppGlobals::WriteDebugLog(
                QStringLiteral("CheckForTempFile - the working folder belongs to another running Orvane"), true);
            return;
        }
        if (!FileTypesDocument::ShowDocument())
            FileTypesDocument::Create();
        FolderItem folder(path);
        QList<FolderItem> items;
        for (const FolderItem& i : folder.Children())
            if (i.Name() != WorkingFolder::LockFileName())
                items << i;
        if (!folder.Exists() || items.isEmpty())
            return;
        modAppGlobals::WriteDebugLog(
            QStringLiteral("CheckForTempFile found ") + QString::number(items.size()) + QStringLiteral(" files"), true);
        for (qsizetype n = items.size(); n-- > 0;)
            offerRecovery(*this, items[n]);
        // Copies left by a second program that ended without closing its show.
        for (const FolderItem& sub : items)
            if (sub.IsFolder() && sub.Name().startsWith(QLatin1String("Instance ")) && WorkingFolder::IsAbandoned(sub.NativePath())) {
                const QList<FolderItem> left = sub.Children();
                for (qsizetype n = left.size(); n-- > 0;)
                    if (left[n].Name() != WorkingFolder::LockFileName())
                        offerRecovery(*this, left[n]);
                QDir(sub.NativePath()).removeRecursively();
            }
    });
}

windMain* App::CreateNewDocument()
{
    if (mDocument) {
        mDocument->close();
        // A close the user cancelled keeps the show and stops here.
        if (mDocument && !mDocument->isHidden())
            return nullptr;
        if (mDocument && mDocument->IsCurrentDocument())
            return nullptr;
    }
    // A working copy of that name may be left from an earlier run; it is
    // never reused or overwritten.
    std::optional<FolderItem> temp = CreateTempFile(QStringLiteral("Untitled"));
    for (int n = 2; temp && temp->Exists() && n < 1000; ++n)
        temp = CreateTempFile(QStringLiteral("Untitled ") + QString::number(n));
    if (!temp || temp->Exists())
        return nullptr;
    auto db = SQLiteDatabase::create(temp->NativePath());
    if (!db->CreateDatabase()) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to create the show document: ") + db->ErrorMessage());
        return nullptr;
    }
    auto* window = new windMain();
    mDocument = window;
    window->showDB = db;
    window->mTempShowFile = temp;
    window->MakeCurrentDocument();
    window->InitWindow();
    window->CreateReferenceImageCache();
    window->show();
    return window;
}
