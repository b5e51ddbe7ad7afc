#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CFixture;
class KEPopupMenu;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Copies rig fixtures: the rig data view's selected ones or every fixture of
// one position, with channel numbers cleared or offset, a new position, unit
// numbers reversed or renumbered, and the patch cleared or moved to another
// universe. Every option is the state of a control; OK makes all copies one
// undoable "Duplicate Fixtures" group and closes only when that went ahead.
// One instance per use. Main thread only.
class dlogDuplicateFixtures : public QDialog {
public:
    // Fills the position popup with the show's positions, none chosen.
    using PositionsFiller = std::function<void(KEPopupMenu*)>;

    explicit dlogDuplicateFixtures(QWidget* parent = nullptr);

    // The show window's position list builder; without one the popup takes
    // the open show's position names.
    void SetPositionsFiller(PositionsFiller filler) { mPositionsFiller = std::move(filler); }

    void UserActionDispatch(const QString& action);
    // False: refused with a message, the dialog stays open.
    bool Action_DuplicateSelectedFixtures();
    bool Action_DuplicatePosition();
    // False when the show refused the copies: the dialog then stays open, and
    // `putBack` has run before the refusal was told.
    bool DoDuplicate(int64_t count, const std::vector<std::shared_ptr<CFixture>>& fixtures,
                     const std::function<void()>& putBack = {});
    void Event_Open();

    QGroupBox* grpbPosition;
    QComboBox* cmboNewPosition;
    QCheckBox* ckbxReverseUnitNumbers;
    QCheckBox* ckbxRenumberUnitNumbers;
    QLineEdit* editUnitNumberStart;
    QCheckBox* ckbxAssignPosition;
    QGroupBox* grpbPatch;
    QCheckBox* ckbxUnpatch;
    QCheckBox* ckbxAssignUniverse;
    QLineEdit* editUniverse;
    QGroupBox* grpbBox;
    QCheckBox* ckbxChannelClear;
    QCheckBox* ckbxNewChanNumber;
    QLineEdit* editChanOffset;
    QPushButton* pushOK;
    QPushButton* pushCancel;
    QRadioButton* radoSelectedFixtures;
    QRadioButton* radoPosition;
    KEPopupMenu* popmPosition;

private:
    // The copies' unit numbers in source order; empty when neither option is on.
    QStringList unitNumbers(const std::vector<std::shared_ptr<CFixture>>& fixtures, int64_t count) const;
    PositionsFiller mPositionsFiller;
};
