/*
 * Shows the console patch in one list and the console fixture profiles in another, and lets the
 * user add, edit and delete profiles. Clicks and selection changes become action texts that
 * UserActionDispatch maps to methods, and profile changes run as commands through CommandHistory.
 * The patch cells come from ConsolePatchColumnSets::Build for the format that mFormatSource
 * returns, so that source must be set before the patch list is filled. The UUID kept as the tag of
 * a profile row links the selection to the stored record.
 */
#include "rig/console/cntConsolePatch.h"

#include "commands/CmdAddConsoleFixtureProfile.h"
#include "commands/CmdDeleteConsoleFixtureProfile.h"
#include "commands/CmdEditConsoleFixtureProfile.h"
#include "commands/CommandHistory.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "rig/console/ConsolePatchColumnSets.h"
#include "rig/console/dlogConsoleFixtureProfile.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// The size the layout was drawn at. layoutChildren derives the bottom margin of listPatch from
// kViewHeight, so a change here moves that edge too.
constexpr int kViewWidth = 543;
constexpr int kViewHeight = 463;
constexpr int kGroupHeight = 169;
const char* const kProfileTable = "Console_FixtureProfiles";

// A column the record set lacks reads as 0 instead of failing.
QString Decimal(RecordSet& rs, const char* column)
{
    DatabaseField* f = rs.Field(QString::fromLatin1(column));
    return QString::number(f ? f->IntegerValue() : 0);
}

QString Text(RecordSet& rs, const char* column) { return rs.FieldText(QString::fromLatin1(column)); }

// Turns an absent show database into an exception carrying the caller's name, so callers can use
// the result without a null test.
std::shared_ptr<SQLiteDatabase> requireShowDB(const char* who)
{
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QString::fromLatin1(who));
    return db;
}

} // namespace

cntConsolePatch::cntConsolePatch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntConsolePatch"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kViewWidth, kViewHeight);

    mListPatch = new ListBoxAltRows(this);
    mListPatch->setObjectName(QStringLiteral("listPatch"));
    mListPatch->AlternatingRowColors = true;
    mListPatch->UseSystemColors = true;
    mListPatch->OddRowBackColor = QColor(0xEB, 0xEB, 0xF5);
    mListPatch->EvenRowBackColor = QColor(0xFF, 0xFF, 0xFF);
    // One column stands in until a format with a column set fills the list.
    mListPatch->ColumnCount(1);
    mListPatch->HasHeading(true);
    mListPatch->HasBorder(true);
    mListPatch->HasHorizontalScrollbar(true);
    mListPatch->ColumnsResizable(true);
    mListPatch->GridLinesVertical(FwListBox::GridThinDotted);

    mGrpbConsoleProfiles = new QGroupBox(QStringLiteral("Console Fixture Profile to Rig Data"), this);
    mGrpbConsoleProfiles->setObjectName(QStringLiteral("grpbConsoleProfiles"));

    mListConsoleProfiles = new FwListBox(mGrpbConsoleProfiles);
    mListConsoleProfiles->setObjectName(QStringLiteral("listConsoleProfiles"));
    mListConsoleProfiles->HasHeading(true);
    mListConsoleProfiles->HasHorizontalScrollbar(false);
    mListConsoleProfiles->HasBorder(true);
    mListConsoleProfiles->ColumnsResizable(true);
    const QStringList headings = {"Title",   "Console Type", "Parameters", "Rig Data Type", "Rig Data Mode",
                                  "Fixture", "Intensity",    "Colour",     "Beam",          "Supply"};
    mListConsoleProfiles->ColumnCount(headings.size());
    for (int i = 0; i < headings.size(); ++i)
        mListConsoleProfiles->Heading(i, headings[i]);

    // All three buttons start disabled: InitView enables Add, and a selection enables the other
    // two. With auto-default off, Enter in a surrounding dialog does not click one of them.
    auto button = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), mGrpbConsoleProfiles);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setEnabled(false);
        return b;
    };
    mBevlAddProfile = button("bevlAddProfile", "+");
    mBevlRemoveProfile = button("bevlRemoveProfile", "-");
    mBevlEditProfile = button("bevlEditProfile", "Edit");

    connect(mListConsoleProfiles, &FwListBox::changed, this, [this] { listConsoleProfiles_Change(); });
    connect(mBevlAddProfile, &QPushButton::clicked, this, [this] { bevlAddProfile_Action(); });
    connect(mBevlRemoveProfile, &QPushButton::clicked, this, [this] { bevlRemoveProfile_Action(); });
    connect(mBevlEditProfile, &QPushButton::clicked, this, [this] { bevlEditProfile_Action(); });
    // Needed for the starting size, because Qt holds back the resize event of a hidden widget
    // until it is shown.
    layoutChildren();
}

void cntConsolePatch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

// The anchors of the stored layout: listPatch follows all four edges, the group box keeps
// its height 20 above the bottom, and inside it the list widens and the buttons stay put.
void cntConsolePatch::layoutChildren()
{
    const int w = width();
    const int h = height();
    // At the drawn height of 463 the margin is 463 - 262 = 201, so the list is 248 high and ends
    // at 262. The group box starts at 463 - 20 - 169 = 274. Both edges are measured from the
    // bottom, which keeps the gap of 12 at other heights.
    mListPatch->setGeometry(20, 14, w - 40, h - 14 - (kViewHeight - 262));
    mGrpbConsoleProfiles->setGeometry(20, h - 20 - kGroupHeight, w - 40, kGroupHeight);
    const int gw = mGrpbConsoleProfiles->width();
    mListConsoleProfiles->setGeometry(11, 26, gw - 22, 102);
    mBevlAddProfile->setGeometry(11, 140, 22, 22);
    // Each button starts one pixel before the previous one ends (11 + 22 = 33 against 32), so
    // neighbouring borders share a line.
    mBevlRemoveProfile->setGeometry(32, 140, 22, 22);
    mBevlEditProfile->setGeometry(53, 140, 44, 22);
}

void cntConsolePatch::listConsoleProfiles_Change()
{
    // The text must match the one tested in UserActionDispatch; an unknown text falls through its
    // branches without any report.
    UserActionDispatch(QStringLiteral("User Changed Console Fixture Profile Listbox Selection"));
}
void cntConsolePatch::bevlAddProfile_Action() { UserActionDispatch(QStringLiteral("Add Console Profile")); }
void cntConsolePatch::bevlRemoveProfile_Action() { UserActionDispatch(QStringLiteral("Delete Console Profile")); }
void cntConsolePatch::bevlEditProfile_Action() { UserActionDispatch(QStringLiteral("Edit Console Profile")); }

bool cntConsolePatch::IsEventImplemented(const QString& name) const
{
    (void)name;
    return false;
}

// Add is enabled last, so an exception from either fill leaves it disabled. The fills are
// independent of each other, but a failure in the patch list also keeps the profile list from
// being filled.
void cntConsolePatch::InitView()
{
    UpdatePatchList();
    PopulateConsoleProfileListbox();
    mBevlAddProfile->setEnabled(true);
}

void cntConsolePatch::UpdatePatchList()
{
    auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Patch ORDER BY Channel, Fixture"));
    // Without a record set the list keeps the rows it had.
    if (!rs)
        return;
    // A column the fill misses (a damaged show) goes on to the caller, with
    // the list left empty.
    PopulateListbox(rs.get());
    rs->Close();
}

// The list is emptied before anything that can throw, so a failed fill never leaves rows of an
// earlier patch on show.
void cntConsolePatch::PopulateListbox(RecordSet* rs)
{
    mListPatch->DeleteAllRows();
    const int64_t format = consoleDataFormat("cntConsolePatch.PopulateListbox");
    const ConsolePatchColumnSets::Fill fill = ConsolePatchColumnSets::Build(rs, format);
    // Columns and headings are set even when there are no rows or a column is missing. A format
    // without a set skips this, and the list keeps the columns of the previous fill.
    if (fill.set) {
        mListPatch->ColumnCount(fill.set->columns.size());
        mListPatch->ColumnWidths(QString::fromLatin1(fill.set->widths));
        for (int i = 0; i < fill.set->columns.size(); ++i)
            mListPatch->Heading(i, QString::fromLatin1(fill.set->columns[i].heading));
    }
    if (!fill.missingColumn.isEmpty())
        throw NilObjectException(QStringLiteral("Patch has no column ") + fill.missingColumn);
    // Repainting is held back while rows are added. The throw above comes first, so it cannot
    // leave the list with updates switched off.
    mListPatch->setUpdatesEnabled(false);
    // A format without a set gives empty rows; each is added as a single blank cell, so the list
    // still has one row per record.
    for (const QStringList& row : fill.rows)
        mListPatch->AddRow(row.isEmpty() ? QStringList{QString()} : row);
    mListPatch->setUpdatesEnabled(true);
}

// Refills the profile list from the whole table. Each row has ten cells in the order of the
// headings set in the constructor: five read directly, then one for each part.
void cntConsolePatch::PopulateConsoleProfileListbox()
{
    mListConsoleProfiles->DeleteAllRows();
    // Emptying the list drops its selection without a change event; the buttons follow it here.
    UserActionDispatch(QStringLiteral("User Changed Console Fixture Profile Listbox Selection"));
    auto db = requireShowDB("cntConsolePatch.PopulateConsoleProfileListbox");
    auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(kProfileTable));
    if (!rs || rs->RecordCount() <= 0)
        return;
    // These names serve as suffixes of the database columns, and their order must match the last
    // five headings.
    static const char* const kParts[] = {"Fixture", "Intensity", "Colour", "Beam", "Supply"};
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        QStringList cells = {Text(*rs, "Title"), Text(*rs, "ConsoleFixtureType"), Decimal(*rs, "NumberOfParameters"),
                             Text(*rs, "RigDataFixtureType"), Text(*rs, "RigDataFixtureMode")};
        // A compound profile stores a position for each part, and other profiles a type and a
        // name. With CompoundBeam at 3 the Beam cell shows "3"; at 0 it is blank. Otherwise the
        // cell reads "type/name", and two empty texts still show "/".
        DatabaseField* compound = rs->Field(QStringLiteral("IsCompound"));
        const bool isCompound = compound && compound->BooleanValue();
        for (const char* part : kParts) {
            const QString p = QString::fromLatin1(part);
            if (isCompound) {
                DatabaseField* f = rs->Field(QStringLiteral("Compound") + p);
                const int64_t position = f ? f->IntegerValue() : 0;
                cells << (position > 0 ? QString::number(position) : QString());
            } else {
                cells << rs->FieldText(QStringLiteral("PatchPointType") + p) + QStringLiteral("/")
                             + rs->FieldText(QStringLiteral("PatchPointName") + p);
            }
        }
        mListConsoleProfiles->AddRow(cells);
        // Edit and Delete find the record by this tag, so it has to be set on the row just added,
        // before the next one becomes the last.
        mListConsoleProfiles->RowTag(mListConsoleProfiles->LastIndex(), Text(*rs, "UUID"));
    }
    rs->Close();
}

// The selection branch only sets buttons and never refills the list, so
// PopulateConsoleProfileListbox can call back into this method without a loop.
void cntConsolePatch::UserActionDispatch(const QString& action)
{
    if (fw::TextEquals(action, QStringLiteral("Add Console Profile"))) {
        Action_AddConsoleFixtureProfile();
    } else if (fw::TextEquals(action, QStringLiteral("Edit Console Profile"))) {
        Action_EditConsoleFixtureProfile();
    } else if (fw::TextEquals(action, QStringLiteral("Delete Console Profile"))) {
        Action_DeleteConsoleFixtureProfile();
    } else if (fw::TextEquals(action, QStringLiteral("User Changed Console Fixture Profile Listbox Selection"))) {
        // Row 0 is a valid selection; a negative index means none.
        const bool any = mListConsoleProfiles->ListIndex() >= 0;
        mBevlEditProfile->setEnabled(any);
        mBevlRemoveProfile->setEnabled(any);
    } else if (fw::TextEquals(action, QStringLiteral("Command Display Console Profile List"))) {
        PopulateConsoleProfileListbox();
    }
}

// Asks the source on every call, so a changed format takes effect at the next fill or dialog.
// Without a source it throws, naming the caller.
int64_t cntConsolePatch::consoleDataFormat(const char* who) const
{
    if (!mFormatSource)
        throw NilObjectException(QString::fromLatin1(who));
    return mFormatSource();
}

void cntConsolePatch::Action_AddConsoleFixtureProfile()
{
    dlogConsoleFixtureProfile dialog(consoleDataFormat("cntConsolePatch.Action_AddConsoleFixtureProfile"), window());
    // The profile is stored while the dialog is still open: one the show
    // refuses keeps the dialog open with the entries, for OK to store it once
    // the show is free.
    dialog.ShowDialog(nullptr, [this](const std::shared_ptr<CConsoleFixtureProfile>& profile) {
        return CommandHistory::ExecuteCommand(std::make_shared<CmdAddConsoleFixtureProfile>(profile));
    });
}

void cntConsolePatch::Action_EditConsoleFixtureProfile()
{
    const int64_t row = mListConsoleProfiles->ListIndex();
    if (row < 0)
        return;
    // The row shows only part of the profile, so the full record is loaded by UUID before the
    // dialog opens.
    const QString uuid = mListConsoleProfiles->RowTag(row).toString();
    auto profile = std::make_shared<CConsoleFixtureProfile>(
        uuid, requireShowDB("cntConsolePatch.Action_EditConsoleFixtureProfile"), QString::fromLatin1(kProfileTable));
    profile->Load();
    dlogConsoleFixtureProfile dialog(consoleDataFormat("cntConsolePatch.Action_EditConsoleFixtureProfile"), window());
    // OK stores the edit while the dialog is still open, as an add does.
    bool storedByOK = false;
    // The flag is captured by reference and outlives the dialog call. If a first OK is refused it
    // stays false and the dialog remains open; a second OK that succeeds sets it to true, and the
    // command below is then skipped, so the edit is not run twice.
    auto edited = dialog.ShowDialog(profile, [this, &storedByOK](const std::shared_ptr<CConsoleFixtureProfile>& changed) {
        storedByOK = CommandHistory::ExecuteCommand(std::make_shared<CmdEditConsoleFixtureProfile>(changed));
        return storedByOK;
    });
    // The close box hands back the record unchanged, which is an edit all the same.
    if (edited && !storedByOK)
        CommandHistory::ExecuteCommand(std::make_shared<CmdEditConsoleFixtureProfile>(edited));
}

void cntConsolePatch::Action_DeleteConsoleFixtureProfile()
{
    const int64_t row = mListConsoleProfiles->ListIndex();
    if (row < 0)
        return;
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("Are you sure you want to Delete the Console Fixture Profile ? ") + QChar('\n')
                + mListConsoleProfiles->Cell(row, 1);
    d.actionCaption = QStringLiteral("Delete");
    d.cancelVisible = true;
    d.alternateVisible = false;
    d.parent = window();
    // Any answer other than the Delete button leaves the profile alone.
    if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
        return;
    const QString uuid = mListConsoleProfiles->RowTag(row).toString();
    // The record is named by UUID, database and table only; unlike Edit, nothing is loaded here
    // before the command gets it.
    auto profile = std::make_shared<CConsoleFixtureProfile>(
        uuid, requireShowDB("cntConsolePatch.Action_DeleteConsoleFixtureProfile"), QString::fromLatin1(kProfileTable));
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteConsoleFixtureProfile>(profile));
}
