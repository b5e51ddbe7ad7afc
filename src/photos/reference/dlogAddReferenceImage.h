#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

// Asks how a new reference image is made: 1 "Load Image File", 2 "Copy an
// existing Image", 0 when cancelled. One dialog per question, window-modal.
class dlogAddReferenceImage : public QDialog {
public:
    explicit dlogAddReferenceImage(QWidget* parent = nullptr);

    // Runs the dialog and answers the choice once it has closed.
    int64_t ShowDialog();
    int64_t ReturnValue() const { return mReturnValue; }

    void Action_OK();
    void Action_Cancel();

    QLabel* lablHeader = nullptr;
    QRadioButton* radoFile = nullptr;
    QRadioButton* radoCopy = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* pushOK = nullptr;

private:
    int64_t mReturnValue = 0;
};
