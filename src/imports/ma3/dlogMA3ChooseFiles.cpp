/*
 * Fills the available list by walking the chosen folder, takes files back out of the import list,
 * and on OK runs the import and then refreshes the show. The walk appends a list row and a path to
 * mAvailableFileArray together, so one index means the same file in both. The import takes its
 * paths from the import list's row tags, puts them in import order and hands them to a progress
 * dialog that returns once it has closed. The show's arrays, tracked data and views are rebuilt
 * after that.
 */
#include "imports/ma3/dlogMA3ChooseFiles.h"

#include "common/progress/dlogGenericProgress.h"
#include "common/modAppGlobals.h"
#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ma3/MA3_XML.h"
#include "imports/ma3/dlogConsoleImportProgressMA3.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/FwListBox.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <algorithm>

dlogMA3ChooseFiles::dlogMA3ChooseFiles(IConsoleDataHost& host, DocContext& ctx, std::function<void()> showImportLog,
                                       QWidget* parent)
    : dlogMA2ChooseFiles(host, ctx, std::move(showImportLog), parent)
{
    setObjectName(QStringLiteral("dlogMA3ChooseFiles"));
    setWindowTitle(QStringLiteral("Import grandMA3 XML Files"));
    if (auto* note = findChild<QLabel*>(QStringLiteral("lablChooseNote")))
        note->setText(QStringLiteral("Typically you need to choose the 'grandMA3' folder."));
    // The folder button first, then the two lists, the list buttons, OK and Cancel.
    QWidget* previous = nullptr;
    // A name that is not found leaves previous null, so the pairs on both sides of it are passed
    // over and the chain goes on after them.
    for (const char* name : {"bevlChooseFolder", "listAvailableFiles", "listFilesToImport", "bevlAddAll", "bevlRemoveAll",
                             "bevlAdd", "bevlRemove", "pushOK", "pushCancel"}) {
        auto* widget = findChild<QWidget*>(QLatin1String(name));
        if (previous && widget)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void dlogMA3ChooseFiles::PopulateAvailableFiles()
{
    listAvailableFiles->DeleteAllRows();
    mAvailableFileArray.clear();
    // Folders left over from an earlier walk would count as entered, and choosing the same folder
    // again would list nothing.
    mEnteredFolders.clear();
    if (!mSelectedFolder.isEmpty())
        ProcessFolderContents(mSelectedFolder);
}

void dlogMA3ChooseFiles::ProcessFolderContents(const QString& folder)
{
    const QFileInfo folderInfo(folder);
    // The canonical path has its links resolved, so a link in show/a pointing back to show gives a
    // path already in the set and the recursion ends there. It is empty for a folder that does not
    // exist.
    const QString canonical = folderInfo.canonicalFilePath();
    if (canonical.isEmpty() || mEnteredFolders.contains(canonical))
        return;
    // Entered before the subfolders are walked; otherwise a link back up would be followed without
    // end.
    mEnteredFolders.insert(canonical);
    QDir dir(folder);
    // A folder that cannot be read lists nothing.
    const QFileInfoList entries
        = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    // The test is that the name contains ".xml", so cues.XML and cues.xml.bak are both listed.
    QFileInfoList folders, files;
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            folders << entry;
        else if (entry.fileName().contains(QLatin1String(".xml"), Qt::CaseInsensitive))
            files << entry;
    }
    // Subfolders in the order the file system lists them; only the files are sorted.
    for (const QFileInfo& sub : folders)
        ProcessFolderContents(sub.filePath());
    // Names that differ only in letter case compare as 0, and the stable sort keeps them in the
    // order the folder gave them.
    std::stable_sort(files.begin(), files.end(),
                     [](const QFileInfo& a, const QFileInfo& b) { return FolderItemCompare(a.fileName(), b.fileName()) < 0; });
    const QString folderName = folderInfo.fileName();
    for (const QFileInfo& file : files) {
        listAvailableFiles->AddRow({file.fileName()});
        listAvailableFiles->Cell(listAvailableFiles->LastIndex(), 1, folderName);
        mAvailableFileArray << file.filePath();
    }
}

int dlogMA3ChooseFiles::FolderItemCompare(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

void dlogMA3ChooseFiles::Action_RemoveFile()
{
    // Runs from the last row up because a removal shifts the rows below it: with rows 1 and 2
    // selected, removing 2 first leaves 1 where it was.
    for (int64_t n = listFilesToImport->ListCount() - 1; n >= 0; --n) {
        if (!listFilesToImport->Selected(n))
            continue;
        const QString name = listFilesToImport->Cell(n, 0);
        for (int64_t i = 0; i < listAvailableFiles->ListCount(); ++i)
            if (listAvailableFiles->Cell(i, 0).compare(name, Qt::CaseInsensitive) == 0)
                listAvailableFiles->CellTag(i, 0, false);
        listFilesToImport->RemoveRow(n);
    }
}

QStringList dlogMA3ChooseFiles::FilesToImport() const
{
    QStringList files;
    for (int64_t i = 0; i < listFilesToImport->ListCount(); ++i)
        files << listFilesToImport->RowTag(i).toString();
    return files;
}

void dlogMA3ChooseFiles::Action_DoImport()
{
    try {
        mHost.SetImportLogOptions(mCtx.log->LogOnlyErrors(), true);
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        bool buildTracking = false;
        // Declared out here because the time spent in boxes is read from it after the run.
        std::unique_ptr<dlogConsoleImportProgressMA3> progress;
        if (mSelectedFolder.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("No folder selected."));
        } else if (listFilesToImport->ListCount() == 0) {
            Prompts::instance().MsgBox(QStringLiteral("No files selected to import."));
        } else {
            const QStringList order = MA3_XML::ImportOrder(FilesToImport());
            if (!order.isEmpty()) {
                // Given this dialog's parent rather than the dialog itself, which is hidden before
                // the run starts.
                progress = std::make_unique<dlogConsoleImportProgressMA3>(mHost, mCtx, parentWidget());
                progress->Progress().SetProgressMaximum(listFilesToImport->ListCount());
                hide();
                buildTracking = progress->ProcessFileList(order);
            }
        }
        const qint64 end = QDateTime::currentMSecsSinceEpoch();
        // The boxes that told kept-out files were the user's time, not the import's.
        const qint64 inBoxes = progress ? progress->TimeInBoxesMs() : 0;
        // Milliseconds to seconds: a run of 12000 ms with 4500 ms in boxes is logged as 7.5.
        mCtx.log->LogText(QStringLiteral("Import took : ") + fw::Str(double(end - start - inBoxes) / 1000.0)
                              + QStringLiteral(" Seconds"),
                          false);
        mHost.BuildSequenceArray();
        mHost.BuildPresetTypeArray();
        if (buildTracking) {
            mHost.CreateTrackedCueDataDB();
            mHost.BuildTrackedCueDataDB();
        }
        dlogGenericProgress updating(parentWidget());
        updating.ShowDialog(QStringLiteral("Updating Views..."));
        mHost.MakeShowDocumentDirty();
        accept();
        progress.reset();
        mHost.RefreshConsoleDataViews(false);
        const qint64 refreshed = QDateTime::currentMSecsSinceEpoch();
        // Counted from the end of the import, so the array and tracking rebuilds are part of this
        // time too.
        mCtx.log->LogText(QStringLiteral("View refresh took : ") + fw::Str(double(refreshed - end) / 1000.0)
                              + QStringLiteral(" Seconds"),
                          false);
        updating.close();
        if (mShowImportLog)
            mShowImportLog();
    } catch (OrvException& e) {
        // Caught by reference and rethrown with a bare throw, so the caller gets this same
        // exception with the message set here.
        e.setMessage(QStringLiteral("dlogMA3ChooseFiles.Action_DoImport"));
        throw;
    }
}
