#pragma once

#include "common/TextFileSave.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class CScript;
class QCheckBox;
class QPlainTextEdit;
class QTimer;
class ToolbarScripting;
class QAction;

// A floating editor for one Lua text: opens and saves it as a plain text
// file (UTF-8, the platform's line ends, written safely) and runs it as a
// temporary "ScriptEditor" entry of the application's script list. The run
// is followed by identity, once a second and after every change, and only
// this window's entry is taken out of the list when it ends or is stopped.
// Closing asks about unsaved changes; it does not stop a run. Several editors
// may be open at once. Destroyed when closed. Main thread only.
class dlogScriptEditor : public QMainWindow {
public:
    // What the editor reaches of the application, which installs it.
    struct Host {
        // Appends the entry to the script list; answers its index.
        std::function<int64_t(std::shared_ptr<CScript>)> AppendScript;
        std::function<void(int64_t index, bool quiet)> RunScriptByIndex;
        // Takes that entry (by identity) out of the list, when it is there.
        std::function<void(const std::shared_ptr<CScript>&)> RemoveScript;
    };
    static void SetHost(Host host);

    explicit dlogScriptEditor(QWidget* parent = nullptr);

    void RunScript();
    void OpenScript();
    void StopScript();
    void SaveAsScript();
    void SaveScript();
    void UpdateControlState();
    // The save-changes question; true: the caller must not go on.
    bool CancelScriptClose();

    bool ScriptDirty() const;
    void SetScriptDirty(bool dirty);
    // The file the editor is tied to; empty for none.
    QString CurrentScriptFile() const { return mCurrentScriptFile; }
    // The entry of the run this window follows; none while idle.
    std::shared_ptr<CScript> RunEntry() const { return mRunEntry; }

    void tbarScripting_Action(QAction* item);
    void textScript_TextChange();
    void timrScriptRunCheck_Action();
    bool Event_CancelClose(bool appQuitting);

    QPlainTextEdit* textScript = nullptr;
    ToolbarScripting* tbarScripting = nullptr;
    QCheckBox* ckbxOutputWindow = nullptr;
    QTimer* timrScriptRunCheck = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Lays out the content area's controls when it changes size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Open();
    // Writes the text with the platform's line ends; a failure is shown.
    TextFileSave::Result writeText(const QString& path) const;

    QString mCurrentScriptFile;
    std::shared_ptr<CScript> mRunEntry;
};
