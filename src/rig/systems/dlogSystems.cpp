/*
 * Edits a working copy of the Systems table and turns it into commands on OK. PopulateListBox
 * reads the systems into mDlogSystemArray and adds a row for each, tagged with its array index;
 * adding, renaming and deleting then change only the array, the rows and the number flags. Buttons
 * and double clicks reach their action by name through UserActionDispatch. Action_SaveSystems
 * compares array and rows to choose between add, modify and delete, and runs the result as one
 * group. Array entries must keep their position while the dialog lives, because the row tags refer
 * to them by index.
 */
#include "rig/systems/dlogSystems.h"

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/DebugAssert.h"
#include "common/strings/modGlobalLanguageStrings.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/text/LocalizedStrings.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/rig/CSystem.h"
#include "rig/systems/CmdAddSystem.h"
#include "rig/systems/CmdDeleteSystem.h"
#include "rig/systems/CmdGrpModifySystems.h"
#include "rig/systems/CmdModifySystem.h"
#include "rig/systems/SystemUsage.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int64_t kMaxRows = 10;
constexpr int kNameColumn = 1;

} // namespace

QString dlogSystems::kLANG_Systems()
{
    return LocalizedStrings::Lookup(QStringLiteral("dlogSystems.kLANG_Systems"), QStringLiteral("Systems"));
}

QString dlogSystems::kLANG_New_System()
{
    // The trailing space separates the number Action_AddSystem appends: "System " and 3 give
    // "System 3".
    return LocalizedStrings::Lookup(QStringLiteral("dlogSystems.kLANG_New_System"), QStringLiteral("System "));
}

dlogSystems::dlogSystems(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogSystems"));
    setWindowTitle(QStringLiteral("Systems"));
    // No close box: the dialog ends through OK or Cancel (Return and Escape).
    // Shown modally within the main window.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes, WindowFrame::Within::Parent);
    WindowFrame::Fixed(this, QSize(600, 300));

    Label1 = new QLabel(kLANG_Systems(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(250, 14, 100, 20);

    listSystems = new FwListBox(this);
    listSystems->setObjectName(QStringLiteral("listSystems"));
    listSystems->ColumnCount(6);
    listSystems->HasHeading(true);
    listSystems->HasHorizontalScrollbar(false);
    listSystems->HasBorder(true);
    listSystems->ColumnsResizable(true);
    listSystems->setGeometry(20, 46, 560, 200);

    // Each entry holds the address of the member it fills, so one loop creates, names, places and
    // connects all four buttons. The action names must match the texts UserActionDispatch
    // compares.
    const struct {
        QPushButton** button;
        const char* name;
        QString text;
        QRect place;
        const char* action;
    } buttons[] = {
        {&bevlAdd, "bevlAdd", QStringLiteral("+"), QRect(20, 258, 22, 22), "Add System"},
        {&bevlDelete, "bevlDelete", QStringLiteral("-"), QRect(43, 258, 22, 22), "Delete System"},
        {&pushOK, "pushOK", modGlobalLanguageStrings::kGlobalLang_OK(), QRect(500, 258, 80, 20), "User Clicked OK"},
        {&pushCancel, "pushCancel", modGlobalLanguageStrings::kGlobalLang_Cancel(), QRect(408, 258, 80, 20),
         "User Clicked Cancel"},
    };
    for (const auto& b : buttons) {
        *b.button = new QPushButton(b.text, this);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setGeometry(b.place);
        // The action pointer is captured by value because the table ends with the constructor; the
        // string literal it points to does not.
        connect(*b.button, &QPushButton::clicked, this,
                [this, action = b.action] { UserActionDispatch(QString::fromLatin1(action)); });
    }
    DialogKeys::Set(this, pushOK, pushCancel);
    connect(listSystems, &FwListBox::doubleClicked, this,
            [this] { UserActionDispatch(QStringLiteral("User Double Clicked Cell")); });
    connect(listSystems, &FwListBox::cellLostFocus, this,
            [this](qint64 row, qint64 column) { listSystems_CellLostFocus(row, column); });
    setTabOrder(listSystems, bevlAdd);
    setTabOrder(bevlAdd, bevlDelete);
    setTabOrder(bevlDelete, pushOK);
    setTabOrder(pushOK, pushCancel);
    Event_Open();
}

dlogSystems::~dlogSystems() = default;

void dlogSystems::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

void dlogSystems::ShowSystemsDialog(QWidget* parent)
{
    // QWidget::setParent without flags would reset the window flags and make the dialog a plain
    // child widget, so the current flags are passed along.
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    PopulateListBox();
    exec();
}

void dlogSystems::UserActionDispatch(const QString& action)
{
    if (fw::TextEquals(action, QStringLiteral("User Clicked OK"))) {
        // A refused save returns here, so the document is not marked dirty and the dialog stays
        // open.
        if (!Action_SaveSystems())
            return;
        if (IDocumentWindow* doc = IDocumentWindow::Current())
            doc->MakeShowDocumentDirty();
        accept();
    } else if (fw::TextEquals(action, QStringLiteral("User Clicked Cancel"))) {
        reject();
    } else if (fw::TextEquals(action, QStringLiteral("Add System"))) {
        Action_AddSystem();
    } else if (fw::TextEquals(action, QStringLiteral("Delete System"))) {
        Action_DeleteSystem();
    } else if (fw::TextEquals(action, QStringLiteral("User Double Clicked Cell"))) {
        Action_DoubleClicked_Cell();
    }
}

void dlogSystems::appendRow(const CSystem& system, int64_t universes, int64_t fixtures, int64_t index)
{
    listSystems->AddRow(SystemUsage::ListRow(system.System_Number, system.System_Name, universes, fixtures));
    // The row just added is the last one. Its tag stays right when other rows are removed, since
    // this class only appends to the array.
    listSystems->CellTag(listSystems->LastIndex(), kNameColumn, QVariant::fromValue<qlonglong>(index));
}

CSystem* dlogSystems::systemOfRow(int64_t row) const
{
    bool ok = false;
    // A tag that is no number and an index outside the array both give null, which the callers
    // check. The system stays owned by mDlogSystemArray.
    const qlonglong index = listSystems->CellTag(row, kNameColumn).toLongLong(&ok);
    if (!ok || index < 0 || index >= qlonglong(mDlogSystemArray.size()))
        return nullptr;
    return mDlogSystemArray[size_t(index)].get();
}

void dlogSystems::PopulateListBox()
{
    const QStringList headings = SystemUsage::ListHeadings();
    for (int c = 0; c < headings.size(); ++c)
        listSystems->Heading(c, headings[c]);
    listSystems->DeleteAllRows();
    mUsedSystemIDs.fill(false);
    auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Systems ORDER BY System_Number"));
    if (!rs)
        return;
    auto db = ShowDBTools::GetShowDB();
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        auto system
            = std::make_shared<CSystem>(rs->Field(QStringLiteral("rowID"))->IntegerValue(), db, QStringLiteral("Systems"));
        const int64_t number = system->System_Number;
        // A number outside the flags is listed but holds no flag.
        if (number >= 0 && number < int64_t(mUsedSystemIDs.size()))
            mUsedSystemIDs[size_t(number)] = true;
        mDlogSystemArray.push_back(system);
        appendRow(*system, SystemUsage::UniverseCount(number), SystemUsage::FixtureCount(number),
                  int64_t(mDlogSystemArray.size()) - 1);
    }
    rs->Close();
}

void dlogSystems::Action_DoubleClicked_Cell()
{
    const int64_t row = listSystems->RowFromXY(listSystems->MouseX(), listSystems->MouseY());
    const int64_t column = listSystems->ColumnFromXY(listSystems->MouseX(), listSystems->MouseY());
    if (row < 0 || column != kNameColumn)
        return;
    listSystems->EditCell(row, kNameColumn);
    // Set when the editor opens, whether or not the name then changes.
    mDataChanged = true;
}

void dlogSystems::listSystems_CellLostFocus(int64_t row, int64_t column)
{
    if (column != kNameColumn || row < 0 || row >= listSystems->ListCount())
        return;
    CSystem* system = systemOfRow(row);
    const QString name = listSystems->Cell(row, kNameColumn);
    // The row itself is left out of the comparison, so an unchanged name is no duplicate. On a
    // clash the cell goes back to the name the record still holds: renaming "System 2" to an
    // existing "System 1" shows "System 2" again.
    if (DoesNameExist(name, row)) {
        Prompts::instance().MsgBox(QStringLiteral("System name already exists."));
        listSystems->Cell(row, kNameColumn, system ? system->System_Name : QString());
        return;
    }
    if (system)
        system->System_Name = name;
}

bool dlogSystems::DoesNameExist(const QString& name, int64_t row) const
{
    for (int64_t r = 0; r < listSystems->ListCount(); ++r)
        if (r != row && listSystems->Cell(r, kNameColumn) == name)
            return true;
    return false;
}

int64_t dlogSystems::GetSystemID() const
{
    // Starts at 1, so 0 is free to mean none. With 1, 2 and 4 in use it returns 3; the twelve
    // flags reach up to 11.
    for (size_t n = 1; n < mUsedSystemIDs.size(); ++n)
        if (!mUsedSystemIDs[n])
            return int64_t(n);
    return 0;
}

void dlogSystems::Action_AddSystem()
{
    if (listSystems->ListCount() >= kMaxRows) {
        Prompts::instance().MsgBox(QStringLiteral("Can not add any more Systems.") + fw::EndOfLine()
                                   + QStringLiteral("Reached maximum number supported."));
        return;
    }
    const int64_t number = GetSystemID();
    // Each row holds at most one flag, so fewer than ten rows set at most nine of the eleven flags
    // from 1 to 11 and a number is left.
    DebugAssert(number != 0, QStringLiteral("GetSystemID return 0"));
    if (number == 0)
        return;
    mUsedSystemIDs[size_t(number)] = true;
    auto system = std::make_shared<CSystem>(ShowDBTools::GetShowDB(), QStringLiteral("Systems"));
    system->System_Name = kLANG_New_System() + QString::number(number);
    system->System_Number = number;
    mDlogSystemArray.push_back(system);
    // A new system starts with both counts at 0, so Action_DeleteSystem lets its row go again.
    appendRow(*system, 0, 0, int64_t(mDlogSystemArray.size()) - 1);
    const int64_t row = listSystems->LastIndex();
    listSystems->ListIndex(row);
    listSystems->EditCell(row, kNameColumn);
    mDataChanged = true;
}

void dlogSystems::Action_DeleteSystem()
{
    const int64_t row = listSystems->ListIndex();
    if (row < 0)
        return;
    // The count the list was filled with; text that is no number counts as 0.
    if (listSystems->Cell(row, 5).toLongLong() != 0) {
        Prompts::instance().MsgBox(QStringLiteral("You can not Remove a system with Fixtures on it."));
        return;
    }
    // The row's tag is needed to find the system, so its number is freed before the row goes. The
    // array entry stays, which is how Action_SaveSystems learns of the deletion.
    if (CSystem* system = systemOfRow(row))
        if (system->System_Number >= 0 && system->System_Number < int64_t(mUsedSystemIDs.size()))
            mUsedSystemIDs[size_t(system->System_Number)] = false;
    listSystems->RemoveRow(row);
    mDataChanged = true;
}

bool dlogSystems::Action_SaveSystems()
{
    try {
        // A name still being typed belongs to the save.
        listSystems->CloseActiveCell(true);
        // Nothing to store also counts as success, so OK closes the dialog.
        if (mDlogSystemArray.empty() || !mDataChanged)
            return true;
        auto group = std::make_shared<CmdGrpModifySystems>(QStringLiteral("Manage Systems"), true);
        // Array order puts the stored systems before the added ones, so a deletion is appended
        // ahead of an added system that reuses its number. Systems 1, 2 and 3 with 2 deleted and a
        // new 2 added give modify 1, delete 2, modify 3, add 2.
        for (size_t i = 0; i < mDlogSystemArray.size(); ++i) {
            int64_t found = -1;
            for (int64_t r = 0; r < listSystems->ListCount() && found < 0; ++r)
                if (listSystems->CellTag(r, kNameColumn).toLongLong() == qlonglong(i))
                    found = r;
            const std::shared_ptr<CSystem>& system = mDlogSystemArray[i];
            if (found < 0) {
                // A system added and deleted again in the same dialog was never stored and needs
                // no command.
                if (!system->IsNew())
                    group->AppendCommand(std::make_shared<CmdDeleteSystem>(system));
            } else if (system->IsNew()) {
                group->AppendCommand(std::make_shared<CmdAddSystem>(system));
            } else {
                // Each stored system still listed gets a modify command, even when its name is
                // unchanged.
                group->AppendCommand(std::make_shared<CmdModifySystem>(system));
            }
        }
        return CommandHistory::ExecuteCommand(group);
    } catch (OrvException& e) {
        // Changes the caught exception itself; the bare throw then passes that same object on.
        e.setMessage(QStringLiteral("dlogSystems.Action_SaveSystems"));
        throw;
    }
}
