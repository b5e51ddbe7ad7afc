#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class IMessageSubject;
class SQLiteDatabase;
class QWidget;

// What the preset documentation view asks of the show window it sits on,
// beside the document services every command reaches (IDocumentWindow). The
// bodies are a window without those parts: no ribbon, no virtual console, no
// cue list, no scripts. The main window installs its own. Main thread only.
class IPresetDocumentationHost {
public:
    virtual ~IPresetDocumentationHost() = default;

    // The ribbon button of that identifier ("AddPresets", "HighlightColour" …).
    virtual void SetRibbonButtonEnabled(const QString& id, bool enabled) { (void)id, (void)enabled; }
    virtual void SetRibbonButtonIcon(const QString& id, const QImage& icon) { (void)id, (void)icon; }
    // The window's virtual console; null when the show's format has none.
    virtual IMessageSubject* VirtualConsole() { return nullptr; }
    // Selects the cue in the cue list view and shows the cue list page.
    virtual void ShowCueInCueList(const QString& cue) { (void)cue; }
    // The show's tracked cue data; null until they are built.
    virtual std::shared_ptr<SQLiteDatabase> TrackedCueDataDB() const { return nullptr; }
    // Brings the window's set list up to date and answers it.
    virtual QStringList BuildSetList() { return {}; }
    // The scripts bound to a preset or channel selection of this view.
    virtual void ScriptTrigger_PresetDoc_Preset() {}
    virtual void ScriptTrigger_PresetDoc_Channel() {}
    // Whether the Alt (Option) key is held down now.
    virtual bool IsAltKeyDown() const { return false; }
    // The window the view's dialogs open within; null: the view's own window.
    virtual QWidget* DialogParent() { return nullptr; }
    // The manual order dialog and the save-order dialog (which answers the
    // name it saved, empty when cancelled). A window without them shows nothing.
    virtual void ShowManualSortDialog(const QString& sortName) { (void)sortName; }
    virtual QString ShowAddUserSortDialog(const QString& sortName, const QString& filterType, const QString& filter,
                                          int64_t match)
    {
        (void)sortName, (void)filterType, (void)filter, (void)match;
        return {};
    }
};
