#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class ccOKCancel;

// Asks for a custom report page width and height in points. The caller makes
// one per use and calls Display with the current size; only when that answers
// True do the two values hold the new size. Values show with one decimal and
// are read back as the number each text begins with; OK refuses a blank,
// zero or negative field with "Validation Error" / "Invalid Page Size" and
// puts the focus there. Cancel, Escape and the close box leave the values as
// they were. No upper bound. Main thread only.
class dlgPageSize : public QDialog {
public:
    explicit dlgPageSize(QWidget* parent = nullptr);

    bool Display(double& width, double& height);
    bool Validate();

    void ccOKCancel1_OKClicked();
    void ccOKCancel1_CancelClicked();

    ccOKCancel* ccOKCancel1() const { return mButtons; }
    QLabel* Label1() const { return mLabel1; }
    QLineEdit* txtWidth() const { return mWidth; }
    QLineEdit* txtHeight() const { return mHeight; }
    QLabel* Label2() const { return mLabel2; }
    QLabel* Label3() const { return mLabel3; }

    // True only after an OK that passed Validate.
    bool bSave = false;

private:
    ccOKCancel* mButtons = nullptr;
    QLabel* mLabel1 = nullptr;
    QLineEdit* mWidth = nullptr;
    QLineEdit* mHeight = nullptr;
    QLabel* mLabel2 = nullptr;
    QLabel* mLabel3 = nullptr;
};
