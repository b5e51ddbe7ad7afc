#pragma once

#include <QDialog>
#include <QList>
#include <memory>

class CScript;
class ListSheet;
class QAction;
class QMenu;
class QPushButton;

// The trigger table of the loaded scripts: per script its trigger type (by
// caption, from one shared cell menu), trigger value and output-window flag.
// Every change lives in the grid until OK writes it into the scripts and has
// each save itself; Cancel and the close box leave no trace. ShowDialog
// answers whether a trigger type changed (the Scripts menu then needs a
// rebuild). One instance per opening. Main thread only.
class dlogManageScripts : public QDialog {
public:
    // The application's script list; a row's tag is its index there, and an
    // empty slot gets no row.
    explicit dlogManageScripts(QList<std::shared_ptr<CScript>> scripts, QWidget* parent = nullptr);

    bool ShowDialog();

    // The grid calls it before it writes the chosen caption into the cell;
    // true would stop that write.
    bool listScripts_CellMenuChanged(ListSheet* sender, int64_t row, int64_t column, QAction* item);
    void listScripts_SelectionChanged();
    void pushOK_Action();
    void pushCancel_Action();
    void pushTriggerCapture_Action();

    // Asks for one key press (the trigger capture dialog by default; tests).
    void SetKeyCapture(std::function<QString()> capture) { mKeyCapture = std::move(capture); }

    ListSheet* listScripts = nullptr;
    QPushButton* pushTriggerCapture = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* pushOK = nullptr;

private:
    void Event_Open();
    void BuildTriggerMenu();
    void PopulateList();
    void RefreshGrid_TriggerValue();
    void SaveSettings();
    void Action_OK();
    void Action_Cancel();
    void Action_TriggerCapture();
    void Action_ListSelectionChanged();
    std::shared_ptr<CScript> scriptOfRow(int64_t row) const;

    QList<std::shared_ptr<CScript>> mScripts;
    std::shared_ptr<QMenu> mTriggerMenu;
    bool mRefreshMenu = false;
    std::function<QString()> mKeyCapture;
};
