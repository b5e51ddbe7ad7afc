/*
 * Lets the user choose a folder, move XML files from the list of those found to the list to
 * import, and run the import on them. Each button sends an action name through UserActionDispatch
 * to its handler. Choosing a folder fills the available list and, row for row, mAvailableFileArray
 * with the file paths. Adding a file copies its path into the import row's tag and marks the
 * available row as taken. Confirming collects those tags, orders them, runs the progress dialog
 * and then updates the host's data and views.
 */
#include "imports/ma2/dlogMA2ChooseFiles.h"

#include "common/progress/dlogGenericProgress.h"
#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ma2/MA2ExportFiles.h"
#include "imports/ma2/dlogConsoleImportProgressMA2.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

dlogMA2ChooseFiles::dlogMA2ChooseFiles(IConsoleDataHost& host, DocContext& ctx, std::function<void()> showImportLog,
                                       QWidget* parent)
    : QDialog(parent), mHost(host), mCtx(ctx), mShowImportLog(std::move(showImportLog))
{
    setObjectName(QStringLiteral("dlogMA2ChooseFiles"));
    setWindowTitle(QStringLiteral("Import grandMA2 XML Files"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(663, 424));
    auto label = [this](const char* name, const QString& text, QRect place, Qt::Alignment align = Qt::AlignLeft) {
        // The dialog is the parent of this label and so deletes it; the lists and buttons below
        // are owned the same way.
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    label("Label1", QStringLiteral("Folder :"), {20, 16, 56, 20});
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    box->setGeometry(88, 14, 483, 24);
    // Made after the group box whose area it lies in, since Qt stacks a later sibling on top.
    lablSelectedFolder = label("lablSelectedFolder", QStringLiteral("No Folder Selected"), {96, 16, 467, 20});
    label("lablChooseNote", QStringLiteral("Typically you need to choose the 'gma2' folder."), {20, 48, 623, 20});
    label("Label2", QStringLiteral("Files In Folder"), {85, 80, 120, 20}, Qt::AlignHCenter);
    label("Label3", QStringLiteral("Files to Import"), {461, 80, 100, 20}, Qt::AlignHCenter);
    QLabel* note = label("textNote", QStringLiteral("Only xml files will be displayed."), {61, 384, 169, 16}, Qt::AlignHCenter);
    QFont small = note->font();
    small.setPointSize(9);
    note->setFont(small);

    auto list = [this](const char* name, int left, int columns) {
        auto* l = new FwListBox(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(left, 112, 250, 260);
        l->ColumnCount(columns);
        l->HasHeading(true);
        l->SelectionType(1);
        return l;
    };
    listAvailableFiles = list("listAvailableFiles", 20, 2);
    // The two widths add up to the list's 250 pixels.
    listAvailableFiles->ColumnWidths(QStringLiteral("175,75"));
    listAvailableFiles->Heading(0, QStringLiteral("Files"));
    listAvailableFiles->Heading(1, QStringLiteral("Folder"));
    listFilesToImport = list("listFilesToImport", 393, 1);
    listFilesToImport->Heading(0, QStringLiteral("Files"));

    auto button = [this](const char* name, const QString& text, QRect place, const char* action) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(place);
        const QString act = QLatin1String(action);
        // Gives the guard a name for the place of the failure, for example
        // "dlogMA2ChooseFiles.pushOK_Action".
        const QString event = QLatin1Char('.') + QLatin1String(name) + QStringLiteral("_Action");
        // What the action raises goes to the program's unhandled-exception
        // handling, not through the event loop.
        connect(b, &QPushButton::clicked, this,
                [this, act, event] { EventGuard::Run(objectName() + event, [&] { UserActionDispatch(act, QString()); }); });
        return b;
    };
    button("bevlChooseFolder", QStringLiteral("Choose"), {583, 16, 60, 22}, "Choose Folder");
    button("bevlAddAll", QStringLiteral("Add All"), {291, 112, 80, 22}, "Add All Files");
    button("bevlRemoveAll", QStringLiteral("Remove All"), {291, 146, 80, 22}, "Remove All Files");
    button("bevlAdd", QStringLiteral("Add >>"), {291, 180, 80, 22}, "Add File");
    button("bevlRemove", QStringLiteral("Remove"), {291, 214, 80, 22}, "Remove File");
    // OK stands left of Cancel, as the dialog's opening swaps them.
    pushOK = button("pushOK", QStringLiteral("OK"), {471, 384, 80, 20}, "Confirm Dialog");
    pushCancel = button("pushCancel", QStringLiteral("Cancel"), {563, 384, 80, 20}, "Cancel Dialog");
    DialogKeys::Set(this, pushOK, pushCancel);
}

dlogMA2ChooseFiles::~dlogMA2ChooseFiles() = default;

// Blocks until accept() or reject() has closed the dialog; the result is not passed on.
void dlogMA2ChooseFiles::ShowDialog() { exec(); }

void dlogMA2ChooseFiles::UserActionDispatch(const QString& action, const QString& parameter)
{
    (void)parameter;
    // The whole name has to match, letter case aside; an unknown action does nothing.
    const auto is = [&action](const char* name) { return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Choose Folder"))
        Action_ChooseFolder();
    else if (is("Add File"))
        Action_AddFile();
    else if (is("Add All Files"))
        Action_AddAllFiles();
    else if (is("Remove File"))
        Action_RemoveFile();
    else if (is("Remove All Files"))
        Action_RemoveAllFiles();
    else if (is("Confirm Dialog"))
        Action_DoImport();
    else if (is("Cancel Dialog"))
        reject();
}

void dlogMA2ChooseFiles::Action_ChooseFolder()
{
    // An empty result replaces the earlier folder as well: the label says so, the available list
    // is emptied and Action_DoImport asks for a folder. Files already in the import list stay
    // there, so files of several folders can be gathered.
    mSelectedFolder = Prompts::instance().SelectFolder(QString(), QString());
    lablSelectedFolder->setText(mSelectedFolder.isEmpty() ? QStringLiteral("No Folder Selected")
                                                          : QFileInfo(mSelectedFolder).fileName());
    PopulateAvailableFiles();
}

void dlogMA2ChooseFiles::PopulateAvailableFiles()
{
    // Rows and paths are emptied together, because row i of the list finds its path at index i of
    // the array.
    listAvailableFiles->DeleteAllRows();
    mAvailableFileArray.clear();
    // Has to come before the QDir below, which takes an empty path as the working directory.
    if (mSelectedFolder.isEmpty())
        return;
    QDir folder(mSelectedFolder);
    if (!folder.isReadable()) {
        Prompts::instance().MsgBox(QStringLiteral("The folder ") + QFileInfo(mSelectedFolder).fileName()
                                   + QStringLiteral(" could not be read."));
        return;
    }
    // The folder's own files come first, then those of its direct subfolders. The search goes one
    // level down: with "gma2" chosen, files in "gma2/a" are listed and those in "gma2/a/b" are
    // not.
    ProcessDirectoryContents(mSelectedFolder);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted))
        ProcessDirectoryContents(entry.filePath());
}

void dlogMA2ChooseFiles::ProcessDirectoryContents(const QString& folder)
{
    if (folder.isEmpty())
        return;
    QFileInfoList taken;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted))
        if (entry.fileName().contains(QLatin1String(".xml"), Qt::CaseInsensitive))
            taken << entry;
    // Sorted within this one folder, so the list stays grouped by folder. Names that differ only
    // in letter case keep the order they were read in.
    std::stable_sort(taken.begin(), taken.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.fileName().compare(b.fileName(), Qt::CaseInsensitive) < 0;
    });
    const QString folderName = QFileInfo(folder).fileName();
    for (const QFileInfo& file : taken) {
        // AddRow fills the first column and the folder name goes into the second of the row just
        // added. The path is appended in the same pass to keep list and array in step.
        listAvailableFiles->AddRow({file.fileName()});
        listAvailableFiles->Cell(listAvailableFiles->LastIndex(), 1, folderName);
        mAvailableFileArray << file.filePath();
    }
}

void dlogMA2ChooseFiles::add(bool selectedOnly)
{
    const int64_t n = listAvailableFiles->ListCount();
    for (int64_t i = 0; i < n; ++i) {
        if (selectedOnly && !listAvailableFiles->Selected(i))
            continue;
        // A true tag marks a row already put in the import list. With three rows of which the
        // second was added, Add All adds only the first and third.
        if (listAvailableFiles->CellTag(i, 0).toBool())
            continue;
        listFilesToImport->AddRow({listAvailableFiles->Cell(i, 0)});
        // The path travels in the tag because the import list shows the bare name, which two
        // folders may share. An index outside the array would give empty text, which
        // MA2ImportOrder drops.
        listFilesToImport->RowTag(listFilesToImport->LastIndex(), mAvailableFileArray.value(int(i)));
        listAvailableFiles->CellTag(i, 0, true);
    }
}

void dlogMA2ChooseFiles::Action_AddFile() { add(true); }
void dlogMA2ChooseFiles::Action_AddAllFiles() { add(false); }

void dlogMA2ChooseFiles::Action_RemoveFile()
{
    // Runs from the last row up, so a removal does not shift rows still to be visited: with rows 1
    // and 2 selected, removing 2 leaves 1 in its place.
    for (int64_t i = listFilesToImport->ListCount() - 1; i >= 0; --i) {
        if (!listFilesToImport->Selected(i))
            continue;
        // By name: every available row of that name becomes addable again.
        const QString name = listFilesToImport->Cell(i, 0);
        for (int64_t a = 0; a < listAvailableFiles->ListCount(); ++a)
            if (listAvailableFiles->Cell(a, 0).compare(name, Qt::CaseInsensitive) == 0)
                listAvailableFiles->CellTag(a, 0, false);
        listFilesToImport->RemoveRow(i);
    }
}

void dlogMA2ChooseFiles::Action_RemoveAllFiles()
{
    listFilesToImport->DeleteAllRows();
    // With the import list empty no row counts as taken, so each one can be added again.
    for (int64_t i = 0; i < listAvailableFiles->ListCount(); ++i)
        listAvailableFiles->CellTag(i, 0, false);
}

void dlogMA2ChooseFiles::Action_DoImport()
{
    try {
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        // The boxes that told kept-out files were the user's time, not the import's.
        qint64 inBoxes = 0;
        bool buildTracking = false;
        if (mSelectedFolder.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("No folder selected."));
        } else if (listFilesToImport->ListCount() == 0) {
            Prompts::instance().MsgBox(QStringLiteral("No files selected to import."));
        } else {
            QStringList chosen;
            for (int64_t i = 0; i < listFilesToImport->ListCount(); ++i)
                chosen << listFilesToImport->RowTag(i).toString();
            const QStringList order = modMA2::MA2ImportOrder(chosen);
            if (!order.isEmpty()) {
                // Its parent is this dialog's own parent, because this dialog is hidden while the
                // files are imported.
                dlogConsoleImportProgressMA2 progress(mHost, mCtx, parentWidget());
                progress.Progress().SetProgressMaximum(listFilesToImport->ListCount());
                hide();
                // Returns when the progress dialog has closed, so the host's arrays below are
                // rebuilt from the finished import.
                buildTracking = progress.ProcessFileList(order);
                inBoxes = progress.TimeInBoxesMs();
            }
        }
        mHost.BuildSequenceArray();
        mHost.BuildPresetTypeArray();
        // Tracked data depends on the sequences, so a run of only presets or patches skips this.
        // The database is created before it is filled.
        if (buildTracking) {
            mHost.CreateTrackedCueDataDB();
            mHost.BuildTrackedCueDataDB();
        }
        dlogGenericProgress updating(parentWidget());
        updating.ShowDialog(QStringLiteral("Updating Views..."));
        mHost.MakeShowDocumentDirty();
        // Hides this dialog and sets its result, but the lines after it still run before exec() in
        // ShowDialog returns.
        accept();
        mHost.RefreshConsoleDataViews(false);
        // Whole seconds, the rest cut off: 12,900 ms with 3,000 ms spent in boxes gives 9.
        const qint64 took = (QDateTime::currentMSecsSinceEpoch() - start - inBoxes) / 1000;
        mCtx.log->LogText(QStringLiteral("Import took : ") + fw::Str(double(took)) + QStringLiteral(" Seconds"), false);
        updating.close();
        // Comes after the duration line, so that line is already logged when the callback runs. An
        // empty callback is skipped.
        if (mShowImportLog)
            mShowImportLog();
    } catch (OrvException& e) {
        // Caught by reference, so the bare `throw` sends on the same exception with this message
        // set, to the guard around the button's action.
        e.setMessage(QStringLiteral("dlogMA2ChooseFiles.Action_DoImport"));
        throw;
    }
}
