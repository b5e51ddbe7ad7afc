#pragma once

#include <QDialog>

class QLabel;

// The notice on screen while imported patch data is deleted: one fixed line,
// no buttons, no logic. One shared instance, made on first use and gone once
// closed. Showing it returns at once. Main thread only.
class windDeletingPatchData : public QDialog {
public:
    explicit windDeletingPatchData(QWidget* parent = nullptr);

    // The open window, or a new, visible one.
    static windDeletingPatchData* ImplicitInstance();
    // The open window, or null.
    static windDeletingPatchData* OpenInstance();

    QLabel* StaticText1;

protected:
    void closeEvent(QCloseEvent* event) override;
};
