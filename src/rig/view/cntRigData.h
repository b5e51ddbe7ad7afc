#pragma once

#include "commands/IRigDataView.h"
#include "rig/view/RigPatchPoints.h"
#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CFixture;
class KEPopupMenu;
class ListMarker;
class Command;
class RecordSet;
class ListRow;
class ListSelection;
class ListSheet;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The rig data view: the fixture list of the show (page 0 of the main
// window). It keeps a position and a width for each of the 59 columns of the
// column table (RigDataColumn), builds the grid's columns from them and hands
// every control event to its dispatchers as an action string. Main thread
// only; a failure inside an action is raised again under the view's name.
class cntRigData : public QWidget, public IRigDataView {
public:
    explicit cntRigData(QWidget* parent = nullptr);

    // ---- Dispatch ----
    void UserActionDispatch(const QString& action) override;
    // True when the key was consumed.
    virtual bool UserKeyActionDispatch(const QString& action, const QString& key);
    // The view's own key event: Escape always ends click patching.
    virtual bool Event_KeyDown(const QString& key);
    virtual bool Action_Key_Filter(const QString& key);
    virtual bool Action_Key_Edit(const QString& key);

    // ---- The list ----
    // Rebuilds the rows from the sorted and filtered query, keeping the
    // scroll position; then the user headings, the status and the Edit group.
    void UpdateFixtureList() override;
    // The Fixtures rows in the sort popup's order under the filter (the value
    // always bound); none when the query fails (an unfiltered failure is
    // logged with its SQL, a filtered one is not).
    virtual std::shared_ptr<RecordSet> SortAndFilterFixtureList();
    // A second entry of the same query, kept for the callers that name it.
    std::shared_ptr<RecordSet> SortAndFilterFixtureList1() { return SortAndFilterFixtureList(); }
    // Appends one row per record, tagged with its UUID; no records empties the grid.
    virtual void PopulateFixtureList(RecordSet* rs);
    void RefreshFixtureList() override;
    virtual void RefreshFixtureGrid();
    // Marks overlapping address cells of every row from the document's patch
    // cache and occupancy, counts the overlapping points, shows the status.
    void UpdateDMXAddressColumn() override;
    void DisplayStatus() override;
    int64_t GetFixturesListRowForDB_UUID(const QString& uuid, ListRow*& row) override;
    // The changed-field marker of a field, none when it is not marked, the
    // changer is unknown or markers are switched off.
    virtual std::shared_ptr<ListMarker> GetListFieldChangedMarker(const QString& field, const QString& changedFields);
    // Whether a changed-field list ("Field:code,...") names the field (letter
    // case ignored), and the code of who changed it (0 when it is not named).
    static bool IsFieldChanged(const QString& changedFields, const QString& field);
    static int64_t WhoChangedField(const QString& changedFields, const QString& field);
    // The filter: the type chosen in the popup names the Fixtures column, the
    // value box's text its value (universe texts as universe numbers).
    virtual void Action_FilterFixtureList();
    virtual void UpdateFixtureListFiltered();
    // Refills the value box for the filter type, keeping its choice.
    virtual void Action_RebuildFilterCombo();
    // Refills the value box with the show's positions and applies its text.
    virtual void Action_RebuildPositionsFilterCombo();
    // The Fixtures column of a filter type; empty for "Show All" and unknown types.
    static QString FilterFieldForType(const QString& filterType);
    // The ORDER BY text of a sort popup item.
    static QString SortOrder(const QString& item);
    // The Fixtures column a filter may name, exactly spelt; empty for any other.
    static QString FilterColumn(const QString& field);
    // The text the main window shows in its general status part for this view.
    virtual QString GetGeneralStatusText() { return mGeneralStatusText; }
    virtual bool DoesFixtureGridHaveFocus() const { return mGridRigDataHasFocus; }
    // Whether the lowest selected row is the grid's last row (an empty grid:
    // true; rows and no selection: false).
    virtual bool IsLastFixtureRowSelected();
    // The fixture of the topmost selected row; none when no row is selected.
    // A row gone from the show still gives a record, one that loaded nothing
    // (IsNew), so a script can tell the two apart.
    virtual std::unique_ptr<CFixture> GetSelectedFixture();
    // A condition matching the selected rows' fixtures by UUID, to append to a
    // statement on Fixtures: " WHERE UUID IN (...)", without the WHERE when
    // asked; empty when nothing is selected. It holds one parameter, to be
    // bound to GetSelectedRowsAsJSON, so no UUID is ever read as SQL and any
    // number of rows can be named.
    virtual QString GetSelectedRowsAsSQLString(bool withoutWhere);
    // The selected rows' UUIDs, top down, as a JSON array text.
    virtual QString GetSelectedRowsAsJSON();
    // The selected cells, by fixture. A step the show refuses rebuilds the
    // list, which drops them, while the dialog that ran it stays open for OK
    // again and reads the selection once more: it takes them before the step
    // and gives them back after a refusal.
    using KeptSelection = QList<QPair<QString, QList<int64_t>>>;
    KeptSelection KeepSelection();
    void RestoreSelection(const KeptSelection& kept);
    // Whether every selected fixture has one and the same fixture type (the
    // empty type included); false when nothing is selected.
    virtual bool IsSelectionSameFixtureType();
    // Forgets every fixture's record of changed fields in one step, outside
    // the undo history; the show is marked changed and the list rebuilt.
    virtual void ClearChangedFieldMarkers();

    // ---- Editing the selection (one undoable group each) ----
    // One column of every selected fixture: the value on each (step 0), a
    // series from the value by the step in grid order, or (relative) each
    // fixture's stored value plus the step. Nothing at all happens for an
    // empty field or title; the title names the undo entry. The string and
    // integer edits answer false only when the show refused the step.
    virtual bool SetSelectionToStringData(const QString& value, const QString& field, const QString& title, double step,
                                          bool relative);
    virtual bool SetSelectionToIntegerData(int64_t value, const QString& field, const QString& title, int64_t step,
                                           bool relative);
    virtual void SetSelectionToDoubleData(double value, const QString& field, const QString& title, double step, bool relative);
    // Typed entries for number columns: "12", "101+", "101-2", "++5", "--5".
    virtual void ProcessEditTextInteger(const QString& text, const QString& field, const QString& title);
    virtual void ProcessEditTextDouble(const QString& text, const QString& field, const QString& title);
    virtual void ProcessEditTextString(const QString& text, const QString& field, const QString& title);
    // Adds the angle to the rotation of the first selected column's axis.
    virtual void RotateSelectionByValue(double angle);
    // A rotation sum above 360 wraps to its whole part modulo 360.
    static double RotatedAngle(double stored, double angle);
    // Asks first; deletes the selected fixtures as one undo entry on "Delete".
    virtual void Action_DeleteSelectedFixtures();
    virtual void DeleteSelectedFixtures();
    // Opens the duplicate dialog, which copies the selection as one undo entry.
    virtual void Action_DuplicateFixtures();
    // Opens the menu or DIP switch options dialog for a selection of one
    // fixture type whose profile defines options; says why otherwise.
    virtual void SetFixtureOptions();
    // Rewrites the "Fixture Options" cells (all rows / the selected rows) from
    // the show: "Custom" with an option state, "Default" without.
    void UpdateFixtureOptionsColumn() override;
    virtual void UpdateSelectionFixtureOptions();
    // Gives every selected fixture the DMX mode of that name, with the slot
    // count its own profile gives the mode (0 when it has none of the name).
    // False only when the show refused the step.
    virtual bool SetSelectionToDMXProfile(const QString& mode);
    // Gives every selected fixture the library profile of that maker and name
    // with the mode of that name: its slot count (0 for none of the name), the
    // profile's device type, default lamp and lenses and bay items, and no
    // options set; one undo entry "Change Fixture Type". True when at least
    // one fixture was changed.
    virtual bool SetSelectionToFixtureType(const QString& manufacturer, const QString& fixtureType, const QString& mode);
    // A pick in the popup cell editor, written into the selected column.
    virtual void Action_EditByPopupMenu();
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

    // ---- Patching the selection (one undoable group each) ----
    // Each answers false when the show refused the step: nothing of it is
    // stored or recorded, and the patch dialog stays open with what was typed
    // (the step's refresh rewrites cells in place, so the selection stays).
    // True otherwise, also when nothing was selected.
    // Consecutive addresses from `start` in `universe`, top down (reverse:
    // bottom up), stepping by each fixture's footprint or by `offset`; the
    // patch point is the one of the leftmost selected column.
    virtual bool PatchSelection(int64_t universe, int64_t start, bool byFixture, int64_t offset);
    virtual bool PatchSelectionReverse(int64_t universe, int64_t start, bool byFixture, int64_t offset);
    virtual bool UnpatchSelection();
    // Moves the chosen patch point of every patched selected fixture into
    // `universe`, keeping its address.
    virtual bool PatchUniverse(int64_t universe);
    // Shows the DIP switch setting of the selected cell's address (one column
    // or one row); reads only, and shows nothing where there is nothing to show.
    virtual void DisplayDIPAddressDialog();

    // ---- Click patching ----
    virtual bool InClickPatch() const { return mMouseMode == 1; }
    void SetInClickPatch(bool on) { mMouseMode = on ? 1 : 0; }
    // Shows the address (1 to 512) as the application's mouse cursor; any
    // other address leaves the cursor alone.
    virtual void SetPatchCursor(int64_t address);
    // Patches the clicked fixture's main address at mMousePatchAddress in
    // mMousePatchUniverse (a click in the Address column only) and moves the
    // address on; ends click patching, with a message, when nothing fits.
    void Action_CellClick_ClickPatch(int64_t row, int64_t column);

    // ---- Columns ----
    // Reads a stored column list: every column hidden, then each recognised
    // title takes the next position. Fields are not trimmed.
    virtual void SetCurrentColumnsFromString(const QString& columns);
    virtual void SetDefaultColumns();
    // The grid's column tags in grid order, joined by ",".
    virtual QString GetListColumnsAsString() const;
    // Builds the grid's columns from the positions; resetWidths first writes
    // every shown column's reset width into its width property.
    virtual void SetNumColumns(bool resetWidths);
    int64_t GetFixturesListColumnByName(const QString& heading) override;
    // The grid's column widths text.
    virtual QString ListColumnWidths() const;
    virtual void SetListColumnWidths(const QString& widths);

    // The position property MainColumn_<key> and the width property
    // MainColumn_<key>_Width; an unknown key reads -1 and writes nothing.
    int64_t MainColumn(const QString& key) const;
    void SetMainColumn(const QString& key, int64_t position);
    int64_t MainColumnWidth(const QString& key) const;
    void SetMainColumnWidth(const QString& key, int64_t width);

    // The default column titles in grid order.
    static QStringList DefaultColumns();
    // Every column key with its initial width, in column table order.
    static const QList<QPair<QString, int>>& DefaultColumnWidths();

    // ---- Controls ----
    QGroupBox* grpbSort() const { return mGrpbSort; }
    QComboBox* popmSort() const { return mPopmSort; }
    QPushButton* bevlReSort() const { return mBevlReSort; }
    QGroupBox* grpbFilter() const { return mGrpbFilter; }
    QComboBox* popmFilterType() const { return mPopmFilterType; }
    QComboBox* combFilterItem() const { return mCombFilterItem; }
    QPushButton* bevlFilterClear() const { return mBevlFilterClear; }
    QPushButton* bevlFilterApply() const { return mBevlFilterApply; }
    QGroupBox* GroupBox1() const { return mGroupBox1; }
    QLineEdit* editEditField() const { return mEditEditField; }
    KEPopupMenu* popmEditPopup() const { return mPopmEditPopup; }
    ListSheet* listFixture() const { return mListFixture; }

    // ---- State the other windows read and write ----
    QString mFilterField;
    QString mFilterSelection;
    int64_t mDMXOverlapCount = 0;
    int64_t mMouseMode = 0;
    int64_t mMousePatchAddress = 0;
    int64_t mMousePatchUniverse = 0;
    int64_t mMousePatchIncrement = 0;
    QString mLastFixturePosition;
    QString mLastFixtureManufacturer;
    QString mLastFixtureFixtureType;
    QString mLastFixtureDMXMode;
    QString mLastFixtureFrontLens;
    QString mLastFixtureInternalLens;
    QString mLastFixtureLamp;
    QString mLastFixtureOptionBay1;
    QString mLastFixtureOptionBay2;
    QString mLastFixtureSystem;
    QString mSortString;
    bool mGridRigDataHasFocus = false;
    QString mGeneralStatusText;
    bool mClickedInEditField = false;

    // The sort and filter popups' items; the texts are keys of the queries.
    static const QStringList& SortItems();
    static const QStringList& FilterTypes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The grid spans the view below the control strip.
    void resizeEvent(QResizeEvent* event) override;

    // Control events, each turned into an action string.
    void popmSort_Change();
    void popmFilterType_Change();
    bool combFilterItem_KeyDown(const QString& key);
    void combFilterItem_Change();
    void bevlFilterClear_Action();
    void bevlFilterApply_Action();
    bool editEditField_KeyDown(const QString& key);
    bool editEditField_MouseDown(int64_t x, int64_t y);
    void popmEditPopup_UserChanged();
    void listFixture_Open() {}
    void listFixture_SelectionChanged();
    void listFixture_MouseEnter();
    void listFixture_MouseExit();
    void listFixture_CellClick(int64_t row, int64_t column, int64_t x, int64_t y);
    void listFixture_GotFocus() { mGridRigDataHasFocus = true; }
    void listFixture_LostFocus() { mGridRigDataHasFocus = false; }

    // Grid selection and editing entries that the actions reach.
    void Action_SelectAll();
    void Action_DeselectAll();
    void Action_SelectFirstFixture();
    void Action_SelectLastFixture();
    void Action_SelectNextFixture();
    void Action_SelectPreviousFixture();
    void ListSelectionChange();

private:
    // Gives the member command for the k-th selected row (in walking order)
    // or none.
    using RowVisitor = std::function<std::shared_ptr<Command>(int64_t k, const QString& uuid)>;
    // The editors with nothing to edit: both disabled and emptied.
    void resetEditors();
    // Gives the selected rows' Mounting cells the icon of the text they show,
    // or none: a take-back of a refused pick rewrites the text but keeps the
    // icon of the mounting the show refused.
    void redrawSelectedMountingIcons();
    // The popup as the cell's editor with these rows, one preselected quietly
    // (-1 none); the edit field disabled, with no length limit.
    void usePopup(const QStringList& rows, const QVariantList& tags, int selected);
    // The row's "Fixture Options" cell from the fixture's stored row, when the
    // grid shows that column; the box "DEBUG - fixtureRS = nil" when the row
    // cannot be read.
    void showFixtureOptions(ListRow& row);
    // Fills the popup, emptied first, with the lamps of the fixture's library
    // profile or the show's wheel loads of its fixture type.
    // Return in the edit field: the typed text into the selected column of
    // every selected fixture; false when the column takes no typed text.
    bool commitEditText(const QString& key);
    // SetSelectionToStringData whose members rewrite the cells of `column`
    // (a column name or tag), while `title` names the undo entry.
    bool setSelectionText(const QString& value, const QString& field, const QString& title, const QString& column, double step,
                          bool relative);
    // The walk every selection-wide edit shares: the messages for no selection
    // and missing rows, one group named by `begin`, one member per row,
    // executed even when empty. Empty when no group was made; otherwise the
    // history's answer, false when the show refused the step.
    std::optional<bool> editSelection(const std::function<QString(const ListSelection&)>& begin, bool updateDMXColumn,
                                      bool fullRefresh, bool reverse, const RowVisitor& visit);
    using PatchVisitor
        = std::function<std::shared_ptr<Command>(const QString& uuid, RigPatchPoints::Point point, RecordSet& fixture)>;
    int64_t patchPointForColumn(int64_t column);
    // Visits the selected rows' fixtures and executes the group of the members
    // the visitor makes; as editSelection answers.
    std::optional<bool> editSelectedPatch(const QString& action, bool reverse, const PatchVisitor& visit);
    bool patchFrom(const char* who, int64_t universe, int64_t start, bool byFixture, int64_t offset, bool reverse);
    void createControls();
    void fillFilterItems(const QString& column);
    void fillFilterValues(const QString& column);
    QString filterValueFromText(const QString& text) const;
    void dispatchAction(const QString& action);
    void openDialog(const char* dialogClass, const QVariantList& args);
    void addFixtures(bool restorePrevious);
    // Ends click patching: mode 0, standard pointer, mode status emptied.
    void endClickPatch();

    std::vector<int64_t> mPositions; // one per column table row
    bool mPreparingEditors = false;
    // Filled with the rows: a hint for the UUID lookup (checked against the
    // row's tag).
    QHash<QString, int64_t> mRowsByUUID;
    std::vector<int64_t> mWidths;

    QGroupBox* mGrpbSort = nullptr;
    QComboBox* mPopmSort = nullptr;
    QPushButton* mBevlReSort = nullptr;
    QGroupBox* mGrpbFilter = nullptr;
    QComboBox* mPopmFilterType = nullptr;
    QComboBox* mCombFilterItem = nullptr;
    QPushButton* mBevlFilterClear = nullptr;
    QPushButton* mBevlFilterApply = nullptr;
    QGroupBox* mGroupBox1 = nullptr;
    QLineEdit* mEditEditField = nullptr;
    KEPopupMenu* mPopmEditPopup = nullptr;
    ListSheet* mListFixture = nullptr;
};
