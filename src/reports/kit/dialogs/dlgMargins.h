#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class ccOKCancel;

// Asks for the four report page margins in points, in the order left, right,
// top, bottom. The caller makes one per use and calls Display with the
// current margins; only when that answers True do the four values hold the
// new ones. Values show with one decimal and are read back as the number
// each text begins with (0 when none). OK refuses only a blank field, the
// first in that order, with "Validation Error" / "Invalid Margin" and puts the
// focus there; any number, negative ones too, passes. Cancel, Escape and the
// close box leave the values as they were. Main thread only.
class dlgMargins : public QDialog {
public:
    explicit dlgMargins(QWidget* parent = nullptr);

    bool Display(double& left, double& right, double& top, double& bottom);
    bool Validate();

    void ccOKCancel1_OKClicked();
    void ccOKCancel1_CancelClicked();

    ccOKCancel* ccOKCancel1() const { return mButtons; }
    QLabel* Label1() const { return mLabel1; }
    QLineEdit* txtLeft() const { return mLeft; }
    QLineEdit* txtRight() const { return mRight; }
    QLineEdit* txtTop() const { return mTop; }
    QLineEdit* txtBottom() const { return mBottom; }
    QLabel* Label2() const { return mLabel2; }
    QLabel* Label3() const { return mLabel3; }
    QLabel* Label5() const { return mLabel5; }
    QLabel* Label6() const { return mLabel6; }

    // True only after an OK that passed Validate.
    bool bSave = false;

private:
    ccOKCancel* mButtons = nullptr;
    QLabel* mLabel1 = nullptr;
    QLineEdit* mLeft = nullptr;
    QLineEdit* mRight = nullptr;
    QLineEdit* mTop = nullptr;
    QLineEdit* mBottom = nullptr;
    QLabel* mLabel2 = nullptr;
    QLabel* mLabel3 = nullptr;
    QLabel* mLabel5 = nullptr;
    QLabel* mLabel6 = nullptr;
};
