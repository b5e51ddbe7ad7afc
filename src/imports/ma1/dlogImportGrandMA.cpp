/*
 * Lets the user pick one .csv file or a report archive, then imports the chosen files and has the
 * host refresh what depends on them. UnarchiveGZ reports the unpacking back to the dialog: on
 * success SetImportFolder finds the folder with the export and lists the names MA1::KindOfName
 * recognises. The user moves names from that list to the import list, and a mark on each available
 * row records whether it was moved. Action_DoImport turns the names into paths and passes them to
 * dlogConsoleImportProgress, which asks SequenceIsInDatabase before a sequence file. The unpacked
 * files must last until that run has returned.
 */
#include "imports/ma1/dlogImportGrandMA.h"

#include "common/FileChoosers.h"
#include "common/progress/dlogUnarchiveProgress.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "imports/ConsoleDataOps.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportLogSink.h"
#include "imports/ImportPrompts.h"
#include "imports/ma1/MA1Text.h"
#include "imports/ma1/dlogConsoleImportProgress.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// ---- UnarchiveGZ ----

UnarchiveGZ::UnarchiveGZ(dlogImportGrandMA& dialog) : mDialog(dialog) {}

// The unpacking is stopped first, since a late report of a maximum would make a new progress
// window. The dialog's members go before its child widgets, so the window is still there to be
// closed when the dialog itself is being destroyed.
UnarchiveGZ::~UnarchiveGZ()
{
    StopAndWait();
    closeProgress();
}

void UnarchiveGZ::closeProgress()
{
    if (mProgressDialog) {
        mProgressDialog->close();
        mProgressDialog->deleteLater();
    }
    // With the pointer cleared, a further call does nothing and the next maximum makes a new
    // window.
    mProgressDialog = nullptr;
}

void UnarchiveGZ::SetProgressBarMaximum(int64_t maximum)
{
    // The window is made at the first maximum, so an unpacking that never reports one shows none.
    // Later maxima go to the window already open.
    if (!mProgressDialog) {
        mProgressDialog = new dlogUnarchiveProgress(&mDialog);
        mProgressDialog->mActionText = mActionText;
        mProgressDialog->show();
    }
    mProgressDialog->mProgressMaximum = maximum;
}

void UnarchiveGZ::ProgressBarUpdate(int64_t value)
{
    // A value that arrives before the first maximum has no window to go to and is dropped.
    if (mProgressDialog)
        mProgressDialog->mProgress = value;
}

void UnarchiveGZ::SetProgressText(const QString& text)
{
    // Held until the first maximum makes the window, which then shows it.
    mActionText = text;
    if (mProgressDialog)
        mProgressDialog->mActionText = text;
}

void UnarchiveGZ::UnarchiveComplete(const QString& folder)
{
    // The progress window goes first, so that it is not still open beside the box SetImportFolder
    // may show.
    closeProgress();
    mDialog.SetImportFolder(folder);
    // Import is enabled without a look at the lists; Action_DoImport tests whether there is a
    // folder and a file to import.
    mDialog.pushImport->setEnabled(true);
}

void UnarchiveGZ::UnarchiveFailed(const QString& message)
{
    // SetImportFolder is not reached on this path, so the damaged archive adds no rows to the
    // available files.
    closeProgress();
    // Nothing of a damaged archive is offered.
    RemoveTempFiles();
    GrandMA_Unarchive::UnarchiveFailed(message);
}

// ---- dlogImportGrandMA ----

namespace {

// A listed name as an item of the import folder. Dropped text may name anything:
// a name that would reach outside the folder names no item and is skipped as missing.
QString childOf(const QString& folder, const QString& name)
{
    // The empty result still takes its place in the file list: dlogConsoleImportProgress steps
    // over an empty path and goes on to the next file.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    // QDir::filePath returns an absolute name as it is, without the folder; the slash test above
    // keeps such a name from getting here.
    return QDir(folder).filePath(name);
}

// Returns the widget in its own type, so that a control can be made, named, placed and assigned to
// its field in one expression. The position counts from the parent's top left corner.
template <class W>
W* place(W* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

dlogImportGrandMA::dlogImportGrandMA(IConsoleDataHost& host, DocContext ctx, QWidget* parent)
    : QDialog(parent), mHost(host), mCtx(std::move(ctx))
{
    setObjectName(QStringLiteral("dlogImportGrandMA"));
    setWindowTitle(QStringLiteral("GrandMA Data Import"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(539, 526));

    // Every control sits in the window at its window position; the group
    // boxes are frames drawn behind them.
    GroupBox1 = place(new QGroupBox(this), "GroupBox1", 20, 20, 499, 37);
    // Widgets of one parent made later lie above those made earlier: the group boxes must be made
    // before the controls, or they would cover them and take their clicks.
    GroupBox3 = place(new QGroupBox(this), "GroupBox3", 19, 69, 499, 337);
    GroupBox5 = place(new QGroupBox(QStringLiteral("Log"), this), "GroupBox5", 19, 418, 499, 56);
    GroupBox2 = place(new QGroupBox(this), "GroupBox2", 159, 27, 266, 23);
    GroupBox4 = place(new QGroupBox(this), "GroupBox4", 158, 76, 266, 23);

    radoSingleFile = place(new QRadioButton(QStringLiteral("Single File (.csv)"), this), "radoSingleFile", 28, 28, 127, 20);
    radoSingleFile->setToolTip(QStringLiteral("Import a single file."));
    bevlFileChoose = place(new QPushButton(QStringLiteral("Choose..."), this), "bevlFileChoose", 437, 28, 70, 22);
    bevlFileChoose->setToolTip(QStringLiteral("Choose file to import data from."));
    textFileName = place(new QLabel(QStringLiteral("No file chosen."), this), "textFileName", 167, 28, 250, 20);
    textFileName->setAlignment(Qt::AlignCenter);
    radoFolder = place(new QRadioButton(QStringLiteral("Archive (.tar.gz)"), this), "radoFolder", 27, 77, 127, 20);
    radoFolder->setToolTip(QStringLiteral("Import multiple files from a folder."));
    bevlFolderChoose = place(new QPushButton(QStringLiteral("Choose..."), this), "bevlFolderChoose", 436, 77, 70, 22);
    bevlFolderChoose->setToolTip(QStringLiteral("Choose folder to select files from."));
    textFolderName = place(new QLabel(QStringLiteral("No Archive Chosen."), this), "textFolderName", 166, 77, 250, 20);
    textFolderName->setAlignment(Qt::AlignCenter);
    // Sets up both lists alike, one column without a heading; only the name and the left edge
    // differ.
    auto list = [this](const char* name, int left) {
        auto* l = place(new FwListBox(this), name, left, 167, 190, 209);
        l->ColumnCount(1);
        l->HasHeading(false);
        l->HasHorizontalScrollbar(false);
        l->HasBorder(true);
        l->ColumnsResizable(false);
        l->EnableDrag(true);
        return l;
    };
    listAvailableFiles = list("listAvailableFiles", 27);
    textFilesInFolder = place(new QLabel(QStringLiteral("Files in Folder"), this), "textFilesInFolder", 72, 141, 100, 20);
    textFilesInFolder->setAlignment(Qt::AlignCenter);
    listFilesToImport = list("listFilesToImport", 316);
    // Dropping works one way: only this list takes text, and only the list of available files is
    // given a handler that supplies the text of a dragged row.
    listFilesToImport->AcceptTextDrop(true);
    textFilesToImport = place(new QLabel(QStringLiteral("Files to Import"), this), "textFilesToImport", 361, 141, 100, 20);
    textFilesToImport->setAlignment(Qt::AlignCenter);
    bevlAddAll = place(new QPushButton(QStringLiteral("Add All"), this), "bevlAddAll", 227, 173, 80, 22);
    bevlAddAll->setToolTip(QStringLiteral("Add all files for import."));
    bevlRemoveAll = place(new QPushButton(QStringLiteral("Remove All"), this), "bevlRemoveAll", 227, 207, 80, 22);
    bevlRemoveAll->setToolTip(QStringLiteral("Remove all files for importing"));
    bevlAdd = place(new QPushButton(QStringLiteral("Add >>>"), this), "bevlAdd", 227, 241, 80, 22);
    bevlAdd->setToolTip(QStringLiteral("Add selected files for import."));
    bevlRemove = place(new QPushButton(QStringLiteral("Remove"), this), "bevlRemove", 227, 275, 80, 22);
    bevlRemove->setToolTip(QStringLiteral("Remove selected file from importing."));
    // 9 point: wider than laid out, as our font needs the room.
    textNote = place(new QLabel(QStringLiteral("Only supported files will be displayed."), this), "textNote", 40, 380, 205, 16);
    QFont small = textNote->font();
    small.setPointSizeF(9);
    textNote->setFont(small);
    Label1
        = place(new QLabel(QStringLiteral("This is for a report archive, not a show file."), this), "Label1", 27, 109, 471, 20);
    ckbxLogErrors = place(new QCheckBox(QStringLiteral("Only log errors."), this), "ckbxLogErrors", 27, 445, 132, 20);
    ckbxLogErrors->setToolTip(QStringLiteral("Only errors found during the import will be logged, otherwise log will contain "
                                             "information about the channel/fixture data imported."));
    ckbxOpenLog = place(new QCheckBox(QStringLiteral("Open log after import."), this), "ckbxOpenLog", 184, 445, 169, 20);
    ckbxOpenLog->setToolTip(QStringLiteral("Log window will automatically be opened once the import is complete."));
    ckbxOpenLog->setChecked(true);
    pushImport = place(new QPushButton(QStringLiteral("Import"), this), "pushImport", 438, 486, 80, 20);
    // Enabled once a single file is chosen or an archive is unpacked. Switching the mode does not
    // disable it again, so Action_DoImport has to test the selection of the current mode.
    pushImport->setEnabled(false);
    pushCancel = place(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 344, 486, 80, 20);
    // Return presses Import once it is enabled.
    DialogKeys::Set(this, pushImport, pushCancel);

    // The two radio buttons lie in different boxes, yet choose one mode.
    ExclusiveButtons::JoinAcrossBoxes(this, {radoSingleFile, radoFolder});
    radoFolder->setChecked(true);
    // setChecked emits no clicked signal, so radoFolder_Action does not run for the initial choice
    // and the single file controls are disabled by hand.
    bevlFileChoose->setEnabled(false);
    textFileName->setEnabled(false);

    const QList<QWidget*> tabOrder{radoSingleFile,    bevlFileChoose, radoFolder,    bevlFolderChoose, listAvailableFiles,
                                   listFilesToImport, bevlAddAll,     bevlRemoveAll, bevlAdd,          bevlRemove,
                                   ckbxLogErrors,     ckbxOpenLog,    pushImport,    pushCancel};
    // setTabOrder links two widgets at a time, so the loop starts at the second and ties each to
    // the one before it.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Bound to clicked rather than toggled: the setChecked calls inside the two handlers then do
    // not set off the other handler.
    connect(radoSingleFile, &QRadioButton::clicked, this, &dlogImportGrandMA::radoSingleFile_Action);
    connect(radoFolder, &QRadioButton::clicked, this, &dlogImportGrandMA::radoFolder_Action);
    connect(bevlFileChoose, &QPushButton::clicked, this, &dlogImportGrandMA::bevlFileChoose_Action);
    connect(bevlFolderChoose, &QPushButton::clicked, this, &dlogImportGrandMA::bevlFolderChoose_Action);
    connect(bevlAddAll, &QPushButton::clicked, this, &dlogImportGrandMA::bevlAddAll_Action);
    connect(bevlRemoveAll, &QPushButton::clicked, this, &dlogImportGrandMA::bevlRemoveAll_Action);
    connect(bevlAdd, &QPushButton::clicked, this, &dlogImportGrandMA::bevlAdd_Action);
    connect(bevlRemove, &QPushButton::clicked, this, &dlogImportGrandMA::bevlRemove_Action);
    connect(pushImport, &QPushButton::clicked, this, &dlogImportGrandMA::Action_DoImport);
    connect(pushCancel, &QPushButton::clicked, this, &dlogImportGrandMA::Action_CancelImport);
    // The dragged text is the bare file name, the same text by which listFilesToImport_DropObject
    // finds the row again.
    listAvailableFiles->SetDragRowHandler([this](int64_t row, QString& text) {
        text = listAvailableFiles->Cell(row, 0);
        return true;
    });
    // The drop position is ignored, as a dropped name is appended at the end of the list.
    listFilesToImport->SetDropObjectHandler(
        [this](int64_t, int64_t, const QString& text) { listFilesToImport_DropObject(text); });
}

dlogImportGrandMA::~dlogImportGrandMA()
{
    // The close box runs neither Import nor Cancel, so the unpacked files are still there.
    // The extraction folder is this dialog's alone and no later unpacking finds it again:
    // it goes with the dialog.
    if (mArchiveExtrator) {
        // The unpacking has to be over before the removal, or it could write more files into the
        // folder afterwards. A single file import leaves an unpacked archive in place, which goes
        // here too.
        mArchiveExtrator->StopAndWait();
        mArchiveExtrator->RemoveTempFiles();
    }
}

void dlogImportGrandMA::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt can send a show event again, for example when the window is restored after being
    // minimised. Without the flag that would swap the buttons back and forget the chosen file and
    // folder.
    if (!mOpened) {
        mOpened = true;
        Event_Open();
    }
}

void dlogImportGrandMA::Event_Open()
{
    SwapButtonPositions(pushImport, pushCancel);
    // Both paths start empty at the first show, so a folder set before then is lost: an archive
    // given by path has to finish unpacking after it.
    singleFileItem.clear();
    importFolderItem.clear();
}

// Only switches which controls can be used: the chosen file, the folder and the rows of both lists
// stay, so going back to the other mode finds them as they were. A control added to one mode must
// be listed here and in radoFolder_Action.
void dlogImportGrandMA::radoSingleFile_Action()
{
    if (!radoSingleFile->isChecked())
        return;
    radoFolder->setChecked(false);
    // The element type is written out because the widgets are of different classes, from which the
    // list's type could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{bevlFileChoose, textFileName})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{bevlFolderChoose, textFolderName, listAvailableFiles, listFilesToImport,
                                                      textFilesInFolder, textFilesToImport, textNote, bevlAdd, bevlAddAll,
                                                      bevlRemove, bevlRemoveAll})
        w->setEnabled(false);
}

void dlogImportGrandMA::radoFolder_Action()
{
    if (!radoFolder->isChecked())
        return;
    radoSingleFile->setChecked(false);
    // The reverse of radoSingleFile_Action, over the same two groups of controls.
    for (QWidget* w : std::initializer_list<QWidget*>{bevlFileChoose, textFileName})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{bevlFolderChoose, textFolderName, listAvailableFiles, listFilesToImport,
                                                      textFilesInFolder, textFilesToImport, textNote, bevlAdd, bevlAddAll,
                                                      bevlRemove, bevlRemoveAll})
        w->setEnabled(true);
}

void dlogImportGrandMA::bevlFileChoose_Action()
{
    const QString path
        = Prompts::instance().OpenFile(QStringLiteral("Select a GrandMA .csv file"), FileChoosers::DocumentsFolder(),
                                       {{QStringLiteral("CommaSeperatedValues"), {QStringLiteral("*.csv")}}});
    // A cancelled chooser leaves the earlier choice in place.
    if (path.isEmpty())
        return;
    textFileName->setText(QFileInfo(path).fileName());
    // The label shows the name alone while the full path is kept for the import. The name's kind
    // is not tested here: a file of no known kind is passed over by dlogConsoleImportProgress.
    singleFileItem = path;
    pushImport->setEnabled(true);
}

void dlogImportGrandMA::bevlFolderChoose_Action()
{
    // The rows name files of the folder SelectArchive is about to remove, so they go first, even
    // if no new archive is then chosen. SelectArchive does not empty the lists itself, and
    // SetImportFolder adds to what is there.
    listAvailableFiles->DeleteAllRows();
    listFilesToImport->DeleteAllRows();
    SelectArchive();
}

// An empty path asks the user for the archive.
void dlogImportGrandMA::SelectArchive() { SelectArchive(QString()); }

// Drops the files of the previous archive and starts on the next with a new UnarchiveGZ. The
// outcome comes back through UnarchiveComplete or UnarchiveFailed rather than as a result of this
// call.
void dlogImportGrandMA::SelectArchive(const QString& path)
{
    if (mArchiveExtrator) {
        mArchiveExtrator->StopAndWait();
        mArchiveExtrator->RemoveTempFiles();
    }
    mArchiveExtrator = std::make_unique<UnarchiveGZ>(*this);
    // The log is set before the archive is opened, so that it is there from the start of the
    // unpacking.
    mArchiveExtrator->SetImportLog(mCtx.log);
    const bool nothingStarted = path.isEmpty() ? mArchiveExtrator->OpenFileToUnarchive() : mArchiveExtrator->UnarchiveFile(path);
    // When nothing was started the label keeps its earlier text.
    if (nothingStarted)
        return;
    textFolderName->setText(mArchiveExtrator->GetFileName());
}

void dlogImportGrandMA::SetImportFolder(const QString& folder)
{
    // A folder that is refused leaves importFolderItem as it was and lists nothing.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to extract archive."));
        return;
    }
    importFolderItem = folder;
    const QDir::Filters filter = QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System;
    // The j-th item of the folder reached so far, for j up to the first folder's count:
    // an unpacked export that is one folder is left for it, one of files stays.
    const qsizetype count = QDir(folder).entryInfoList(filter, QDir::Name).size();
    for (qsizetype j = 0; j < count; ++j) {
        // Read anew on each pass, since the pass before may have moved into a folder. An archive
        // holding only the folder "export" has count 1: j = 0 finds it, moves in, and the loop
        // ends there.
        const QFileInfoList items = QDir(importFolderItem).entryInfoList(filter, QDir::Name);
        // The folder moved into may hold fewer items than the first one, on whose count j runs, so
        // j is tested before it is used.
        if (j < items.size() && items[j].isDir())
            importFolderItem = items[j].absoluteFilePath();
    }
    for (const QFileInfo& item : QDir(importFolderItem).entryInfoList(filter, QDir::Name)) {
        if (MA1::KindOfName(item.fileName()) == MA1::FileKind::None)
            continue;
        listAvailableFiles->AddRow({item.fileName()});
        // False stands for not yet in the import list.
        listAvailableFiles->CellTag(listAvailableFiles->LastIndex(), 0, false);
    }
}

// The mark is the only record that a row has been added; the two lists are not compared. A method
// that changes listFilesToImport must therefore update it as well.
bool dlogImportGrandMA::rowMark(int64_t row) const { return listAvailableFiles->CellTag(row, 0).toBool(); }

void dlogImportGrandMA::setRowMark(const QString& name, bool added)
{
    // Goes through all rows without stopping at the first match, and changes nothing for a name no
    // row has, such as freely dropped text.
    for (int64_t row = 0; row < listAvailableFiles->ListCount(); ++row)
        if (fw::TextEquals(listAvailableFiles->Cell(row, 0), name))
            listAvailableFiles->CellTag(row, 0, added);
}

void dlogImportGrandMA::bevlAddAll_Action()
{
    for (int64_t row = 0; row < listAvailableFiles->ListCount(); ++row) {
        // Rows already moved are passed over, so pressing the button again adds no name twice and
        // only fills in what is missing.
        if (rowMark(row))
            continue;
        listFilesToImport->AddRow({listAvailableFiles->Cell(row, 0)});
        listAvailableFiles->CellTag(row, 0, true);
    }
}

void dlogImportGrandMA::bevlAdd_Action()
{
    const int64_t row = listAvailableFiles->ListIndex();
    // No selection gives a negative row, which has to be ruled out before rowMark reads the row's
    // tag.
    if (row < 0 || rowMark(row))
        return;
    listFilesToImport->AddRow({listAvailableFiles->Cell(row, 0)});
    listAvailableFiles->CellTag(row, 0, true);
}

void dlogImportGrandMA::listFilesToImport_DropObject(const QString& text)
{
    // The last offered row of that name decides; text that names no row is appended as it is.
    bool added = false;
    for (int64_t row = 0; row < listAvailableFiles->ListCount(); ++row)
        if (fw::TextEquals(listAvailableFiles->Cell(row, 0), text))
            added = rowMark(row);
    if (added)
        return;
    // Text that matches no row has nowhere to keep a mark, so dropping it again appends it again.
    // Whether it names a file is settled in the import, by childOf and the test that the file
    // exists.
    listFilesToImport->AddRow({text});
    setRowMark(text, true);
}

void dlogImportGrandMA::bevlRemove_Action()
{
    const int64_t row = listFilesToImport->ListIndex();
    if (row < 0)
        return;
    // The name is read from the row, so the mark is cleared before the row is removed; afterwards
    // the file can be added again.
    setRowMark(listFilesToImport->Cell(row, 0), false);
    listFilesToImport->RemoveRow(row);
}

void dlogImportGrandMA::bevlRemoveAll_Action()
{
    // Emptying the list and clearing the marks belong together: a mark left set would keep its
    // file from being added again.
    listFilesToImport->DeleteAllRows();
    for (int64_t row = 0; row < listAvailableFiles->ListCount(); ++row)
        listAvailableFiles->CellTag(row, 0, false);
}

// Gives the progress dialog one of three answers: true skips the file, false with `replaced` left
// empty imports a sequence the show does not hold, and false with `replaced` set imports it in
// place of the old rows. "Seq 3 'Main'.csv" is looked up as "Seq 3 <Main>".
bool dlogImportGrandMA::SequenceIsInDatabase(const QString& name, QString& replaced)
{
    const QString sequence = MA1::SequenceIDFromName(name);
    if (!ConsoleDataOps::HasImportedSequence(mCtx.db, QStringLiteral("CueList"), sequence))
        return false;
    // The file's thread removes the old rows with its own, in one unit, and
    // logs the removal where it goes in: removed here, they would be gone
    // when the show then took none of the file's cues.
    auto replace = [&] {
        replaced = sequence;
        return false;
    };
    // After one answer for all, the remaining sequences of the run are replaced without a
    // question.
    if (mYesToAllSequenceReplace)
        return replace();
    switch (ImportPrompts::AskToReplaceSequence(sequence, this, true)) {
    case Prompts::Button::Action: return replace();
    case Prompts::Button::Alternate: mYesToAllSequenceReplace = true; return replace();
    case Prompts::Button::Cancel: return true;
    }
    return false;
}

// Runs the import for the mode chosen, then brings the host's lists, tracked cue data and views up
// to date and hands over the log. The progress dialog is modal, so what follows a run works on
// finished data.
void dlogImportGrandMA::Action_DoImport()
{
    try {
        const bool onlyErrors = ckbxLogErrors->isChecked();
        const bool openLog = ckbxOpenLog->isChecked();
        mHost.SetImportLogOptions(onlyErrors, openLog);
        // Set before the run, so that it already holds for what the files log.
        mCtx.log->SetLogOnlyErrors(onlyErrors);
        QElapsedTimer clock;
        clock.start();
        // The boxes that told kept-out files were the user's time, not the import's.
        qint64 inBoxes = 0;
        QStringList files;
        bool rebuild = false;
        // An answer for all counts for one import only; the next one asks again.
        mYesToAllSequenceReplace = false;
        // The name goes in with the rows of each file the show stores.
        auto run = [&](int64_t maximum) {
            // A new progress dialog for the run, since its file pointer and end flags are never
            // set back. The lambda reads files and importedFileName by reference, so both must be
            // filled before it is called.
            dlogConsoleImportProgress progress(
                mHost, mCtx, [this](const QString& name, QString& replaced) { return SequenceIsInDatabase(name, replaced); },
                this);
            progress.SetProgressMaximum(maximum);
            progress.RecordFileName(importedFileName);
            // True once a sequence file's thread has finished, whether or not its rows were
            // stored.
            rebuild = progress.ProcessFileList(files);
            inBoxes += progress.TimeInBoxesMs();
        };
        if (radoSingleFile->isChecked()) {
            if (singleFileItem.isEmpty()) {
                Prompts::instance().MsgBox(QStringLiteral("No file selected for Import."));
            } else {
                files << singleFileItem;
                importedFileName = QFileInfo(singleFileItem).fileName();
                run(1);
            }
        } else if (importFolderItem.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("No folder selected."));
        } else if (listFilesToImport->ListCount() == 0) {
            Prompts::instance().MsgBox(QStringLiteral("No files selected to import."));
        } else {
            // Files are imported in the order they are listed. A name that childOf refuses stays
            // in as an empty path, so the number of files still equals the number of rows.
            for (int64_t row = 0; row < listFilesToImport->ListCount(); ++row)
                files << childOf(importFolderItem, listFilesToImport->Cell(row, 0));
            // An archive is recorded under the name of the folder SetImportFolder ended in, not
            // under the names of its files.
            importedFileName = QFileInfo(importFolderItem).fileName();
            run(listFilesToImport->ListCount());
            if (mArchiveExtrator)
                mArchiveExtrator->RemoveTempFiles();
        }

        mHost.BuildSequenceArray();
        mHost.UpdateCueListList();
        // Presets and devices alone leave the tracked cue data as it is; it is built again only
        // when a sequence file was run.
        if (rebuild) {
            mHost.CreateTrackedCueDataDB();
            mHost.BuildTrackedCueDataDB();
        }
        mHost.MakeShowDocumentDirty();
        QDialog::accept();
        mHost.RefreshConsoleDataViews(false);
        // The time is in milliseconds: 12500 elapsed with 2500 spent in boxes is logged as 10
        // seconds. The false marks the line as no error, and it has to be written before the log
        // is handed over to be part of it.
        mCtx.log->LogText(QStringLiteral("Import took : ") + fw::Str(double(clock.elapsed() - inBoxes) / 1000.0)
                              + QStringLiteral(" Seconds"),
                          false);
        mHost.TakeImportLog(*mCtx.log);
        if (openLog)
            mHost.ShowImportLog();
    } catch (OrvException& e) {
        // The exception is caught by reference and passed on with a bare throw, so the handler
        // further out gets the same object with this message. Unpacked files left behind on this
        // path go with the dialog.
        e.setMessage(QStringLiteral("dlogImportGrandMA.Action_DoImport"));
        throw;
    }
}

void dlogImportGrandMA::Action_CancelImport()
{
    // The destructor stops the unpacking and runs the removal once more, so a file unpacked after
    // this call goes then.
    if (mArchiveExtrator)
        mArchiveExtrator->RemoveTempFiles();
    QDialog::reject();
}
