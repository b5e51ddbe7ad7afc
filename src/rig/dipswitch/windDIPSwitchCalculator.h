#pragma once

#include <QWidget>

class DIPSwitchControl;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// "DIP Switch Calculator" of the Utilities menu: a number typed into the field
// shows on a bank of 8, 9 or 10 switches (6 to 10 of them setting the number),
// and switches set with the mouse write their number back into the field. The
// bank keeps the arithmetic; this window wires its controls to it. It needs no
// show, reads and writes nothing and keeps nothing between openings; closing
// it discards it. Main thread only.
//
// The field takes digits only (at most three) and only the user's edits reach
// the bank, pasted ones too; the window's own writes into the field are made
// with its signals blocked, so they never feed back into the bank.
class windDIPSwitchCalculator : public QWidget {
public:
    explicit windDIPSwitchCalculator(QWidget* parent = nullptr);
    // The open calculator, or a new hidden one; the caller shows it.
    static windDIPSwitchCalculator* ImplicitInstance();

    void Event_Open();
    void editValue_TextChange();
    void DIPSwitchControl1_AddressChanged(int64_t address, bool overflow);
    void popmControlNumDIPSwitch_Change();
    void popmControlNumDIPisAddress_Change() { popmControlNumDIPSwitch_Change(); }
    void ckbxControlDIPAllOffIsOne_Action();
    void ckbxOffIsOn_Action();
    void ckbxShowValues_Action();

    QGroupBox* grpbDIPSwitch;
    QCheckBox* ckbxControlDIPAllOffIsOne;
    QLabel* StaticText11;
    QComboBox* popmControlNumDIPSwitch;
    QLabel* StaticText12;
    QComboBox* popmControlNumDIPisAddress;
    QCheckBox* ckbxOffIsOn;
    QCheckBox* ckbxShowValues;
    DIPSwitchControl* DIPSwitchControl1;
    QGroupBox* GroupBox1;
    QLineEdit* editValue;

private:
    double fieldNumber() const;
    void setField(const QString& text, bool red);
    void setFieldColour(bool red);
    void configureFromPopups();
};
