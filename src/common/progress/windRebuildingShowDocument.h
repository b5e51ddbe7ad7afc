#pragma once

#include <QDialog>

class QLabel;

// "Deleting Data" (the title it has always had): the notice on screen while
// a show document is rebuilt. Two fixed lines, no buttons, no logic. One
// shared instance, visible from its creation and gone once closed. Main
// thread only.
class windRebuildingShowDocument : public QDialog {
    Q_OBJECT
public:
    // The open notice, or a new one, shown at once.
    static windRebuildingShowDocument* ImplicitInstance();
    // The open notice, or null.
    static windRebuildingShowDocument* OpenInstance();
    // Shows the notice and paints it before returning: the rebuild that
    // follows holds the main thread without going back to the event loop.
    static windRebuildingShowDocument* ShowPainted();
    // Closes the open notice, if any.
    static void CloseInstance();

    QLabel* StaticText1() const { return mStaticText1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    windRebuildingShowDocument();

    QLabel* mStaticText1;
};
