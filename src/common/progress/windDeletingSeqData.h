#pragma once

#include <QDialog>

class QLabel;

// "Deleting Data": the notice on screen while one imported sequence's rows
// are deleted. One fixed line, no buttons, no logic. One shared instance,
// visible from its creation and gone once closed. Main thread only.
class windDeletingSeqData : public QDialog {
    Q_OBJECT
public:
    // The open notice, or a new one, shown at once.
    static windDeletingSeqData* ImplicitInstance();
    // The open notice, or null.
    static windDeletingSeqData* OpenInstance();
    // Shows the notice and paints it before returning: the deletion that
    // follows holds the main thread without going back to the event loop.
    static windDeletingSeqData* ShowPainted();
    // Closes the open notice, if any.
    static void CloseInstance();

    QLabel* StaticText1() const { return mStaticText1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    windDeletingSeqData();

    QLabel* mStaticText1;
};
