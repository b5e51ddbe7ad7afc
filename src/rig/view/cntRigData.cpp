/*
 * Builds the rig view, with sort, filter and edit boxes above the fixture grid, and turns what the
 * user does there into named actions. Control handlers pass an action name to UserActionDispatch
 * or a key to UserKeyActionDispatch, which pick the method to run. The columns live in mPositions
 * and mWidths: positions are set first, then SetNumColumns lays out the grid and, with a show
 * open, refills it. Click patching is a mode held in mMouseMode; it decides the cursor over the
 * grid and what a cell click does until endClickPatch resets it.
 */
#include "rig/view/cntRigData.h"

#include "commands/IDocumentWindow.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/desktop/AppCursor.h"
#include "platform/desktop/FocusEvents.h"
#include "platform/desktop/FwKey.h"
#include "records/rig/CFixture.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/OrvException.h"
#include "rig/view/RigDataColumn.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Compared with the first character of a key's text. All of them lie below 32, where printable
// characters begin, so typed text cannot be taken for one of these keys.
constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyLeft = 28;
constexpr int kKeyRight = 29;
constexpr int kKeyUp = 30;
constexpr int kKeyDown = 31;
constexpr int64_t kSlotsPerUniverse = 512;

// The open show's connection, null when no show or no connection is open.
std::shared_ptr<SQLiteDatabase> openShowDB()
{
    // A missing show makes GetShowDB throw; here that becomes null, so SetNumColumns can lay out
    // the columns with no show open.
    try {
        std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
        return db && db->IsConnected() ? db : nullptr;
    } catch (const NilObjectException&) {
        return nullptr;
    }
}

// The -1 for an empty text equals none of the key codes, so such a key falls through to the
// default handling.
int keyCode(const QString& key) { return key.isEmpty() ? -1 : int(key.at(0).unicode()); }

bool isAction(const QString& action, const char* name) { return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

// Inside a group box the box's own corner is subtracted: popmSort, given as 556, 43 in a box at
// 549, 14, lands at 7, 29 within it. The box must therefore be placed before its children.
template <class W>
W* place(W* widget, const char* name, int left, int top, int width, int height, QWidget* view)
{
    widget->setObjectName(QString::fromLatin1(name));
    // Positions are given from the view's corner, also inside a group box.
    const QPoint origin = widget->parentWidget() == view ? QPoint(0, 0) : widget->parentWidget()->pos();
    widget->setGeometry(left - origin.x(), top - origin.y(), width, height);
    return widget;
}

} // namespace

cntRigData::cntRigData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntRigData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(801, 534);
    const auto& columns = RigDataColumn::All();
    // Both vectors run parallel to the column table: index i means the same column in mPositions,
    // in mWidths and in RigDataColumn::All(). They must keep the table's length, since the
    // accessors index them without a further check.
    mPositions.assign(columns.size(), 0);
    for (const RigDataColumn& c : columns)
        mWidths.push_back(c.initialWidth);
    createControls();
}

const QStringList& cntRigData::SortItems()
{
    static const QStringList items
        = {QStringLiteral("Address"),        QStringLiteral("Beam Address"), QStringLiteral("Case Colour"),
           QStringLiteral("Channel"),        QStringLiteral("Circuit"),      QStringLiteral("Colour Address"),
           QStringLiteral("Fixture Number"), QStringLiteral("Fixture Type"), QStringLiteral("Intensity Address"),
           QStringLiteral("Mounting"),       QStringLiteral("Multicore"),    QStringLiteral("Orientation"),
           QStringLiteral("Position"),       QStringLiteral("Purpose"),      QStringLiteral("Repeater")};
    return items;
}

const QStringList& cntRigData::FilterTypes()
{
    static const QStringList items = {QStringLiteral("Show All"),
                                      QStringLiteral("Beam DMX Universe"),
                                      QStringLiteral("Case Colour"),
                                      QStringLiteral("Changed Fields"),
                                      QStringLiteral("Channel"),
                                      QStringLiteral("Circuit"),
                                      QStringLiteral("Colour DMX Universe"),
                                      QStringLiteral("Console ID"),
                                      QStringLiteral("DMX Universe"),
                                      QStringLiteral("Fixture Number"),
                                      QStringLiteral("Fixture Type"),
                                      QStringLiteral("Gobo/Colour Load"),
                                      QStringLiteral("Intensity DMX Universe"),
                                      QStringLiteral("Internal Lens"),
                                      QStringLiteral("Instrument Type"),
                                      QStringLiteral("Lamp"),
                                      QStringLiteral("Lens"),
                                      QStringLiteral("Mounting"),
                                      QStringLiteral("Multicore"),
                                      QStringLiteral("Orientation"),
                                      QStringLiteral("Position"),
                                      QStringLiteral("Purpose"),
                                      QStringLiteral("Repeater"),
                                      QStringLiteral("System"),
                                      QStringLiteral("User 1"),
                                      QStringLiteral("User 2"),
                                      QStringLiteral("User 3"),
                                      QStringLiteral("User 4"),
                                      QStringLiteral("User 5"),
                                      QStringLiteral("User 6")};
    return items;
}

// Every control gets all its settings before a handler is bound, so building
// the view sends no action.
void cntRigData::createControls()
{
    mGrpbSort = place(new QGroupBox(QStringLiteral("Sort"), this), "grpbSort", 549, 14, 232, 101, this);
    mPopmSort = place(new QComboBox(mGrpbSort), "popmSort", 556, 43, 213, 20, this);
    mPopmSort->addItems(SortItems());
    // Index 3 is "Channel" in SortItems, so reordering that list also changes the sort the view
    // starts with.
    mPopmSort->setCurrentIndex(3);
    mBevlReSort = place(new QPushButton(QStringLiteral("Re-Sort"), mGrpbSort), "bevlReSort", 625, 75, 80, 22, this);

    mGrpbFilter = place(new QGroupBox(QStringLiteral("Filter"), this), "grpbFilter", 238, 14, 299, 101, this);
    mPopmFilterType = place(new QComboBox(mGrpbFilter), "popmFilterType", 245, 43, 213, 20, this);
    mPopmFilterType->addItems(FilterTypes());
    // "Show All" has to stay the first filter type: both this and the "Clear Filter" action select
    // it by index 0.
    mPopmFilterType->setCurrentIndex(0);
    mCombFilterItem = place(new QComboBox(mGrpbFilter), "combFilterItem", 245, 78, 213, 20, this);
    mCombFilterItem->setEditable(true);
    mCombFilterItem->setInsertPolicy(QComboBox::NoInsert);
    mBevlFilterClear = place(new QPushButton(QStringLiteral("Clear"), mGrpbFilter), "bevlFilterClear", 467, 41, 60, 22, this);
    mBevlFilterApply = place(new QPushButton(QStringLiteral("Apply"), mGrpbFilter), "bevlFilterApply", 467, 78, 60, 22, this);
    mBevlFilterApply->setVisible(false);

    mGroupBox1 = place(new QGroupBox(QStringLiteral("Edit"), this), "GroupBox1", 20, 14, 206, 101, this);
    mEditEditField = place(new QLineEdit(mGroupBox1), "editEditField", 33, 41, 180, 22, this);
    mEditEditField->setEnabled(false);
    mPopmEditPopup = place(new KEPopupMenu(mGroupBox1), "popmEditPopup", 33, 75, 180, 20, this);
    mPopmEditPopup->setEnabled(false);

    mListFixture = place(new ListSheet(this), "listFixture", 0, 127, 801, 407, this);
    mListFixture->HasHeading(true);
    // One column without a tag stands for a grid that has not been set up yet;
    // GetListColumnsAsString recognises it and returns an empty text.
    mListFixture->Cols(1);
    mListFixture->Heading(0, QString());
    mListFixture->RowHeight(20);
    mListFixture->HasBorder(true);
    mListFixture->HasHorizontalScrollbar(true);
    mListFixture->ColumnsResizable(true);
    // Patching and the selection-wide edits work on many rows or single cells at once.
    mListFixture->SelectionType(1);
    mListFixture->AllowCellSelection = true;
    // The cell editors write into the selection's first column: left on the
    // cell clicked before a Select All, they would write into another column.
    mListFixture->SelectAllTellsView = true;
    mListFixture->SystemBackgroundColors = true;
    mListFixture->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    mListFixture->OddBackColor = QColor(0xDD, 0xE0, 0xF4);
    mListFixture->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    mListFixture->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    mListFixture->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);

    // Inside a dialog, Qt lets Return press an auto-default button. Turning that off leaves Return
    // to the key handling of the fields.
    for (QPushButton* b : {mBevlReSort, mBevlFilterClear, mBevlFilterApply}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    connect(mPopmSort, &QComboBox::currentIndexChanged, this, [this] { popmSort_Change(); });
    // Picking the sort item that is already chosen sends no index change, so this button is the
    // way to run the same sort again.
    connect(mBevlReSort, &QPushButton::clicked, this, [this] { popmSort_Change(); });
    connect(mPopmFilterType, &QComboBox::currentIndexChanged, this, [this] { popmFilterType_Change(); });
    // The line edit inside an editable combo box receives the typed keys itself, so the filter
    // goes on both objects, and eventFilter treats them as one.
    mCombFilterItem->installEventFilter(this);
    if (mCombFilterItem->lineEdit())
        mCombFilterItem->lineEdit()->installEventFilter(this);
    // A pick changes the box's text only when the item's text differs: after a
    // change of type the box is empty, and an empty item picked there would
    // send nothing. So a change of item sends too, unless its text is the one
    // last sent for this list: the text change of a pick comes first and has
    // sent it, and Qt choosing the item that matches a typed text changes no
    // value. A refilled list belongs to another column, perhaps, so what was
    // sent before stands for nothing in it.
    auto sent = std::make_shared<std::optional<QString>>();
    // The text is noted before the action runs. When the index change of the same pick arrives
    // next, it finds the same text and does not filter the list a second time.
    connect(mCombFilterItem, &QComboBox::currentTextChanged, this, [this, sent](const QString& text) {
        *sent = text;
        combFilterItem_Change();
    });
    connect(mCombFilterItem, &QComboBox::currentIndexChanged, this, [this, sent] {
        if (*sent != mCombFilterItem->currentText())
            combFilterItem_Change();
    });
    const auto forget = [sent] { sent->reset(); };
    QAbstractItemModel* items = mCombFilterItem->model();
    connect(items, &QAbstractItemModel::rowsInserted, this, forget);
    connect(items, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(items, &QAbstractItemModel::modelReset, this, forget);
    connect(mBevlFilterClear, &QPushButton::clicked, this, [this] { bevlFilterClear_Action(); });
    connect(mBevlFilterApply, &QPushButton::clicked, this, [this] { bevlFilterApply_Action(); });
    mEditEditField->installEventFilter(this);
    connect(mPopmEditPopup, &KEPopupMenu::UserChanged, this, [this] { popmEditPopup_UserChanged(); });
    mListFixture->Open = [this](ListSheet*) { listFixture_Open(); };
    mListFixture->SelectionChanged = [this](ListSheet*) { listFixture_SelectionChanged(); };
    mListFixture->CellClick = [this](ListSheet*, int64_t row, int64_t column, int64_t x, int64_t y) {
        listFixture_CellClick(row, column, x, y);
        return false;
    };
    mListFixture->DoubleClick = [this](ListSheet*) { listFixture_Open(); };
    mListFixture->installEventFilter(this);
}

// Returning true keeps an event from its widget. Grid events are only watched and always passed
// on, while for a key in the filter box or the edit field the key handler's answer decides whether
// the field still sees it.
bool cntRigData::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == mListFixture) {
        // The Edit menu opening must not make the grid look unfocused to its Select All.
        const bool popup = FocusEvents::IsPopup(*event);
        switch (type) {
        case QEvent::FocusIn:
            if (!popup)
                listFixture_GotFocus();
            break;
        case QEvent::FocusOut:
            if (!popup)
                listFixture_LostFocus();
            break;
        case QEvent::Enter: listFixture_MouseEnter(); break;
        case QEvent::Leave: listFixture_MouseExit(); break;
        default: break;
        }
        return false;
    }
    const bool filterBox = watched == mCombFilterItem || (mCombFilterItem && watched == mCombFilterItem->lineEdit());
    if (type == QEvent::KeyPress && (filterBox || watched == mEditEditField)) {
        const QString key = FwKey::Text(*static_cast<QKeyEvent*>(event));
        return filterBox ? combFilterItem_KeyDown(key) : editEditField_KeyDown(key);
    }
    // The edit field takes the keys a single click hands it, but Undo and Redo
    // stay the Edit menu's: the field's own undo would claim them and, with
    // nothing typed, do nothing at all.
    if (type == QEvent::ShortcutOverride && watched == mEditEditField) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            // Qt asks with this event whether the focused widget wants the key for itself. Leaving
            // it ignored, and keeping it from the line edit, makes Qt go on to the menu shortcut.
            event->ignore();
            return true;
        }
    }
    // The press is only noted here; the handler returns false, so the line edit still places its
    // caret.
    if (type == QEvent::MouseButtonPress && watched == mEditEditField) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        return editEditField_MouseDown(int64_t(mouse->position().x()), int64_t(mouse->position().y()));
    }
    return QWidget::eventFilter(watched, event);
}

void cntRigData::keyPressEvent(QKeyEvent* event)
{
    // The view takes no focus itself. Keys arrive here when a child widget has left them
    // unhandled, and of those only Escape is used.
    if (Event_KeyDown(FwKey::Text(*event)))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void cntRigData::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The top 127 pixels belong to the three group boxes and the grid takes the rest. In a view
    // lower than that its height stops at 0 instead of going negative.
    if (mListFixture)
        mListFixture->setGeometry(0, 127, width(), std::max(0, height() - 127));
}

// ---- Control events ----

void cntRigData::popmSort_Change() { UserActionDispatch(QStringLiteral("Sort Fixture List")); }
// Changing the filter type and changing the filter value are separate actions: this one leads to
// Action_FilterFixtureList, while "Set Filter" goes straight to UpdateFixtureListFiltered.
void cntRigData::popmFilterType_Change() { UserActionDispatch(QStringLiteral("Filter Fixture List")); }
bool cntRigData::combFilterItem_KeyDown(const QString& key) { return UserKeyActionDispatch(QStringLiteral("Filter Key"), key); }
void cntRigData::combFilterItem_Change() { UserActionDispatch(QStringLiteral("Set Filter")); }
void cntRigData::bevlFilterClear_Action() { UserActionDispatch(QStringLiteral("Clear Filter")); }
void cntRigData::bevlFilterApply_Action() { UserActionDispatch(QStringLiteral("Apply Filter")); }
bool cntRigData::editEditField_KeyDown(const QString& key) { return UserKeyActionDispatch(QStringLiteral("Edit Key"), key); }

bool cntRigData::editEditField_MouseDown(int64_t x, int64_t y)
{
    (void)x, (void)y;
    // From now on Left and Right typed in the field go to commitEditText and no longer move the
    // grid selection; see Action_Key_Edit.
    mClickedInEditField = true;
    return false;
}

void cntRigData::popmEditPopup_UserChanged()
{
    // Filling the popup for a cell may choose a row; that is no pick.
    if (!mPreparingEditors)
        UserActionDispatch(QStringLiteral("PopupMenu Edit"));
}
void cntRigData::listFixture_SelectionChanged() { UserActionDispatch(QStringLiteral("List Selection Changed")); }

void cntRigData::listFixture_MouseEnter()
{
    // The cursor with the address is meant for the grid alone: it is set on entering during click
    // patching, and leaving brings back the standard one whatever the mode.
    if (mMouseMode == 1)
        SetPatchCursor(mMousePatchAddress);
}

void cntRigData::listFixture_MouseExit() { AppCursor::SetStandard(); }

void cntRigData::listFixture_CellClick(int64_t row, int64_t column, int64_t x, int64_t y)
{
    (void)x, (void)y;
    if (mMouseMode == 1)
        Action_CellClick_ClickPatch(row, column);
}

// ---- Dispatch ----

void cntRigData::UserActionDispatch(const QString& action)
{
    // The exception is caught by reference and thrown on with a bare throw, so callers get the
    // same object with its real type, now carrying the name of the action that failed.
    try {
        dispatchAction(action);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntRigData.UserActionDispatch inUserAction= ") + action);
        throw;
    }
}

// The windows the view opens belong to the current show window, which shows
// them modally within itself.
void cntRigData::openDialog(const char* dialogClass, const QVariantList& args)
{
    // With no current show window the request is dropped without a message, because that window is
    // the one that shows the dialog.
    if (IDocumentWindow* doc = IDocumentWindow::Current())
        doc->OpenDialog(QLatin1String(dialogClass), args);
}

// The window returns when it closes; the loads it may have copied into the
// show then appear in the wheel load view.
void cntRigData::addFixtures(bool restorePrevious)
{
    openDialog("windAddFixtures", {restorePrevious});
    // The current window is asked for again after the dialog closes, so no pointer to it is held
    // while the dialog runs.
    if (IDocumentWindow* doc = IDocumentWindow::Current())
        doc->DisplayWheelLoads();
}

// The dialog takes the selection itself, an empty one included.
void cntRigData::Action_DuplicateFixtures() { openDialog("dlogDuplicateFixtures", {}); }

// Action names are compared without regard to letter case, and otherwise must be spelt as they are
// here. A name that fits no branch does nothing and reports nothing, so a new action needs its own
// branch to have any effect.
void cntRigData::dispatchAction(const QString& action)
{
    if (isAction(action, "Grid Selection Changed"))
        modAppGlobals::WriteDebugLog(QStringLiteral("Deprectaed Grid Selection Changed action called"), true);
    else if (isAction(action, "Grid Selection Refresh"))
        modAppGlobals::WriteDebugLog(QStringLiteral("Deprectaed Grid Selection Refresh action called"), true);
    else if (isAction(action, "List Selection Changed") || isAction(action, "List Selection Refresh"))
        ListSelectionChange();
    else if (isAction(action, "Add Fixtures"))
        addFixtures(false);
    else if (isAction(action, "Add Fixtures Restore Previous"))
        addFixtures(true);
    else if (isAction(action, "Patch Fixtures"))
        openDialog("dlogPatch", {});
    else if (isAction(action, "PopupMenu Edit"))
        Action_EditByPopupMenu();
    else if (isAction(action, "Delete Selected Fixtures"))
        Action_DeleteSelectedFixtures();
    else if (isAction(action, "Duplicate Fixtures"))
        Action_DuplicateFixtures();
    else if (isAction(action, "Set Fixture Options"))
        SetFixtureOptions();
    else if (isAction(action, "Set Columns"))
        openDialog("dlogRigDataColumnSelect", {});
    else if (isAction(action, "Sort Fixture List"))
        UpdateFixtureList();
    else if (isAction(action, "Clear Filter")) {
        {
            // Without the blockers, resetting the two boxes would send "Filter Fixture List" and
            // "Set Filter" and start work on a filter that is only half cleared. The inner braces
            // release the signals again before the list is refilled.
            const QSignalBlocker quietType(mPopmFilterType);
            const QSignalBlocker quietItem(mCombFilterItem);
            mPopmFilterType->setCurrentIndex(0);
            mCombFilterItem->setEditText(QString());
        }
        // The silenced boxes trigger no handler that could reset these two, so they are emptied by
        // hand before the refill.
        mFilterField.clear();
        mFilterSelection.clear();
        UpdateFixtureList();
    } else if (isAction(action, "Set Filter"))
        UpdateFixtureListFiltered();
    else if (isAction(action, "Apply Filter"))
        UpdateFixtureListFiltered();
    else if (isAction(action, "Filter Fixture List"))
        Action_FilterFixtureList();
    else if (isAction(action, "Rebuild Positons Filter"))
        Action_RebuildPositionsFilterCombo();
    else if (isAction(action, "Rebuild Filter"))
        Action_RebuildFilterCombo();
    else if (isAction(action, "Select All") || isAction(action, "Select All Fixtures"))
        Action_SelectAll();
    else if (isAction(action, "Deselect All") || isAction(action, "Deselect All Fixtures"))
        Action_DeselectAll();
    else if (isAction(action, "Select First Fixture"))
        Action_SelectFirstFixture();
    else if (isAction(action, "Select Next Fixture"))
        Action_SelectNextFixture();
    else if (isAction(action, "Select Last Fixture"))
        Action_SelectLastFixture();
    else if (isAction(action, "Select Previous Fixture"))
        Action_SelectPreviousFixture();
}

// The result says whether the key was used up. The event filter passes it on to Qt, so false lets
// the field process the key as ordinary typing.
bool cntRigData::UserKeyActionDispatch(const QString& action, const QString& key)
{
    if (isAction(action, "Edit Key"))
        return Action_Key_Edit(key);
    if (isAction(action, "Filter Key"))
        return Action_Key_Filter(key);
    return false;
}

// Leaves click patching as a whole: mode, cursor and status bar text go together. The mode is
// reset first, so entering the grid afterwards no longer sets the address cursor.
void cntRigData::endClickPatch()
{
    mMouseMode = 0;
    AppCursor::SetStandard();
    if (IDocumentWindow* doc = IDocumentWindow::Current())
        doc->StatusBar_SetModeStatus(QString(), false);
}

bool cntRigData::Event_KeyDown(const QString& key)
{
    if (keyCode(key) != kKeyEscape)
        return false;
    // Escape counts as handled even when no click patching is going on; running the reset then
    // merely sets the normal state again.
    endClickPatch();
    return true;
}

bool cntRigData::Action_Key_Filter(const QString& key)
{
    // Other keys go on to the box, where a change of its text sends "Set Filter" by itself. Return
    // filters again even when the text is unchanged.
    if (keyCode(key) != kKeyReturn)
        return false;
    UpdateFixtureListFiltered();
    mCombFilterItem->setFocus();
    return true;
}

bool cntRigData::Action_Key_Edit(const QString& key)
{
    // Up and Down move the grid selection even while the caret is in the field. Left and Right do
    // so only until the user has clicked into the field; after that they are handed to
    // commitEditText, like Return and typed characters, and its answer decides whether the field
    // sees the key.
    switch (keyCode(key)) {
    case kKeyEscape: endClickPatch(); return true;
    case kKeyUp: mListFixture->MoveSelectionUp(); return true;
    case kKeyDown: mListFixture->MoveSelectionDown(); return true;
    case kKeyLeft:
        if (mClickedInEditField)
            return commitEditText(key);
        mListFixture->MoveSelectionLeft();
        return true;
    case kKeyRight:
        if (mClickedInEditField)
            return commitEditText(key);
        mListFixture->MoveSelectionRight();
        return true;
    default: return commitEditText(key);
    }
}

// ---- Selection ----

// The grid's own Select All, so that the editors follow the selection.
void cntRigData::Action_SelectAll()
{
    // Does nothing while the grid does not count as focused, so a Select All sent when a text
    // field has the focus leaves the fixture selection alone.
    if (mGridRigDataHasFocus)
        mListFixture->EditSelectAll_Action();
}

void cntRigData::Action_DeselectAll()
{
    if (mGridRigDataHasFocus)
        mListFixture->EditDeselectAll_Action();
}

void cntRigData::Action_SelectFirstFixture()
{
    RenameFailures("cntRigData.Action_SelectFirstFixture", [this] { mListFixture->SelectFirstCell(); });
}

void cntRigData::Action_SelectLastFixture()
{
    RenameFailures("cntRigData.Action_SelectLastFixture", [this] { mListFixture->SelectLastCell(); });
}

void cntRigData::Action_SelectNextFixture()
{
    RenameFailures("cntRigData.Action_SelectNextFixture", [this] { mListFixture->MoveSelectionDown(); });
}

void cntRigData::Action_SelectPreviousFixture()
{
    RenameFailures("cntRigData.Action_SelectPreviousFixture", [this] { mListFixture->MoveSelectionUp(); });
}

bool cntRigData::IsLastFixtureRowSelected()
{
    bool last = false;
    RenameFailures("cntRigData.IsLastFixtureRowSelected", [&] {
        std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
        // Row numbers start at 0: with 10 rows the last one is 9, and 9 + 1 equals the count.
        // Having no selection object leaves the answer at false.
        last = selection && mListFixture->Rows() == selection->LastSelectedRow() + 1;
    });
    return last;
}

// ---- The list ----

void cntRigData::DisplayStatus()
{
    // The text is kept in the member even when there is no window whose status bar could show it.
    mGeneralStatusText = mDMXOverlapCount == 0
                             ? QStringLiteral("No Errors.")
                             : QString::number(mDMXOverlapCount) + QStringLiteral(" Overlapping DMX addresses.");
    if (IDocumentWindow* doc = IDocumentWindow::Current())
        doc->StatusBar_SetGeneralStatus(mGeneralStatusText);
}

// ---- Click patching ----

void cntRigData::SetPatchCursor(int64_t address)
{
    // An address outside 1 to 512 leaves the present cursor as it is, since it names no slot of a
    // universe.
    if (address < 1 || address > kSlotsPerUniverse)
        return;
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    // Padded to three digits, so address 7 is drawn as "007" and the number has the same count of
    // digits throughout the universe.
    const QString text = QStringLiteral("%1").arg(address, 3, 10, QLatin1Char('0'));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    const QFontMetricsF metrics(font);
    const int h = int(metrics.boundingRect(QRectF(0, 0, 32, 1000), Qt::TextWordWrap, text).height());
    const int w = int(metrics.horizontalAdvance(text));
    {
        // The painter has its own block because it must be finished with the pixmap before the
        // pixmap is copied into the cursor.
        QPainter p(&picture);
        p.setFont(font);
        p.setPen(palette().color(QPalette::Text));
        // The point given is the left end of the baseline, not the top corner. A text 30 wide
        // starts at 16 - 15 = 1, which centres it on the hot spot at 16, 16.
        p.drawText(QPointF(int(16 - w / 2.0), int(16 + h / 2.0)), text);
    }
    AppCursor::Set(QCursor(picture, 16, 16));
}

// ---- Columns ----

int64_t cntRigData::MainColumn(const QString& key) const
{
    // The answer -1 covers two cases, a hidden column and a key that is not in the table, and
    // callers cannot tell them apart.
    const int i = RigDataColumn::IndexOfKey(key);
    return i < 0 ? -1 : mPositions[size_t(i)];
}

void cntRigData::SetMainColumn(const QString& key, int64_t position)
{
    // An unknown key is ignored. Only the stored position changes; the grid follows when
    // SetNumColumns runs next, and keeping positions distinct and without gaps is up to the
    // caller.
    const int i = RigDataColumn::IndexOfKey(key);
    if (i >= 0)
        mPositions[size_t(i)] = position;
}

int64_t cntRigData::MainColumnWidth(const QString& key) const
{
    const int i = RigDataColumn::IndexOfKey(key);
    return i < 0 ? -1 : mWidths[size_t(i)];
}

void cntRigData::SetMainColumnWidth(const QString& key, int64_t width)
{
    const int i = RigDataColumn::IndexOfKey(key);
    if (i >= 0)
        mWidths[size_t(i)] = width;
}

QStringList cntRigData::DefaultColumns() { return RigDataColumn::DefaultTitles(); }

const QList<QPair<QString, int>>& cntRigData::DefaultColumnWidths()
{
    static const QList<QPair<QString, int>> widths = [] {
        QList<QPair<QString, int>> list;
        // These are the starting widths, not the reset widths, and the two can differ: the Colour
        // Address column starts at 80 but goes back to 60 on a reset.
        for (const RigDataColumn& c : RigDataColumn::All())
            list.append({c.key, c.initialWidth});
        return list;
    }();
    return widths;
}

void cntRigData::SetDefaultColumns()
{
    // Sets positions only, as SetCurrentColumnsFromString does. SetNumColumns has to follow before
    // the grid shows the new set.
    const auto& columns = RigDataColumn::All();
    for (size_t i = 0; i < columns.size(); ++i)
        mPositions[i] = columns[i].defaultPosition;
}

// A title named twice keeps its first place, so the shown positions stay
// distinct and without gaps.
void cntRigData::SetCurrentColumnsFromString(const QString& columns)
{
    // Every column is hidden first, so whatever the text does not name stays hidden, and an empty
    // text hides all of them.
    std::fill(mPositions.begin(), mPositions.end(), -1);
    if (columns.isEmpty())
        return;
    const auto& table = RigDataColumn::All();
    // Counts placed columns, not words. "Channel,Foo,Address,channel" puts Channel at 0 and
    // Address at 1: "Foo" matches no row and takes no number, and the second "channel" finds its
    // column already placed.
    int64_t next = 0;
    for (const QString& word : columns.split(QLatin1Char(','))) {
        for (size_t i = 0; i < table.size(); ++i) {
            if (!table[i].Matches(word))
                continue;
            if (mPositions[i] < 0)
                mPositions[i] = next++;
            // The search ends at the first match even when that column was already placed, so a
            // repeated word cannot pass on to a later row.
            break;
        }
    }
}

QString cntRigData::GetListColumnsAsString() const
{
    QStringList tags;
    // This is the single untagged column that createControls puts in, which means that no column
    // set has been laid out.
    if (mListFixture->Cols() == 1 && !mListFixture->ColumnTag(0).isValid())
        return QString();
    for (int64_t c = 0; c < mListFixture->Cols(); ++c)
        tags.append(mListFixture->ColumnTag(c).toString());
    return tags.join(QLatin1Char(','));
}

void cntRigData::SetNumColumns(bool resetWidths)
{
    const auto& table = RigDataColumn::All();
    // The number of columns is counted from the positions, so it needs no separate upkeep. With
    // three shown columns the widths text below starts as "60,60,60" before the real widths
    // replace its entries.
    const int64_t shown = std::count_if(mPositions.begin(), mPositions.end(), [](int64_t p) { return p >= 0; });
    mListFixture->Cols(shown);
    // ListSheet::ColumnWidth changes only entries already in the widths text,
    // so every column gets one first.
    mListFixture->ColumnWidths(shown == 0 ? QString() : QStringList(int(shown), QStringLiteral("60")).join(QLatin1Char(',')));
    for (size_t i = 0; i < table.size(); ++i) {
        const int64_t position = mPositions[i];
        // The upper test protects the grid against gaps. If SetMainColumn left the positions 0, 1
        // and 5, the count would be 3, and the column at 5 is skipped instead of being written
        // past the last one.
        if (position < 0 || position >= shown)
            continue;
        mListFixture->Heading(position, table[i].Heading());
        mListFixture->ColumnTag(position, table[i].Tag());
        // A reset replaces the remembered width and not just the grid's, so later layouts keep
        // using it.
        if (resetWidths)
            mWidths[i] = table[i].resetWidth;
        mListFixture->ColumnWidth(position, mWidths[i]);
    }
    // The refill comes last because it needs the finished columns. Without an open show and
    // connection the layout still takes effect and only the filling is left out.
    if (IDocumentWindow::Current() && openShowDB())
        UpdateFixtureList();
}

int64_t cntRigData::GetFixturesListColumnByName(const QString& heading)
{
    // Looks through the grid as it is laid out now, so a hidden column gives -1 just as an unknown
    // name does.
    const auto tagged = [this](const QString& name) -> int64_t {
        for (int64_t c = 0; c < mListFixture->Cols(); ++c)
            if (mListFixture->ColumnTag(c).toString().compare(name, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    };
    // A column's own tag wins over a user column's name: a user column named
    // "Address" must not take the patch, the DIP display and the cell edits
    // away from the Address column.
    if (const int64_t own = tagged(heading); own >= 0)
        return own;
    // If the show calls user field 3 "Gel", the name "Gel" leads to the column tagged "User 3".
    // The first user field with that name settles the answer, even when its column is hidden and
    // the result is -1.
    if (IDocumentWindow* doc = IDocumentWindow::Current())
        if (CDocumentPreferencesPtr prefs = doc->mDocumentPreferences())
            for (int n = 1; n <= 6; ++n)
                if (heading.compare(prefs->UserColumnName(n), Qt::CaseInsensitive) == 0)
                    return tagged(QStringLiteral("User %1").arg(n));
    return -1;
}

QString cntRigData::ListColumnWidths() const { return mListFixture->ColumnWidths(); }

// Changes the grid only. mWidths keeps its values, and the next SetNumColumns puts those back into
// the grid.
void cntRigData::SetListColumnWidths(const QString& widths) { mListFixture->ColumnWidths(widths); }

std::unique_ptr<CFixture> cntRigData::GetSelectedFixture()
{
    std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
    // Nothing selected, or an empty first entry, gives null, so callers must test the result.
    if (!selection || selection->SelectedRows.empty() || !selection->SelectedRows.front())
        return nullptr;
    // With several rows selected only the first counts. The caller owns the new object. GetShowDB
    // is called directly here, without the catch in openShowDB, so an exception it throws reaches
    // the caller.
    return std::make_unique<CFixture>(selection->SelectedRows.front()->RowTag.toString(), ShowDBTools::GetShowDB(),
                                      QStringLiteral("Fixtures"));
}
