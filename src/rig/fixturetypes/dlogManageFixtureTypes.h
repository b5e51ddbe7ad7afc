#pragma once

#include "rig/fixturetypes/FixtureTypeAssignmentRow.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class KEPopupMenu;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Manage Fixture Types": lists the fixture type and DMX mode pairs the rig
// uses (bold when the profile library holds the type, italic otherwise) and
// lets the user assign each a library type with a mode, lenses and bay items.
// The list is the dialog's whole state: Assign and Clear change only the
// selected row, Cancel, Escape and the close box write nothing, and OK writes
// the assignments straight into the show (ApplyFixtureTypeAssignments),
// outside the undo history, which it then clears with a word to the user.
//
// listFixtures holds seven columns and shows the first three; column 2's
// Qt::UserRole is the row's stored mode. The selection that "Selected
// Channels Only" means is the rig data view's, whether or not it is on show,
// and with nothing selected it means every fixture. One dialog per use,
// window-modal on its parent, holding the ModalWorkGuard while shown. Main
// thread only; every handler runs inside the event guard.
class dlogManageFixtureTypes : public QDialog {
public:
    // Copies a library profile of that name into the show when the show lacks it.
    using AddProfile = std::function<void(const QString&)>;

    explicit dlogManageFixtureTypes(QWidget* parent = nullptr);

    void SetAddProfileToShow(AddProfile add) { mAddProfileToShow = std::move(add); }
    // Shows the dialog modally within the parent until it closes.
    void ShowDialog(QWidget* parent);

    void Event_Open();
    // Rebuilds the list from every fixture, or from the rig view's selected ones.
    void PopulateFixtureTypeList(bool selectedChannelsOnly);
    bool listFixtures_CellClick(int row, int column);
    void popmManufacturer_Change();
    void popmFixtureType_Change();
    void pushOK_Action();
    void pushCancel_Action();
    void bevlAssign_Action();
    void bevlClear_Action();
    void ckbxSelectedChannelsOnly_Action();

    // The list's rows as OK reads them.
    std::vector<FixtureTypeAssignmentRow> Rows() const;

    QTableWidget* listFixtures = nullptr;
    KEPopupMenu* popmManufacturer = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    KEPopupMenu* popmFixtureType = nullptr;
    KEPopupMenu* popmDMXMode = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* StaticText4 = nullptr;
    KEPopupMenu* popmInternalLens = nullptr;
    QLabel* StaticText5 = nullptr;
    KEPopupMenu* popmLens = nullptr;
    QLabel* StaticText6 = nullptr;
    KEPopupMenu* popmOptionBay1 = nullptr;
    QLabel* StaticText7 = nullptr;
    KEPopupMenu* popmOptionBay2 = nullptr;
    QPushButton* bevlAssign = nullptr;
    QPushButton* bevlClear = nullptr;
    QCheckBox* ckbxSelectedChannelsOnly = nullptr;
    QCheckBox* ckbxCopyType = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The rig data view's selected fixtures; none when nothing is selected.
    static std::optional<QStringList> rigSelection();
    // The selected row's text of a popup; empty when none is selected or it is disabled.
    static QString chosenText(const KEPopupMenu* popup);
    void emptyBelowManufacturer();
    void enableByContents();
    void assignSelected(const QStringList& texts);

    AddProfile mAddProfileToShow;
    bool mOpened = false;
};
