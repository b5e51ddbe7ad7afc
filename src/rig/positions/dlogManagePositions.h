#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class CPosition;
class CmdGrpModifyFixturesTable;
class FwListBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The timer that paces the drawer's movement, 25 ms a tick. It carries its own
// copies of the drawer's texts, looked up under its own name.
namespace dlogManagePositions_timrResize {
QString kLANG_ADDITIONAL_TRIMS(const QString& language = {});
QString kLANG_TRIM_HEIGHT(const QString& language = {});
QString kLANG_TRIM_NAME(const QString& language = {});
QString kLANG_NEW_TRIM(const QString& language = {});
} // namespace dlogManagePositions_timrResize

// The show's hanging positions, edited on copies: added, removed, renamed,
// given trims and notes, reordered by dragging, with each position's further
// trims in a drawer that slides out on the right. OK stores every change as
// one undoable step that also renames the fixtures of renamed positions;
// Cancel drops the copies. A new dialog for every opening. Main thread only.
class dlogManagePositions : public QDialog {
public:
    static constexpr int kClosedWidth = 520;
    static constexpr int kOpenWidth = 822;

    explicit dlogManagePositions(QWidget* parent = nullptr);
    ~dlogManagePositions() override;

    static QString kLANG_ADDITIONAL_TRIMS();
    static QString kLANG_TRIM_HEIGHT();
    static QString kLANG_TRIM_NAME();
    static QString kLANG_NEW_TRIM();

    // Fills the dialog, shows it modally within `parent` and answers whether
    // anything was changed, stored or not.
    bool ShowManagePositionsDialog(QWidget* parent);
    void BuildPositionArray();
    void UserActionDispatch(const QString& action);

    // The positions list.
    void PopulateListBox();
    void Action_ListBoxSelectionChanged();
    void Action_DoubleClicked_Cell();
    void listPositions_CellTextChange(int64_t row, int64_t column);
    void listPositions_CellLostFocus(int64_t row, int64_t column);

    // Adding, removing and saving.
    void Action_AddPosition();
    void Action_RemovePosition();
    void Action_SavePositions();
    std::shared_ptr<CmdGrpModifyFixturesTable> UpdateFixturePositions();

    // The trims drawer.
    void WinSetAdditionalTrims(const QString& trims);
    QString WinGetAdditionalTrims() const;
    void SaveDrawerAdditionalTrims();
    bool WinIsExpanded() const { return mWindowWidth == kOpenWidth; }
    void WinExpand();
    void WinCollapse();
    void Action_ShowHideTrims();
    void CloseTrimsDrawer();
    void WinAction_AddAdditionalTrim();
    void WinAction_RemoveAdditionalTrim();
    void WinAction_ListBoxSelectionChanged();
    void WinAction_DoubleClicked_Cell();
    void listTrims_CellLostFocus(int64_t row, int64_t column);
    void timrResize_Action();

    // The width the dialog is moving through; the window follows it, so a
    // window manager's adjustment of the real width cannot stop the drawer.
    int WindowWidth() const { return mWindowWidth; }

    bool mDataChanged = false;
    std::vector<std::shared_ptr<CPosition>> mDlogPositionArray;
    std::shared_ptr<CPosition> mCurrentPosition;
    bool mWindowExpand = false;
    int64_t mWindowStepSize = 0;

    FwListBox* listPositions = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* bevlAdd = nullptr;
    QPushButton* bevlRemove = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* bevlTrims = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* bevlRemoveTrim = nullptr;
    QPushButton* bevlAddTrim = nullptr;
    FwListBox* listTrims = nullptr;
    QTimer* timrResize = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* textPositionNote = nullptr;

private:
    void Event_Open();
    void Event_Close();
    void setWindowWidth(int width);
    bool unitsAreMeters() const;
    CPosition* positionOfRow(int64_t row) const;

    int mWindowWidth = kOpenWidth;
    // The positions added in this dialog: no fixture names them yet.
    std::set<const CPosition*> mAddedInDialog;
    // The position whose trims the drawer's list holds; null when it holds none.
    const CPosition* mTrimsListOwner = nullptr;
};
