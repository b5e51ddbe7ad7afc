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
// The field's keys are filtered to digits, Backspace and Delete (at most three
// characters); a change of its text reaches the bank only after such a key
// (mEventWasKey), so a paste and the window's own writes into the field stay
// in the field. A let-through key that changes nothing leaves the flag set,
// and the next change, whatever its cause, is then applied as if typed.
class windDIPSwitchCalculator : public QWidget {
public:
    explicit windDIPSwitchCalculator(QWidget* parent = nullptr);
    // The open calculator, or a new hidden one; the caller shows it.
    static windDIPSwitchCalculator* ImplicitInstance();

    void Event_Open();
    // True swallows the key (given as its one-character text).
    bool editValue_KeyDown(const QString& key);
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mEventWasKey = false;
    double fieldNumber() const;
    void setField(const QString& text, bool red);
    void setFieldColour(bool red);
    void configureFromPopups();
};
