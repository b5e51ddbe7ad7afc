/*
 * Shows the fixture types in use in a table and lets the user assign a library type, mode, lenses
 * and bay items to each. The table itself is the working copy: PopulateFixtureTypeList fills it
 * from the databases, a click loads a row into the popups, and Assign or Clear writes to the
 * selected row's cells. Only pushOK_Action writes to the show, by turning the table back into rows
 * with Rows() and handing them to ApplyFixtureTypeAssignments. Afterwards it refreshes the rig
 * view and either closes the dialog or, when a commit was refused, keeps it open for another OK.
 * The column order is shared by filling, clicking, assigning and reading back, so a change to it
 * must be made in all four.
 */
#include "rig/fixturetypes/dlogManageFixtureTypes.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modMessages.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/widgets/PlacedWidget.h"
#include "platform/prompts/Prompts.h"
#include "profiles/library/ProfilePopups.h"
#include "rig/view/cntRigData.h"

#include <QCheckBox>
#include <algorithm>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Column 0 is the row's own type and columns 1 to 6 are the assignment. The last four, the lenses
// and bay items, are hidden and serve purely as storage for the row.
constexpr int kColumns = 7;
constexpr int kShownColumns = 3;

QLabel* caption(QWidget* parent, const char* name, const QString& text, QPoint origin, QRect at)
{
    QLabel* label = MakePlaced<QLabel>(parent, name, text, origin, at);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Gives the cell's item, creating an empty one where there is none, so callers can write without a
// null check. The table owns the item after setItem.
QTableWidgetItem* cellItem(QTableWidget* list, int row, int column)
{
    QTableWidgetItem* item = list->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        list->setItem(row, column, item);
    }
    return item;
}

// The reading counterpart of cellItem: it creates nothing, and a cell without an item reads as
// empty text.
QString cellText(const QTableWidget* list, int row, int column)
{
    const QTableWidgetItem* item = list->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

dlogManageFixtureTypes::dlogManageFixtureTypes(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogManageFixtureTypes"));
    setWindowTitle(QStringLiteral("Manage Fixture Types"));
    // A sheet over the main window; ShowDialog makes it modal to the whole
    // program when it is opened over none.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(735, 433));
    const QPoint window(0, 0);

    listFixtures = MakePlacedBare<QTableWidget>(this, "listFixtures", window, {20, 14, 391, 399});
    // Event_Open calls setText on the heading items without a null check, so the loop below has to
    // create them here.
    listFixtures->setColumnCount(kColumns);
    // Headings come with the opening; until then the header row stays blank.
    for (int c = 0; c < kColumns; ++c)
        listFixtures->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    for (int c = kShownColumns; c < kColumns; ++c)
        listFixtures->setColumnHidden(c, true);
    listFixtures->verticalHeader()->hide();
    // With single selection, assignSelected changes at most one row, although its loop would
    // handle several.
    listFixtures->setSelectionMode(QAbstractItemView::SingleSelection);
    listFixtures->setSelectionBehavior(QAbstractItemView::SelectRows);
    listFixtures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listFixtures->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listFixtures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listFixtures->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    listFixtures->horizontalHeader()->setStretchLastSection(false);
    listFixtures->horizontalHeader()->setSortIndicatorShown(false);
    listFixtures->horizontalHeader()->setHighlightSections(false);
    // Drawn as the program's other lists are: framed, no grid lines, their row height.
    listFixtures->setFrameShape(QFrame::StyledPanel);
    listFixtures->setShowGrid(false);
    // The header raises a default row height that is below its minimum, so the minimum is lowered
    // first to let the next line's value stand. That value is at least 18: a font 12 pixels high
    // gives max(18, 16) = 18, one 17 pixels high gives 21.
    listFixtures->verticalHeader()->setMinimumSectionSize(1);
    listFixtures->verticalHeader()->setDefaultSectionSize(std::max(18, listFixtures->fontMetrics().height() + 4));

    popmManufacturer = MakePlacedBare<KEPopupMenu>(this, "popmManufacturer", window, {535, 14, 180, 20});
    StaticText1 = caption(this, "StaticText1", QStringLiteral("Manufacturer"), window, {423, 14, 100, 20});
    StaticText2 = caption(this, "StaticText2", QStringLiteral("Fixture"), window, {423, 46, 100, 20});
    StaticText3 = caption(this, "StaticText3", QStringLiteral("DMX Mode"), window, {423, 78, 100, 20});
    popmFixtureType = MakePlacedBare<KEPopupMenu>(this, "popmFixtureType", window, {535, 46, 180, 20});
    popmDMXMode = MakePlacedBare<KEPopupMenu>(this, "popmDMXMode", window, {535, 78, 180, 20});
    pushOK = MakePlaced<QPushButton>(this, "pushOK", QStringLiteral("OK"), window, {635, 393, 80, 20});
    pushCancel = MakePlaced<QPushButton>(this, "pushCancel", QStringLiteral("Cancel"), window, {543, 393, 80, 20});
    DialogKeys::Set(this, pushOK, pushCancel);

    GroupBox1 = MakePlaced<QGroupBox>(this, "GroupBox1", QStringLiteral("Configuration Options"), window, {423, 110, 292, 174});
    // Read after the group box has been placed. The rectangles of its children are written in
    // window coordinates, like all the others here, and this is the origin they are taken against:
    // x 439 lies 16 pixels inside a group that starts at 423.
    const QPoint group = GroupBox1->pos();
    StaticText4 = caption(GroupBox1, "StaticText4", QStringLiteral("Internal Lens"), group, {439, 168, 90, 20});
    popmInternalLens = MakePlacedBare<KEPopupMenu>(GroupBox1, "popmInternalLens", group, {541, 168, 158, 20});
    StaticText5 = caption(GroupBox1, "StaticText5", QStringLiteral("Lens"), group, {439, 136, 90, 20});
    popmLens = MakePlacedBare<KEPopupMenu>(GroupBox1, "popmLens", group, {541, 136, 158, 20});
    StaticText6 = caption(GroupBox1, "StaticText6", QStringLiteral("Option Bay 1"), group, {439, 200, 90, 20});
    popmOptionBay1 = MakePlacedBare<KEPopupMenu>(GroupBox1, "popmOptionBay1", group, {541, 200, 158, 20});
    StaticText7 = caption(GroupBox1, "StaticText7", QStringLiteral("Option Bay 2"), group, {439, 232, 90, 20});
    popmOptionBay2 = MakePlacedBare<KEPopupMenu>(GroupBox1, "popmOptionBay2", group, {541, 232, 158, 20});
    // Nothing is chosen yet. Being disabled also matters to the result, because chosenText reads a
    // disabled popup as empty text.
    for (QWidget* w : std::initializer_list<QWidget*>{StaticText4, popmInternalLens, StaticText5, popmLens, StaticText6,
                                                      popmOptionBay1, StaticText7, popmOptionBay2})
        w->setEnabled(false);

    bevlAssign = MakePlaced<QPushButton>(this, "bevlAssign", QStringLiteral("Assign"), window, {423, 296, 60, 22});
    bevlAssign->setToolTip(QStringLiteral("Assign fixture type."));
    // Push buttons in a dialog are auto-default, so with the focus on this one Enter would press
    // it instead of OK. The same holds for Clear below.
    bevlAssign->setAutoDefault(false);
    bevlClear = MakePlaced<QPushButton>(this, "bevlClear", QStringLiteral("Clear"), window, {491, 296, 60, 22});
    bevlClear->setToolTip(QStringLiteral("Clear fixture type assignment."));
    bevlClear->setAutoDefault(false);
    ckbxSelectedChannelsOnly = MakePlaced<QCheckBox>(this, "ckbxSelectedChannelsOnly", QStringLiteral("Selected Channels Only"),
                                                     window, {423, 356, 292, 20});
    ckbxCopyType = MakePlaced<QCheckBox>(this, "ckbxCopyType", QStringLiteral("Copy Type to Console Fixture Type"), window,
                                         {423, 330, 292, 20});

    // Wraps a handler together with its name, so that the slots connected below all run through
    // EventGuard. The mode, lens and bay popups and ckbxCopyType have no handler: their state is
    // read when Assign or OK is pressed.
    auto guarded = [](const char* name, auto work) {
        return EventGuard::Guarded(QStringLiteral("dlogManageFixtureTypes.") + QLatin1String(name), std::move(work));
    };
    connect(listFixtures, &QTableWidget::cellClicked, this,
            guarded("listFixtures_CellClick", [this](int row, int column) { listFixtures_CellClick(row, column); }));
    connect(popmManufacturer, &KEPopupMenu::UserChanged, this,
            guarded("popmManufacturer_Change", [this] { popmManufacturer_Change(); }));
    connect(popmFixtureType, &KEPopupMenu::UserChanged, this,
            guarded("popmFixtureType_Change", [this] { popmFixtureType_Change(); }));
    connect(pushOK, &QPushButton::clicked, this, guarded("pushOK_Action", [this] { pushOK_Action(); }));
    // Escape and the close box reject as Cancel does: nothing is written.
    connect(pushCancel, &QPushButton::clicked, this, guarded("pushCancel_Action", [this] { pushCancel_Action(); }));
    connect(bevlAssign, &QPushButton::clicked, this, guarded("bevlAssign_Action", [this] { bevlAssign_Action(); }));
    connect(bevlClear, &QPushButton::clicked, this, guarded("bevlClear_Action", [this] { bevlClear_Action(); }));
    connect(ckbxSelectedChannelsOnly, &QCheckBox::toggled, this,
            guarded("ckbxSelectedChannelsOnly_Action", [this] { ckbxSelectedChannelsOnly_Action(); }));
}

void dlogManageFixtureTypes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog gets a show event each time it appears. Running Event_Open again would refill the
    // list and drop assignments not yet written, so it runs for the first one only; the flag is
    // set before the call so that a nested show event cannot start it twice.
    if (mOpened)
        return;
    mOpened = true;
    EventGuard::Run(QStringLiteral("dlogManageFixtureTypes.Event_Open"), [this] { Event_Open(); });
}

void dlogManageFixtureTypes::ShowDialog(QWidget* parent)
{
    ModalWorkGuard hold;
    // The flags are passed on because setParent without them clears the window flags, and the
    // dialog would become a plain child widget inside its parent. A null parent leaves the present
    // one in place.
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    exec();
}

void dlogManageFixtureTypes::Event_Open()
{
    SwapButtonPositions(pushOK, pushCancel);
    const QStringList headings = {QStringLiteral("Fixture Type"), QStringLiteral("Current"), QStringLiteral("DMX Mode")};
    for (int c = 0; c < kShownColumns; ++c)
        listFixtures->horizontalHeaderItem(c)->setText(headings.at(c));
    // The three shown columns share the list's width.
    const int width = listFixtures->viewport()->width() / kShownColumns;
    for (int c = 0; c < kShownColumns; ++c)
        listFixtures->setColumnWidth(c, width);
    PopulateFixtureTypeList(false);
}

// Collects the row tags of the fixtures selected in the current document's rig view. No document,
// no rig view and no selected row all give nullopt, which means every fixture. An empty list is
// never returned, since ListFixtureTypeAssignmentRows takes one as naming no fixture at all.
std::optional<QStringList> dlogManageFixtureTypes::rigSelection()
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    auto* view = doc ? dynamic_cast<cntRigData*>(doc->viewRigData()) : nullptr;
    if (!view || !view->listFixture())
        return std::nullopt;
    std::unique_ptr<ListSelection> selection = view->listFixture()->GetListSelection();
    QStringList uuids;
    if (selection)
        for (const std::shared_ptr<ListRow>& row : selection->SelectedRows)
            if (row)
                uuids << row->RowTag.toString();
    if (uuids.isEmpty())
        return std::nullopt;
    return uuids;
}

void dlogManageFixtureTypes::PopulateFixtureTypeList(bool selectedChannelsOnly)
{
    listFixtures->clearSelection();
    // Dropping all rows deletes their items, so the hidden cells made below start empty and no
    // assignment from an earlier fill survives.
    listFixtures->setRowCount(0);
    const std::vector<FixtureTypeAssignmentRow> rows = ListFixtureTypeAssignmentRows(
        ShowDBTools::GetShowDB(), ProfileDBTools::ProfileDB(), selectedChannelsOnly ? rigSelection() : std::nullopt);
    listFixtures->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const FixtureTypeAssignmentRow& row = rows[size_t(r)];
        QTableWidgetItem* type = cellItem(listFixtures, r, 0);
        type->setText(row.fixtureType);
        QFont font = type->font();
        // The font carries data as well as looks: Rows() recovers inLibrary from the bold flag, so
        // a change of style here must be matched there.
        font.setBold(row.inLibrary);
        font.setItalic(!row.inLibrary);
        type->setFont(font);
        cellItem(listFixtures, r, 1)->setText(row.current);
        QTableWidgetItem* mode = cellItem(listFixtures, r, 2);
        mode->setText(row.dmxMode);
        // Assign overwrites the text of this cell, so the mode the fixtures have now is kept apart
        // from it. A row stored with "Basic" and assigned "Extended" shows "Extended" but still
        // carries "Basic", by which its fixtures are found.
        mode->setData(Qt::UserRole, row.storedMode);
        for (int c = 3; c < kColumns; ++c)
            cellItem(listFixtures, r, c);
    }
    listFixtures->clearSelection();
    // Leaves no current row either, so Assign and Clear have nothing to act on until the user
    // picks a row.
    listFixtures->setCurrentItem(nullptr);
}

// Rebuilds the rows from the cells, the reverse of PopulateFixtureTypeList, with whatever Assign
// and Clear have changed since. The hidden columns are read here too, as they are the only place
// where the lens and bay choices are kept.
std::vector<FixtureTypeAssignmentRow> dlogManageFixtureTypes::Rows() const
{
    std::vector<FixtureTypeAssignmentRow> rows;
    for (int r = 0; r < listFixtures->rowCount(); ++r) {
        FixtureTypeAssignmentRow row;
        row.fixtureType = cellText(listFixtures, r, 0);
        row.current = cellText(listFixtures, r, 1);
        row.dmxMode = cellText(listFixtures, r, 2);
        if (const QTableWidgetItem* mode = listFixtures->item(r, 2))
            row.storedMode = mode->data(Qt::UserRole).toString();
        row.frontLens = cellText(listFixtures, r, 3);
        row.internalLens = cellText(listFixtures, r, 4);
        row.bay1Option = cellText(listFixtures, r, 5);
        row.bay2Option = cellText(listFixtures, r, 6);
        if (const QTableWidgetItem* type = listFixtures->item(r, 0))
            row.inLibrary = type->font().bold();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Fills the mode, lens and bay popups for an empty type name, as no fixture type is chosen, and
// disables the last four. The mode popup keeps its enabled state.
void dlogManageFixtureTypes::emptyBelowManufacturer()
{
    ProfilePopups::FillDMXModePopup(QString(), popmDMXMode, QString());
    ProfilePopups::FillFrontLensPopup(QString(), popmLens, QString());
    ProfilePopups::FillInternalLensPopup(QString(), popmInternalLens, QString());
    ProfilePopups::FillBay1ItemPopup(QString(), popmOptionBay1, QString());
    ProfilePopups::FillBay2ItemPopup(QString(), popmOptionBay2, QString());
    for (KEPopupMenu* popup : {popmLens, popmInternalLens, popmOptionBay1, popmOptionBay2})
        popup->setEnabled(false);
}

void dlogManageFixtureTypes::enableByContents()
{
    for (KEPopupMenu* popup : {popmLens, popmInternalLens, popmOptionBay1, popmOptionBay2})
        popup->setEnabled(popup->count() > 0);
}

// Loads the clicked row's assignment into the popups and changes nothing in the table. Which
// column was clicked makes no difference, and the result is false on every path.
bool dlogManageFixtureTypes::listFixtures_CellClick(int row, int column)
{
    (void)column;
    if (row < 0 || row >= listFixtures->rowCount())
        return false;
    const QString current = cellText(listFixtures, row, 1);
    // An unassigned or cleared row resets all popups, so that the choices of the row clicked
    // before do not linger and get assigned to this one by mistake.
    if (current.isEmpty()) {
        ProfilePopups::FillManufacturerPopup(popmManufacturer, QString());
        ProfilePopups::FillProfileNamePopup(QString(), popmFixtureType, QString());
        emptyBelowManufacturer();
        return false;
    }
    // The table keeps the assigned type but not its manufacturer, which the first two popups need,
    // so it is looked up in the library. When the type is not found the popups stay as they are.
    std::shared_ptr<RecordSet> profile = ProfileDBTools::SelectProfileByName(current);
    if (!profile || profile->RecordCount() < 1)
        return false;
    const QString manufacturer = profile->FieldText(QStringLiteral("Manufacturer"));
    profile->Close();
    // Each fill selects a row, so the cascade below each popup runs in between.
    ProfilePopups::FillManufacturerPopup(popmManufacturer, manufacturer);
    // The fills go from the top down, so that each popup gets the row's own value after the
    // cascade from the one above has reset it. In the reverse order the manufacturer's cascade
    // would wipe the mode, lenses and bays just chosen.
    ProfilePopups::FillProfileNamePopup(manufacturer, popmFixtureType, current);
    ProfilePopups::FillDMXModePopup(current, popmDMXMode, cellText(listFixtures, row, 2));
    ProfilePopups::FillFrontLensPopup(current, popmLens, cellText(listFixtures, row, 3));
    ProfilePopups::FillInternalLensPopup(current, popmInternalLens, cellText(listFixtures, row, 4));
    ProfilePopups::FillBay1ItemPopup(current, popmOptionBay1, cellText(listFixtures, row, 5));
    ProfilePopups::FillBay2ItemPopup(current, popmOptionBay2, cellText(listFixtures, row, 6));
    // Comes last, because the manufacturer's cascade disables these popups and their final
    // contents are known only now.
    enableByContents();
    return false;
}

void dlogManageFixtureTypes::popmManufacturer_Change()
{
    // The library lookups take the name held in the item's data, not the text on show; without a
    // choice an empty name is passed down.
    const QString manufacturer = popmManufacturer->currentIndex() >= 0 ? popmManufacturer->currentData().toString() : QString();
    ProfilePopups::FillProfileNamePopup(manufacturer, popmFixtureType, QString());
    emptyBelowManufacturer();
}

// Refills everything below the type with no preselected value, then enables each lens and bay
// popup only if the profile offers something for it. With no type chosen the fills run for an
// empty name.
void dlogManageFixtureTypes::popmFixtureType_Change()
{
    const QString type = popmFixtureType->currentIndex() >= 0 ? popmFixtureType->currentText() : QString();
    ProfilePopups::FillDMXModePopup(type, popmDMXMode, QString());
    ProfilePopups::FillFrontLensPopup(type, popmLens, QString());
    popmLens->setEnabled(popmLens->count() > 0);
    ProfilePopups::FillInternalLensPopup(type, popmInternalLens, QString());
    popmInternalLens->setEnabled(popmInternalLens->count() > 0);
    ProfilePopups::FillBay1ItemPopup(type, popmOptionBay1, QString());
    popmOptionBay1->setEnabled(popmOptionBay1->count() > 0);
    ProfilePopups::FillBay2ItemPopup(type, popmOptionBay2, QString());
    popmOptionBay2->setEnabled(popmOptionBay2->count() > 0);
}

QString dlogManageFixtureTypes::chosenText(const KEPopupMenu* popup)
{
    // A popup that is disabled or has no current item yields empty text, so an option the profile
    // does not offer is stored as empty.
    return popup->isEnabled() && popup->currentIndex() >= 0 ? popup->currentText() : QString();
}

// Writes the texts to columns 1 to 6 of the selected row: column 3, the front lens, takes
// texts[2]. QStringList::value gives an empty string past the end, so an empty list clears all
// six. Column 0 and the stored mode behind column 2 stay untouched, as they identify the fixtures.
void dlogManageFixtureTypes::assignSelected(const QStringList& texts)
{
    for (int r = 0; r < listFixtures->rowCount(); ++r) {
        if (!listFixtures->selectionModel()->isRowSelected(r, QModelIndex()))
            continue;
        for (int c = 1; c < kColumns; ++c)
            cellItem(listFixtures, r, c)->setText(texts.value(c - 1));
    }
}

void dlogManageFixtureTypes::bevlAssign_Action()
{
    // The order must be that of columns 1 to 6: front lens before internal lens, then the two
    // bays.
    assignSelected({chosenText(popmFixtureType), chosenText(popmDMXMode), chosenText(popmLens), chosenText(popmInternalLens),
                    chosenText(popmOptionBay1), chosenText(popmOptionBay2)});
}

// With its current type empty the row has nothing assigned, so ApplyFixtureTypeAssignments skips
// it.
void dlogManageFixtureTypes::bevlClear_Action() { assignSelected({}); }

// The list is read afresh from the databases, so assignments made in the table but not yet
// confirmed with OK are lost on either change of the box.
void dlogManageFixtureTypes::ckbxSelectedChannelsOnly_Action() { PopulateFixtureTypeList(ckbxSelectedChannelsOnly->isChecked()); }

void dlogManageFixtureTypes::pushOK_Action()
{
    // Taken once, before the first row; nothing selected means every fixture.
    const std::optional<QStringList> selection = ckbxSelectedChannelsOnly->isChecked() ? rigSelection() : std::nullopt;
    IDocumentWindow* doc = IDocumentWindow::Current();
    auto* rig = doc ? dynamic_cast<cntRigData*>(doc->viewRigData()) : nullptr;
    // Has to be taken before UpdateFixtureList below, which rebuilds the rig list and loses its
    // selection.
    const cntRigData::KeptSelection kept = rig ? rig->KeepSelection() : cntRigData::KeptSelection();
    const FixtureTypeAssignmentResult result = ApplyFixtureTypeAssignments(
        ShowDBTools::GetShowDB(), ProfileDBTools::ProfileDB(), Rows(), selection, ckbxCopyType->isChecked(), mAddProfileToShow);
    for (const QString& error : result.errors)
        Prompts::instance().MsgBox(QStringLiteral("Unable to change Fixture Type.") + QLatin1Char('\n') + error);
    // Tests the rows begun, not those written: a row that was rolled back had its assigned type
    // copied into the show before its transaction started.
    if (doc && result.rowsBegun > 0)
        doc->MakeShowDocumentDirty();
    // When no row was committed the undo steps still match the show's data, so the history is
    // kept.
    if (result.rowsWritten > 0) {
        // An older step's undo would write its values back over the assignment.
        CommandHistory::ClearCommandHistory();
        Prompts::instance().MsgBox(
            QStringLiteral("Fixture type assignments cannot be undone. The undo history has been cleared."));
    }
    if (doc) {
        // Runs even after a run with errors, so the patch data and the fixture list are reloaded
        // from what the show holds now.
        doc->LoadPatchedUniverseArray();
        if (IRigDataView* view = doc->viewRigData())
            view->UpdateFixtureList();
    }
    // A refused row is not stored: the dialog stays with the user's choices,
    // and OK once the show takes writes stores it (the rows stored now find
    // no fixtures of their old type any more).
    if (result.commitRefused) {
        // The rebuild dropped the selection that OK, with "selected channels
        // only", reads again: without it every fixture would be assigned.
        if (rig)
            rig->RestoreSelection(kept);
        return;
    }
    // Other write errors do not keep the dialog open: they have been shown above, and only a
    // refused commit returns early.
    accept();
}

void dlogManageFixtureTypes::pushCancel_Action() { reject(); }
