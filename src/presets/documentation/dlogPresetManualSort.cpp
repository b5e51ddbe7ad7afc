/*
 * Lets the user arrange the preset entries in a list and writes that arrangement back to the show
 * as PresetOrder. The popups and buttons report to UserActionDispatch by action name, which
 * refills the list, saves or cancels. PopulatePresetList queries the entries in the order built by
 * OrderByFor and tags each row with its entry's UUID. Action_SavePresetOrder reads those tags from
 * top to bottom, so the row positions at that moment are what gets stored. A refill starts from
 * the show again and drops rows dragged since the last one.
 */
#include "presets/documentation/dlogPresetManualSort.h"

#include "commands/CDocumentPreferences.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/DebugAssert.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/ViewAnchors.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "presets/commands/CmdEditPresetOrder.h"
#include "presets/commands/CmdGrpEditPresetOrder.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Grey for the rows of presets marked unused (cell tag False).
class ManualSortList : public FwListBox {
public:
    using FwListBox::FwListBox;

protected:
    // Sets the text colour and draws nothing itself. PopulatePresetList gives each of a row's six
    // cells the same tag, so the whole row turns grey or black together.
    bool Event_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t, int64_t) override
    {
        g.ForeColor(CellTag(row, column).toBool() ? QColor(0, 0, 0) : QColor(127, 127, 127));
        return false;
    }
};

// Returns the widget under its own type, so creating, naming and placing it fit into one
// assignment to a typed member. The parent passed to the widget's constructor owns it.
template <class W>
W* place(W* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(left, top, width, height);
    return w;
}

// The entries and the starting index are set here, before the constructor connects the change
// signals, so building the dialog runs no query.
QComboBox* popup(QWidget* parent, const char* name, int left, int top, const QStringList& items)
{
    auto* p = place(new QComboBox(parent), name, left, top, 125, 20);
    p->addItems(items);
    p->setCurrentIndex(0);
    return p;
}

// The column of a key; empty for none ("None", view sorts without a column).
QString columnFor(const QString& key, bool sortBy)
{
    // Accepted for the first key alone; as a further key the same text finds no column and is
    // skipped.
    if (sortBy && key == QStringLiteral("Current Sort"))
        return QStringLiteral("PresetOrder");
    // The match is exact, letter case included. The Cue term removes slashes and adds 0 so that
    // SQLite compares numbers instead of text: "9" comes before "10", and "1/20" counts as 120.
    static const std::pair<const char*, const char*> kColumns[] = {{"Custom", "PresetOrder"},
                                                                   {"Preset Type", "PresetType"},
                                                                   {"Preset ID", "PresetIDAsNumeric"},
                                                                   {"Preset Name", "PresetName"},
                                                                   {"Set", "Scenery"},
                                                                   {"Cue", "REPLACE(Cue, '/', '')+0"},
                                                                   {"Priority", "Priority"}};
    for (const auto& [text, column] : kColumns)
        if (key == QLatin1String(text))
            return QLatin1String(column);
    // OrderByFor reads the empty result in two ways: a further key is left out, the first key
    // falls back to PresetOrder.
    return {};
}

} // namespace

// Places the controls by fixed coordinates on a 600 by 510 design, which the anchors at the end
// take as their reference size. The list stays empty until ShowDialog or a direct call of
// PopulatePresetList fills it.
dlogPresetManualSort::dlogPresetManualSort(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogPresetManualSort"));
    setWindowTitle(QStringLiteral("Manual Preset Re-Order"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(600, 510));
    mPushOK = place(new QPushButton(QStringLiteral("OK"), this), "pushOK", 500, 470, 80, 20);
    mPushCancel = place(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 408, 470, 80, 20);
    mListPresets = place(new ManualSortList(this), "listPresets", 20, 20, 560, 372);
    mListPresets->ColumnCount(6);
    mListPresets->HasHeading(true);
    int column = 0;
    for (const char* heading : {"Type", "ID", "Name", "Set", "Cue", "Priority"})
        mListPresets->Heading(column++, QLatin1String(heading));
    // The five widths add up to 470 of the list's 560, which leaves about 90 for the sixth column,
    // Priority.
    mListPresets->ColumnWidths(QStringLiteral("100,60,150,100,60"));
    mListPresets->SelectionType(1);
    // Saving goes by row tags, so it relies on a dragged row taking its tag along.
    mListPresets->AllowRowReorder(true);
    mListPresets->HasBorder(true);
    mListPresets->GridLinesHorizontal(FwListBox::GridThinSolid);
    mListPresets->GridLinesVertical(FwListBox::GridThinSolid);
    place(new QLabel(QStringLiteral("Sort By :"), this), "lablSortBy", 23, 404, 55, 20);
    // These texts are also the look-up keys of columnFor. A text changed or added here needs the
    // same change in that table, or it sorts as a key without a column.
    const QStringList keys{"Preset Type", "Preset ID", "Preset Name", "Set", "Cue", "Priority"};
    mPopmSortBy = popup(this, "popmSortBy", 87, 403, QStringList{"Current Sort"} + keys);
    place(new QLabel(QStringLiteral("Select and drag rows to re-order them."), this), "Label1", 20, 470, 376, 20);
    mPopmSubSort1 = popup(this, "popmSubSort1", 271, 404, QStringList{"None"} + keys);
    mPopmSubSort2 = popup(this, "popmSubSort2", 458, 403, QStringList{"None"} + keys);
    place(new QLabel(QStringLiteral("then :"), this), "lablThen1", 224, 405, 40, 20);
    place(new QLabel(QStringLiteral("then :"), this), "lablThen2", 408, 404, 40, 20);
    const QStringList directions{"Ascending", "Descending"};
    mPopmSortByDirection = popup(this, "popmSortByDirection", 87, 437, directions);
    mPopmSubSortDirection1 = popup(this, "popmSubSortDirection1", 271, 438, directions);
    mPopmSubSortDirection2 = popup(this, "popmSubSortDirection2", 458, 437, directions);
    // The signal also fires when code changes an index, so setting a popup from code refills the
    // list as well.
    for (QComboBox* p :
         {mPopmSortBy, mPopmSubSort1, mPopmSubSort2, mPopmSortByDirection, mPopmSubSortDirection1, mPopmSubSortDirection2})
        connect(p, &QComboBox::currentIndexChanged, this, [this] { UserActionDispatch(QStringLiteral("Change Sort By")); });
    connect(mPushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("OK Pushed")); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Cancel Pushed")); });
    DialogKeys::Set(this, mPushOK, mPushCancel);
    modMessages::SwapButtonPositions(mPushOK, mPushCancel);

    // Held after the swap, so a resize keeps the buttons where they now stand.
    // The list takes all the room the window gains; everything beneath it
    // follows the bottom edge.
    auto* anchors = new ViewAnchors(this);
    const QSize design(600, 510);
    const int rightBottom = ViewAnchors::kRight | ViewAnchors::kBottom;
    const int leftBottom = ViewAnchors::kLeft | ViewAnchors::kBottom;
    anchors->Hold(mPushOK, rightBottom, design);
    anchors->Hold(mPushCancel, rightBottom, design);
    anchors->Hold(mListPresets, ViewAnchors::kAll, design);
    // Looks at direct children only, which keeps the inner widgets of the list and popups out.
    // Labels and popups must exist by now to be held; the buttons and the list have their own
    // anchors above.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w))
            anchors->Hold(w, leftBottom, design);
    }
}

// The name goes straight to the query and not through the popup, so a name the popup lacks, such
// as "Custom", still finds its column. A failure while filling leaves the dialog unshown.
void dlogPresetManualSort::ShowDialog(const QString& sortName)
{
    PopulatePresetList(sortName, QString(), QString());
    exec();
}

// An unknown action does nothing. An exception from the save passes through before accept is
// reached, so the dialog stays open.
void dlogPresetManualSort::UserActionDispatch(const QString& action)
{
    if (action == QStringLiteral("OK Pushed")) {
        if (Action_SavePresetOrder())
            accept();
    } else if (action == QStringLiteral("Cancel Pushed")) {
        reject();
    } else if (action == QStringLiteral("Change Sort By")) {
        PopulatePresetList(mPopmSortBy->currentText(), mPopmSubSort1->currentText(), mPopmSubSort2->currentText());
    }
}

// Example: "Set", "Priority", "None" with only the second key descending and priorityReverse on
// gives "Scenery,Priority". The two reversals of Priority cancel out and "None" adds no term.
QString dlogPresetManualSort::OrderByFor(const QString& sortBy, const QString& subSort1, const QString& subSort2,
                                         const bool descending[3], bool priorityReverse)
{
    QStringList terms;
    const QString keys[3] = {sortBy, subSort1, subSort2};
    for (int i = 0; i < 3; ++i) {
        QString column = columnFor(keys[i], i == 0);
        if (column.isEmpty()) {
            // A view sort without a column ("Focus Cue", a user sort) opens in the stored order.
            if (i > 0)
                continue;
            // The first key thus yields a term in every case, so the text after ORDER BY is never
            // empty. Its direction still applies: descending gives "PresetOrder DESC".
            column = QStringLiteral("PresetOrder");
        }
        // Two booleans compared with != act as an exclusive or: one reversal alone sorts down,
        // both together sort up.
        const bool down = descending[i] != (keys[i] == QStringLiteral("Priority") && priorityReverse);
        terms << (down ? column + QStringLiteral(" DESC") : column);
    }
    return terms.join(QLatin1Char(','));
}

// The sort keys come as arguments but the directions are read from the popups, so a caller passing
// its own keys still gets the directions on screen.
void dlogPresetManualSort::PopulatePresetList(const QString& sortBy, const QString& subSort1, const QString& subSort2)
{
    try {
        mListPresets->DeleteAllRows();
        IDocumentWindow* window = IDocumentWindow::Current();
        // Without a window or preferences the list still fills: Priority is not turned round, and
        // the priority names fall back to the two fixed texts below.
        const CDocumentPreferencesPtr prefs = window ? window->mDocumentPreferences() : nullptr;
        const bool descending[3] = {mPopmSortByDirection->currentIndex() != 0, mPopmSubSortDirection1->currentIndex() != 0,
                                    mPopmSubSortDirection2->currentIndex() != 0};
        // The table holds channel entries too. Leaving them out here also keeps them out of the
        // numbering, since the save goes by the rows listed.
        const QString sql = QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY ")
                            + OrderByFor(sortBy, subSort1, subSort2, descending, prefs && prefs->PresetDoc_PriorityReverse);
        auto rs = ShowDBTools::ShowDBSelect(sql);
        // A failed query and an empty result both end in an empty list, for which OK simply closes
        // the dialog.
        if (!rs || rs->RecordCount() < 1) {
            mListPresets->DeleteAllRows();
            return;
        }
        const std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            // The row shows the whole record of the entry, loaded by its UUID.
            auto preset = std::make_shared<CPresetData_PresetInfo>(rs->IdxField(1)->StringValue(), db,
                                                                   CPresetData_PresetInfo::kTableName);
            if (!preset) {
                DebugAssert(false, QStringLiteral("listPresets - presetObject = nil"));
                continue;
            }
            const int64_t priority = preset->Priority;
            const QString priorityName = prefs ? prefs->GetPriorityName(priority)
                                               : (priority == 0 ? QStringLiteral("Unassigned") : QStringLiteral("Undefined"));
            // The values must stand in the order of the headings set in the constructor.
            mListPresets->AddRow(
                {preset->PresetType, preset->PresetID, preset->PresetName, preset->Scenery, preset->Cue, priorityName});
            // Read right after the row is added, so the tags below land on that row.
            const int64_t row = mListPresets->LastIndex();
            const bool used = !preset->PresetUnused;
            for (int64_t c = 0; c < 6; ++c)
                mListPresets->CellTag(row, c, used);
            // The one link from a row back to its entry; the save skips a row whose tag is empty.
            mListPresets->RowTag(row, preset->UUID);
        }
    } catch (OrvException& e) {
        // The bare throw passes on the same exception object, so a handler further up still sees
        // its actual type.
        e.setMessage(QStringLiteral("dlogPresetManualSort.PopulatePresetList"));
        throw;
    }
}

// Loads every listed entry afresh, gives it the next number and collects one command per entry;
// nothing is executed before the group is complete.
bool dlogPresetManualSort::Action_SavePresetOrder()
{
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor restores the cursor on each way out, early returns and exceptions
        // included. Qt stacks override cursors, so each one set needs exactly one restore.
        struct RestoreCursor {
            ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
        } restore;
        auto db = ShowDBTools::GetShowDB();
        // Tested before the database, so an empty list with no show open closes quietly instead of
        // raising.
        if (mListPresets->ListCount() < 1)
            return true;
        if (!db)
            throw NilObjectException(QStringLiteral("dlogPresetManualSort.Action_SavePresetOrder"));
        auto group = std::make_shared<CmdGrpEditPresetOrder>(QStringLiteral("Custom Order"));
        int64_t order = 1;
        for (int64_t row = 0; row < mListPresets->ListCount(); ++row) {
            const QString uuid = mListPresets->RowTag(row).toString();
            if (uuid.isEmpty())
                continue;
            auto entry = std::make_shared<CPresetData_PresetInfo>(uuid, db, CPresetData_PresetInfo::kTableName);
            // An entry that loads with an error or as new is passed over before a number is taken.
            // If that happens to the second of three rows, the first and third get 1 and 2,
            // without a gap.
            if (entry->Error() || entry->IsNew())
                continue;
            entry->PresetOrder = order++;
            group->AppendCommand(std::make_shared<CmdEditPresetOrder>(entry));
        }
        // A child that fails is shown by the history; the others still take their numbers.
        return group->CommandCount() == 0 || CommandHistory::ExecuteCommand(group);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("dlogPresetManualSort.Action_SavePresetOrder"));
        throw;
    }
}
