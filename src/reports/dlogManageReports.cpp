/*
 * Connects two template lists to a ReportTemplateStore that the dialog owns. Each control signal
 * reaches a one-line handler that passes a fixed text to UserActionDispatch, which sets the
 * buttons, closes the window or starts an action. An action reads the selected row's tag, has the
 * store do the work and, if the store answers true, refills the list on the side that changed.
 * Lists are rebuilt whole rather than patched row by row.
 */
#include "reports/dlogManageReports.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "reports/dlogRenameReportTemplate.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Gives both lists the same look. With a width of 241 at x 20 and 345, the space from 261 to 345
// stays free, and the 60-wide buttons at 273 sit in it with 12 to spare on each side.
FwListBox* makeList(FwListBox* list, const char* name, int x)
{
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(x, 38, 241, 334);
    list->ColumnCount(1);
    list->HasHeading(false);
    list->SelectionType(0);
    list->HasVerticalScrollbar(true);
    list->HasBorder(true);
    return list;
}

QPushButton* makeBevel(QWidget* parent, const char* name, const QString& caption, int y)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(273, y, 60, 22);
    // A click leaves the keyboard focus where it was, so the list the user was working in keeps
    // it.
    button->setFocusPolicy(Qt::NoFocus);
    // Buttons in a QDialog are auto-default unless told otherwise; switching that off keeps Return
    // for Done.
    button->setAutoDefault(false);
    // No row is selected at first, so the button waits for setButtons to enable it.
    button->setEnabled(false);
    return button;
}

} // namespace

// The show, folder and callback are moved into mStore before the body runs, so the body must not
// use these parameters.
dlogManageReports::dlogManageReports(std::shared_ptr<SQLiteDatabase> show, QString folder, std::function<void()> markShowChanged,
                                     QWidget* parent)
    : QDialog(parent), mStore(std::move(show), std::move(folder), std::move(markShowChanged))
{
    setObjectName(QStringLiteral("dlogManageReports"));
    setWindowTitle(QStringLiteral("Manage Reports"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(606, 432));

    Label1 = new QLabel(QStringLiteral("Show File"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 14, 241, 20);
    listShow = makeList(new FwListBox(this), "listShow", 20);

    Label2 = new QLabel(QStringLiteral("Report Layout Templates Folder"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(345, 14, 241, 20);
    listFolder = makeList(new FwListBox(this), "listFolder", 345);

    bevlMoveToShow = makeBevel(this, "bevlMoveToShow", QStringLiteral("<<<"), 130);
    bevlMoveToFolder = makeBevel(this, "bevlMoveToFolder", QStringLiteral(">>>"), 164);
    bevlDelete = makeBevel(this, "bevlDelete", QStringLiteral("Delete"), 198);
    bevlRename = makeBevel(this, "bevlRename", QStringLiteral("Rename"), 232);

    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(506, 392, 80, 20);
    // "Done" is the only way out: no cancel button, and Escape closes nothing.
    DialogKeys::Set(this, pushDone, nullptr);

    connect(listShow, &FwListBox::changed, this, [this] { listShow_Change(); });
    connect(listFolder, &FwListBox::changed, this, [this] { listFolder_Change(); });
    connect(bevlMoveToShow, &QPushButton::clicked, this, [this] { bevlMoveToShow_Action(); });
    connect(bevlMoveToFolder, &QPushButton::clicked, this, [this] { bevlMoveToFolder_Action(); });
    connect(bevlDelete, &QPushButton::clicked, this, [this] { bevlDelete_Action(); });
    connect(bevlRename, &QPushButton::clicked, this, [this] { bevlRename_Action(); });
    connect(pushDone, &QPushButton::clicked, this, [this] { pushDone_Action(); });
}

dlogManageReports::~dlogManageReports() = default;

void dlogManageReports::ShowDialog()
{
    // Held until this method returns, so it covers both fills as well as the modal run.
    ModalWorkGuard hold;
    BuildReportList();
    PopulateShowReportList();
    exec();
}

// ===================================================================
// Events
// ===================================================================

void dlogManageReports::listShow_Change() { UserActionDispatch(QStringLiteral("User Changed DB Selection")); }
void dlogManageReports::listFolder_Change() { UserActionDispatch(QStringLiteral("User Changed File Selection")); }
void dlogManageReports::bevlMoveToShow_Action() { UserActionDispatch(QStringLiteral("User Clicked Move To Show")); }
void dlogManageReports::bevlMoveToFolder_Action() { UserActionDispatch(QStringLiteral("User Clicked Move To File")); }
void dlogManageReports::bevlDelete_Action() { UserActionDispatch(QStringLiteral("User Clicked Delete")); }
void dlogManageReports::pushDone_Action() { UserActionDispatch(QStringLiteral("User Clicked Done")); }
void dlogManageReports::bevlRename_Action() { UserActionDispatch(QStringLiteral("User Clicked Rename")); }

// The texts here and in the handlers above must agree letter for letter: the comparison is
// case-sensitive, and a mismatch would leave a control without effect.
void dlogManageReports::UserActionDispatch(const QString& action)
{
    if (action == QLatin1String("User Clicked Done"))
        accept();
    else if (action == QLatin1String("User Changed File Selection"))
        setButtons(listFolder->ListIndex() >= 0, false);
    else if (action == QLatin1String("User Changed DB Selection"))
        setButtons(false, listShow->ListIndex() >= 0);
    else if (action == QLatin1String("User Clicked Move To Show"))
        moveToShow();
    else if (action == QLatin1String("User Clicked Move To File"))
        Action_CopyDBToFile();
    else if (action == QLatin1String("User Clicked Delete"))
        Action_DeleteDBReport();
    else if (action == QLatin1String("User Clicked Rename"))
        Action_RenameDBReport();
}

// Sets all four buttons on each call, so the list that changed last decides, whatever the other
// one still shows. A chosen file gives (true, false), a chosen show template (false, true), and a
// change that leaves no row chosen gives (false, false).
void dlogManageReports::setButtons(bool toShow, bool fromShow)
{
    bevlMoveToShow->setEnabled(toShow);
    bevlMoveToFolder->setEnabled(fromShow);
    bevlDelete->setEnabled(fromShow);
    bevlRename->setEnabled(fromShow);
}

// ===================================================================
// Lists
// ===================================================================

void dlogManageReports::BuildReportList()
{
    // Needed because addFolderRows only appends; without it a refill would list each file twice.
    listFolder->DeleteAllRows();
    addFolderRows(mStore.FolderTemplates());
}

// Adds to the rows already present and clears nothing. The next BuildReportList drops these rows
// again unless the store's own folder holds the same files.
void dlogManageReports::BuildReportList_AddFolder(const QString& folder)
{
    addFolderRows(ReportTemplateStore::TemplatesUnder(folder));
}

void dlogManageReports::addFolderRows(const QList<ReportTemplateStore::FolderTemplate>& files)
{
    for (const ReportTemplateStore::FolderTemplate& file : files) {
        listFolder->AddRow({file.name});
        // Must directly follow AddRow, since LastIndex finds the new row. moveToShow later reads
        // the path back from this tag.
        listFolder->RowTag(listFolder->LastIndex(), file.path);
    }
}

void dlogManageReports::PopulateShowReportList()
{
    listShow->DeleteAllRows();
    for (const ReportTemplateStore::ShowTemplate& t : mStore.ShowTemplates()) {
        listShow->AddRow({t.name});
        // Copy, delete and rename identify the template by this UUID; the visible name only goes
        // along with the last two.
        listShow->RowTag(listShow->LastIndex(), t.uuid);
    }
}

// ===================================================================
// Actions
// ===================================================================

void dlogManageReports::moveToShow()
{
    const int64_t row = listFolder->ListIndex();
    // UserActionDispatch is public and can be called with no row chosen, so the enabled state of
    // the button is not enough of a guard.
    if (row < 0)
        return;
    // Only the show list is refilled, as the folder list is left as it stands.
    if (mStore.MoveToShow(listFolder->Cell(row, 0), listFolder->RowTag(row).toString()))
        PopulateShowReportList();
}

void dlogManageReports::Action_CopyDBToFile()
{
    const int64_t row = listShow->ListIndex();
    if (row < 0)
        return;
    // The store needs just the UUID here, and success rereads the folder so that its list matches
    // the files.
    if (mStore.CopyToFile(listShow->RowTag(row).toString()))
        BuildReportList();
}

void dlogManageReports::Action_DeleteDBReport()
{
    const int64_t row = listShow->ListIndex();
    if (row < 0)
        return;
    if (mStore.DeleteTemplate(listShow->RowTag(row).toString(), listShow->Cell(row, 0)))
        PopulateShowReportList();
}

void dlogManageReports::Action_RenameDBReport()
{
    const int64_t row = listShow->ListIndex();
    if (row < 0)
        return;
    // The name prompt is passed as a callback, so the store decides whether to ask and which name
    // to propose. The lambda captures this, which outlives the call.
    if (mStore.RenameTemplate(listShow->RowTag(row).toString(), listShow->Cell(row, 0),
                              [this](const QString& proposed) { return askNewName(proposed); }))
        PopulateShowReportList();
}

QString dlogManageReports::askNewName(const QString& proposed)
{
    // A new dialog for each question, parented to this window so that it opens on top of it.
    dlogRenameReportTemplate dialog(this);
    return dialog.ShowDialog(proposed);
}
