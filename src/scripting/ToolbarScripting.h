#pragma once

#include <QToolBar>

class QAction;

// The script editor's toolbar: Open, Save, Save As, a separator, Run, Stop,
// at fixed indexes (the editor's run control addresses them by index). It
// only reports the pressed item (QToolBar::actionTriggered); the window
// carries the command out. Every item is enabled when built.
class ToolbarScripting : public QToolBar {
public:
    explicit ToolbarScripting(QWidget* parent = nullptr);

    // The item at a position, none outside 0 to 5.
    QAction* Item(int index) const;
    int Count() const { return 6; }

    QAction* buttonOpen = nullptr;
    QAction* buttonSave = nullptr;
    QAction* buttonSaveAs = nullptr;
    QAction* ToolItem4 = nullptr;
    QAction* buttonRun = nullptr;
    QAction* buttonStop = nullptr;
};
