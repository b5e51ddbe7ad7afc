/*
 * Lists the show's universes with their slot use and paints the slots of the one that is clicked.
 * The constructor builds the widgets and ends in Event_Open, which sets the headings and loads the
 * list through UpdateUniverseList and PopulateListbox. List and slot view walk the same
 * UniverseUsage address kinds, so their contents rest on the same queries. A list row carries the
 * UUID of its record as tag, and a click or a removal goes from that tag back to the database. The
 * slot map is one member shared by all rows, so it must be cleared before each universe is summed
 * up.
 */
#include "rig/systems/dlogUniverses.h"

#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/text/modDMXAddress.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ProfileDBTools.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/rig/CUniverse.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/systems/UniverseUsage.h"
#include "rig/systems/dlogUniverseEdit.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/ViewAnchors.h"

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSplitter>

namespace {

// Releases the slot view's drawing lock on every way out of a fill.
class DrawingLock {
public:
    explicit DrawingLock(ListSheet& list) : mList(list) { mList.LockDrawing(true); }
    ~DrawingLock() { mList.LockDrawing(false); }
    DrawingLock(const DrawingLock&) = delete;
    DrawingLock& operator=(const DrawingLock&) = delete;

private:
    ListSheet& mList;
};

} // namespace

// Event_Open must stay the last call: it fills the list and the slot view, enables two of the
// buttons and writes the total label, so each of those widgets has to exist by then.
dlogUniverses::dlogUniverses(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogUniverses"));
    setWindowTitle(QStringLiteral("Universes"));
    // A sheet of the main window. The user cannot resize it; its size limits
    // of 943 x 200 to 32000 x 32000 never come into play.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(943, 458));

    Label1 = new QLabel(QStringLiteral("Universes"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(20, 20, 903, 20);

    spltHorizontal = new QSplitter(Qt::Horizontal, this);
    spltHorizontal->setObjectName(QStringLiteral("spltHorizontal"));
    spltHorizontal->setGeometry(20, 54, 903, 351);
    spltHorizontal->setHandleWidth(14);
    // Neither pane can be dragged shut. Together with the minimum width of 250 set on both panes
    // further down, the list and the slot view stay visible at every position of the handle.
    spltHorizontal->setChildrenCollapsible(false);
    spltHorizontal->setOpaqueResize(false);

    listUniverses = new ListBoxAltRows(spltHorizontal);
    listUniverses->setObjectName(QStringLiteral("listUniverses"));
    listUniverses->ColumnCount(9);
    listUniverses->HasHeading(true);
    listUniverses->AlternatingRowColors = true;
    listUniverses->UseSystemColors = true;
    // The program's two row colours: the list's own defaults are black, which
    // hid every row that is not selected.
    listUniverses->EvenRowBackColor = QColor(0xFF, 0xFF, 0xFF);
    listUniverses->OddRowBackColor = QColor(0xEB, 0xEB, 0xF5);
    listUniverses->HeadingSorts(true);
    listUniverses->ColumnsResizable(true);
    // Seven widths are given for nine columns: Free Block and Block Start get none here. The order
    // follows the headings set in Event_Open.
    listUniverses->ColumnWidths(QStringLiteral("45, 90, 90, 80, 65, 70, 70"));
    listUniverses->CellClick
        = [this](ListBoxAltRows*, int64_t row, int64_t column, int64_t, int64_t) { return listUniverses_CellClick(row, column); };

    grpbUniverseView = new QGroupBox(QStringLiteral("Universe View"), spltHorizontal);
    grpbUniverseView->setObjectName(QStringLiteral("grpbUniverseView"));
    listUniverseView = new ListSheet(grpbUniverseView);
    listUniverseView->setObjectName(QStringLiteral("listUniverseView"));
    // Measured against a group box of 250 x 351, the reference size handed to the anchors below:
    // 11 pixels stay free on the right (250 - 10 - 229) and 20 at the bottom (351 - 36 - 295).
    // Change both places together.
    listUniverseView->setGeometry(10, 36, 229, 295);
    // The five columns are wider than the view: it follows its group box when
    // the splitter widens it, and scrolls sideways, so "Position" can be read.
    (new ViewAnchors(this))->Hold(listUniverseView, ViewAnchors::kAll, QSize(250, 351));
    listUniverseView->HasHorizontalScrollbar(true);
    listUniverseView->HasHeading(true);
    listUniverseView->RowHeight(16);
    listUniverseView->SystemBackgroundColors = true;
    listUniverseView->HasBackColor = false;
    listUniverseView->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    listUniverseView->OddBackColor = QColor(0xFF, 0xFF, 0xFF);
    listUniverseView->OutOfBoundsColor = QColor(0xCC, 0xCC, 0xCC);
    listUniverseView->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    listUniverseView->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    QFont small = listUniverseView->font();
    small.setPointSizeF(9);
    listUniverseView->setFont(small);

    // Select All and Deselect All serve the slot view while the dialog holds
    // the keyboard, through the Edit menu's own keys.
    mMenuHandlers.Add(QStringLiteral("EditSelectAll"), [this] { return listUniverseView->EditSelectAll_Action(); });
    mMenuHandlers.Add(QStringLiteral("EditDeselectAll"), [this] { return listUniverseView->EditDeselectAll_Action(); });
    const std::pair<const char*, const char*> keys[] = {{"EditSelectAll", "Ctrl+A"}, {"EditDeselectAll", "Ctrl+Shift+A"}};
    for (const auto& [item, key] : keys) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(item));
        action->setShortcut(QKeySequence(QString::fromLatin1(key)));
        // The lambda outlives this loop, so it captures its own copy of the name rather than
        // anything tied to the loop's variables.
        const QString name = QString::fromLatin1(item);
        connect(action, &QAction::triggered, this, [this, name] { mMenuHandlers.Run(name); });
        addAction(action);
    }

    // Both panes were already created with the splitter as parent. Adding them again in this order
    // fixes the list on the left and the slot view on the right, which the two sizes below rely
    // on.
    spltHorizontal->addWidget(listUniverses);
    spltHorizontal->addWidget(grpbUniverseView);
    listUniverses->setMinimumWidth(250);
    grpbUniverseView->setMinimumWidth(250);
    // The list's 638, the view's 250 and the handle's 14 make 902, one less than the splitter's
    // width of 903.
    spltHorizontal->setSizes({638, 250});

    // Each entry holds the address of the member pointer, so the loop can store the new button in
    // it. With 80 wide buttons and gaps of 12, the left edges are 20, 112 and 204. All three start
    // disabled; Event_Open turns on Add and Remove, while Edit stays off.
    const struct {
        QPushButton** button;
        const char *name, *text;
        int x;
    } buttons[]
        = {{&bevlAdd, "bevlAdd", "Add", 20}, {&bevlRemove, "bevlRemove", "Remove", 112}, {&bevlEdit, "bevlEdit", "Edit", 204}};
    for (const auto& b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.text), this);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setGeometry(b.x, 418, 80, 20);
        (*b.button)->setEnabled(false);
    }
    connect(bevlAdd, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Add Universe")); });
    connect(bevlRemove, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Remove Selected Universe")); });

    lablTotalSlots = new QLabel(this);
    lablTotalSlots->setObjectName(QStringLiteral("lablTotalSlots"));
    lablTotalSlots->setGeometry(300, 418, 300, 20);

    pushClose = new QPushButton(QStringLiteral("Close"), this);
    pushClose->setObjectName(QStringLiteral("pushClose"));
    pushClose->setGeometry(843, 418, 80, 20);
    connect(pushClose, &QPushButton::clicked, this, [this] { accept(); });
    // No button is the cancel button: Escape leaves the dialog open, only Close ends it.
    DialogKeys::Set(this, pushClose, nullptr);
    Event_Open();
}

// Runs once, from the constructor. Add and Remove are enabled after the list has been loaded, also
// when the load found no database or no universe; removing then returns early on the empty list.
void dlogUniverses::Event_Open()
{
    const char* headings[]
        = {"ID", "System", "Device", "Output", "Fixtures", "Used DMX", "Free DMX", "Free Block", "Block Start"};
    for (int c = 0; c < 9; ++c)
        listUniverses->Heading(c, QString::fromLatin1(headings[c]));
    listUniverseView->Cols(5);
    const char* viewHeadings[] = {"DMX", "Channel", "Type", "Parameter", "Position"};
    for (int c = 0; c < 5; ++c)
        listUniverseView->Heading(c, QString::fromLatin1(viewHeadings[c]));
    // The widths sum to 287, against the 229 pixels the view starts with, hence its horizontal
    // scrollbar.
    listUniverseView->ColumnWidths(QStringLiteral("32,45,60,90,60"));
    UpdateUniverseList();
    bevlAdd->setEnabled(true);
    bevlRemove->setEnabled(true);
    // Written only here: adding or removing a universe does not refresh this label.
    lablTotalSlots->setText(QStringLiteral("Total Slots : ") + QString::number(CountTotalRigDMXSlots()));
}

// Maps an action's name to its method. An unknown name returns before the show is marked as
// changed; after a known one the mark is set once the action has returned, whatever its outcome.
// Without a current document window nothing is marked.
void dlogUniverses::UserActionDispatch(const QString& action)
{
    if (fw::TextEquals(action, QStringLiteral("Add Universe")))
        Action_AddUniverse();
    else if (fw::TextEquals(action, QStringLiteral("Remove Selected Universe")))
        Action_DeleteSelectedUniverse();
    else
        return;
    if (IDocumentWindow* doc = IDocumentWindow::Current())
        doc->MakeShowDocumentDirty();
}

// When there is no database or the query fails, the method leaves before PopulateListbox clears
// anything, so the rows already shown remain.
void dlogUniverses::UpdateUniverseList()
{
    auto db = ShowDBTools::GetShowDB();
    auto rs = db ? db->SQLSelect(QStringLiteral("SELECT * FROM Universes ORDER BY UniverseSystemID, UniverseID")) : nullptr;
    if (!rs)
        return;
    PopulateListbox(rs.get());
    rs->Close();
}

// Builds each row in two steps: the first four cells come from the universe's record, the other
// five are figured out from the fixtures found in it. A null record set just empties the list.
void dlogUniverses::PopulateListbox(RecordSet* rs)
{
    listUniverses->DeleteAllRows();
    if (rs) {
        IDocumentWindow* doc = IDocumentWindow::Current();
        const CDocumentPreferencesPtr prefs = doc ? doc->mDocumentPreferences() : nullptr;
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            const int64_t universe = rs->Field(QStringLiteral("UniverseID"))->IntegerValue();
            const int64_t system = rs->Field(QStringLiteral("UniverseSystemID"))->IntegerValue();
            listUniverses->AddRow(
                {prefs ? modDMXAddress::FormatUniverse(universe, prefs->UniverseFormat, prefs->UniverseStartAtZero)
                       : QString::number(universe),
                 doc ? doc->DMXSystemName(system) : QString(), rs->FieldText(QStringLiteral("UniverseDevice")),
                 rs->FieldText(QStringLiteral("UniverseDeviceOutput"))});
            const int64_t row = listUniverses->LastIndex();
            // The tag ties the row to its record independently of the formatted universe number
            // and of the row's position, which changes when the user sorts by a heading.
            listUniverses->RowTag(row, rs->FieldText(QStringLiteral("UUID")));
            ClearAddressArray();
            // A fixture counts once however many of its addresses lie in the universe.
            QSet<int64_t> fixtures;
            // Universe 0 is where unpatched fixtures stand: they occupy no slot of
            // a universe stored under that number.
            if (universe > 0) {
                // One query for each kind of address a fixture can have. The same fixture may turn
                // up under several kinds, each time with other slots: all of them go into the map,
                // but its rowID enters the set once.
                for (const UniverseUsage::AddressKind& kind : UniverseUsage::kAddressKinds) {
                    auto found = ShowDBTools::ShowDBSelect(UniverseUsage::FixturesInUniverseSQL(kind, system, universe));
                    if (!found || found->RecordCount() < 1)
                        continue;
                    for (; !found->AfterLastRow(); found->MoveNext()) {
                        PatchInAddressArray(UniverseUsage::FirstSlot(kind, *found), UniverseUsage::SlotCount(kind, *found));
                        fixtures.insert(ShowDBQuery::RequireField(*found, QStringLiteral("rowID")).IntegerValue());
                    }
                    found->Close();
                }
            }
            const int64_t used = CountPatchedAddresses();
            int64_t blockStart = 0, blockLength = 0;
            GetLargestFreeAddressBlock(blockStart, blockLength);
            // The order must follow the headings from column 4 on: Fixtures, Used DMX, Free DMX,
            // Free Block, Block Start. The block's length therefore comes before its start, the
            // reverse of the call above. With 100 of the 512 slots used, Free DMX shows 412.
            const int64_t figures[] = {int64_t(fixtures.size()), used, DMXSlotMap::kSlots - used, blockLength, blockStart};
            for (int c = 0; c < 5; ++c)
                listUniverses->Cell(row, 4 + c, QString::number(figures[c]));
        }
    }
    // The rows were added in the order of the query, so a sort the user chose by heading is
    // applied again after every reload. A negative column means that none was chosen.
    if (listUniverses->SortedColumn() >= 0)
        listUniverses->Sort();
}

// The qualifier is needed: without it the name would mean this method, which would call itself
// without end.
int64_t dlogUniverses::CountTotalRigDMXSlots() const { return UniverseUsage::CountTotalRigDMXSlots(); }

// First lays out one numbered row per slot, then writes the fixtures over them, one address kind
// after the other. A row's tag remembers who holds the slot, which is how overlaps are found.
void dlogUniverses::PopulateUniverseView(int64_t system, int64_t universe)
{
    auto makeStyle = [this](QColor colour) {
        auto style = listUniverseView->CreateStyle();
        style->HasBackColor = true;
        style->BackColor = colour;
        return style;
    };
    const auto taken = makeStyle(QColor(255, 0, 0));
    const std::shared_ptr<ListStyle> alternates[2] = {makeStyle(QColor(0, 255, 255)), makeStyle(QColor(255, 0, 255))};
    int alternate = 0;

    // Taken before the rows are deleted and released by the destructor, also on the early return
    // for a missing universe.
    DrawingLock lock(*listUniverseView);
    listUniverseView->DeleteAllRows();
    if (system <= 0 || universe <= 0)
        return;
    for (int64_t r = 0; r < DMXSlotMap::kSlots; ++r) {
        listUniverseView->CellText(r, 0, QString::number(r + 1));
        // Tag 0 stands for a free slot. It has to be set on every row before the first write,
        // which tests it.
        listUniverseView->RowTag(r, QVariant(qlonglong(0)));
    }
    // A slot outside 1 to 512 has no row: the view never grows past the universe.
    auto write = [&](int64_t slot, const QString& channel, const QString& type, const QString& text, const QString& position,
                     const std::shared_ptr<ListStyle>& style) {
        if (slot < 1 || slot > DMXSlotMap::kSlots)
            return;
        const int64_t r = slot - 1;
        listUniverseView->CellText(r, 1, channel);
        listUniverseView->CellText(r, 2, type);
        listUniverseView->CellText(r, 3, text);
        listUniverseView->CellText(r, 4, position);
        // The old tag must be read before the next line replaces it. If channel 5 wrote slot 10
        // and channel 7 writes it too, the tag is already 5, so the row turns red; its text and
        // tag are then those of channel 7, the last writer.
        listUniverseView->Row(r)->RowStyle = listUniverseView->RowTag(r).toLongLong() > 0 ? taken : style;
        listUniverseView->RowTag(r, channel);
    };
    using UniverseUsage::Kind;
    for (const UniverseUsage::AddressKind& kind : UniverseUsage::kAddressKinds) {
        // Sorting by the kind's own address column makes neighbouring fixtures take alternating
        // colours, so the border between two of them can be seen.
        auto rs = ShowDBTools::ShowDBSelect(UniverseUsage::FixturesInUniverseSQL(kind, system, universe)
                                            + QStringLiteral(" ORDER BY ") + QLatin1String(kind.addressColumn));
        if (!rs || rs->RecordCount() < 1)
            continue;
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            const QString channel = QString::number(ShowDBQuery::RequireField(*rs, QStringLiteral("Channel")).IntegerValue());
            const QString type = ShowDBQuery::RequireField(*rs, QStringLiteral("FixtureType")).StringValue();
            const QString position = ShowDBQuery::RequireField(*rs, QStringLiteral("Position")).StringValue();
            const int64_t address = UniverseUsage::FirstSlot(kind, *rs);
            const int64_t count = UniverseUsage::SlotCount(kind, *rs);
            // Every record takes its turn, also one that writes no slot.
            const std::shared_ptr<ListStyle>& style = alternates[alternate];
            alternate = 1 - alternate;
            // Slots past the universe are never reached, so the sums below cannot overflow.
            const int64_t reach = std::min(count, address > DMXSlotMap::kSlots ? 0 : DMXSlotMap::kSlots + 1);
            auto writeRun = [&](const QString& text) {
                for (int64_t n = 0; n < reach; ++n)
                    write(address + n, channel, type, text, position, style);
            };
            switch (kind.kind) {
            case Kind::Main: {
                // Stays empty when the type has no cached profile or its mode yields no
                // parameters. The whole run is then labelled as unknown, so the slots still show
                // as occupied.
                QStringList names;
                if (ProfileCacheTools::CachedProfile profile = ProfileCacheTools::GetCachedProfile(type))
                    names = profile->GetParametersForMode(ProfileDBTools::GetDMXModeNumber(
                        type, ShowDBQuery::RequireField(*rs, QStringLiteral("DMXProfile")).StringValue()));
                if (names.isEmpty()) {
                    writeRun(QStringLiteral("Parameter Unknown"));
                    break;
                }
                // The shorter of the name list and the slot count ends the loop: six names on
                // eight slots label the first six.
                for (int64_t n = 0; n < names.size() && n < reach; ++n)
                    write(address + n, channel, type, names[n], position, style);
                break;
            }
            case Kind::Intensity: writeRun(QStringLiteral("External Intensity")); break;
            case Kind::Colour: writeRun(QStringLiteral("External Colour")); break;
            case Kind::Beam: writeRun(QStringLiteral("External Beam")); break;
            // A supply takes one row, whatever count was read above; write itself drops an address
            // outside the universe.
            case Kind::Supply: write(address, channel, type, QStringLiteral("Supply"), position, style); break;
            }
        }
        rs->Close();
    }
}

// Reads system and universe from the database by the row's UUID, as the ID cell holds a formatted
// number and the System cell a name. If the record is gone or cannot be read, both stay 0 and the
// slot view is emptied.
bool dlogUniverses::listUniverses_CellClick(int64_t row, int64_t column)
{
    (void)column;
    const QString uuid = listUniverses->RowTag(row).toString();
    int64_t system = 0, universe = 0;
    if (auto db = ShowDBTools::GetShowDB()) {
        auto stmt = db->Prepare(QStringLiteral("SELECT UniverseSystemID, UniverseID FROM Universes WHERE UUID = ?"));
        auto rs = stmt ? stmt->SQLSelect({uuid}) : nullptr;
        if (rs && rs->RecordCount() >= 1) {
            system = rs->Field(QStringLiteral("UniverseSystemID"))->IntegerValue();
            universe = rs->Field(QStringLiteral("UniverseID"))->IntegerValue();
            rs->Close();
        }
    }
    PopulateUniverseView(system, universe);
    return false;
}

// No reload is needed here: the edit dialog gets this dialog as its parent and has the list
// reloaded after a store.
void dlogUniverses::Action_AddUniverse()
{
    dlogUniverseEdit edit(this);
    edit.DisplayDialog(this);
}

void dlogUniverses::Action_DeleteSelectedUniverse()
{
    if (listUniverses->ListCount() == 0 || listUniverses->ListIndex() < 0)
        return;
    // Later selected rows overwrite earlier ones: with rows 2 and 4 selected, row 4 is the one
    // removed. The UUID is taken before the prompt, so the answer applies to that record and not
    // to a row position.
    QString uuid;
    for (int64_t r = 0; r < listUniverses->ListCount(); ++r)
        if (listUniverses->Selected(r))
            uuid = listUniverses->RowTag(r).toString();
    if (uuid.isEmpty())
        return;
    CUniverse record(uuid, ShowDBTools::GetShowDB(), QStringLiteral("Universes"));
    Prompts::Dialog ask;
    ask.icon = Prompts::Icon::Caution;
    ask.message = QStringLiteral("Are you sure you want to Delete the selected Universe ?");
    ask.actionCaption = QStringLiteral("Delete");
    ask.cancelVisible = true;
    if (Prompts::instance().ShowDialog(ask) != Prompts::Button::Action)
        return;
    // The delete's outcome is not looked at: a universe the database kept is
    // still listed by the refresh.
    record.Delete();
    UpdateUniverseList();
}
