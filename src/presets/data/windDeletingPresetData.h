#pragma once

#include <QWidget>

class QLabel;

// "Deleting Data": the notice on screen while one preset type's console data
// are deleted. One fixed line, no buttons, no logic. One shared instance,
// visible from its creation and gone once closed. Main thread only.
class windDeletingPresetData : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one, shown at once.
    static windDeletingPresetData* ImplicitInstance();
    // The open window, or null.
    static windDeletingPresetData* OpenInstance();
    // Shows the window and paints it at once: the deletion that follows runs
    // on this thread without returning to the event loop.
    static windDeletingPresetData* ShowPainted();
    // Closes the open window, if any.
    static void CloseInstance();

    QLabel* StaticText1() const { return mStaticText1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    windDeletingPresetData();

    QLabel* mStaticText1;
};
