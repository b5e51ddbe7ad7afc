#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Patches the rig data view's selected fixtures: from a start address (in
// list or reverse order, stepping by each fixture's channels or an offset),
// unpatch, move to another universe, or start click patching. Every setting
// is the state of a control; OK checks the typed universe, address and offset
// (each failure with its message, the dialog staying open) and then calls the
// current show's rig data view, which makes the undoable changes; a change
// the show refused keeps the dialog open with its entries, for OK once the
// show is free. One shared instance, made anew
// once closed. Main thread only.
class dlogPatch : public QDialog {
public:
    explicit dlogPatch(QWidget* parent = nullptr);

    // The open dialog, or a new one.
    static dlogPatch* ImplicitInstance();

    void radoPatch_Action();
    void radoFixture_Action();
    void radoOffset_Action();
    void radoClickPatch_Action();
    void radoUnpatch_Action();
    void pushOK_Action();
    void pushCancel_Action();
    void radoChangeUniverse_Action();
    void Event_Open();

    QRadioButton* radoPatch;
    QGroupBox* GroupBox2;
    QLabel* textUniverse;
    QLineEdit* editDMXUniverse;
    QLineEdit* editDMXAddress;
    QLabel* textAddress;
    QLabel* textIncrement;
    QLineEdit* editDMXOffset;
    QRadioButton* radoFixture;
    QRadioButton* radoOffset;
    QRadioButton* radoClickPatch;
    QLabel* StaticText4;
    QRadioButton* radoUnpatch;
    QPushButton* pushOK;
    QPushButton* pushCancel;
    QCheckBox* ckbxPatchReverse;
    QRadioButton* radoChangeUniverse;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setOperationControls(bool universe, bool address, bool offset, bool increment, bool reverse);
    bool mOpened = false;
    // Set once OK or Cancel ended it: the next use gets a new dialog.
    bool mClosed = false;
};
