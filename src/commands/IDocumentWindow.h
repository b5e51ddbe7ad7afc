#pragma once

#include "commands/CDocumentPreferences.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CPosition;
class IPatchCache;
class IPatchSystem;
class IPresetDocumentationView;
class KEPopupMenu;
class RecordSet;
class IRigDataView;
class ISwapOutView;

// What the commands need of the open show's document window. The main window
// implements it and registers itself while it is the current document. The
// operations with a body are what a window without that part would do; the
// main window overrides them.
class IDocumentWindow {
public:
    virtual ~IDocumentWindow() = default;

    virtual CDocumentPreferencesPtr mDocumentPreferences() const = 0;
    virtual void SetDocumentPreferences(const CDocumentPreferencesPtr& preferences) = 0;
    // Writes the current preferences into the show and, on success, marks it changed.
    virtual void SaveShowPreferences() = 0;
    // SaveShowPreferences run inside a step: a write that failed is not told
    // while the step's transaction is open (the show file would stay locked
    // while the box waits); its database message is put in `refusal`, for
    // TellShowPreferencesRefused once the step is taken back.
    virtual void SaveShowPreferencesInStep(QString& refusal)
    {
        (void)refusal;
        SaveShowPreferences();
    }
    // Tells the user that the show refused to store the preferences, as
    // SaveShowPreferences tells a write of them that failed; false when the
    // window has no store of its own to tell it.
    virtual bool TellShowPreferencesRefused(const QString& databaseMessage)
    {
        (void)databaseMessage;
        return false;
    }
    // Marks the show changed, so closing it asks to save.
    virtual void MakeShowDocumentDirty() {}
    // The photo canvases and the ribbon icon keep their own copy of the
    // preferences' highlight colour: they take it again from the current
    // preferences after these were replaced.
    virtual void HighlightColourChanged() {}
    virtual IRigDataView* viewRigData() = 0;
    virtual IPresetDocumentationView* viewPresetDocumentation() = 0;
    virtual ISwapOutView* viewSwapOut() { return nullptr; }

    // Rebuilds every system's slot occupancy and the patch cache from the show.
    virtual void LoadPatchedUniverseArray() {}
    // Lists the show's DMX systems anew, each with an empty occupancy.
    virtual void BuildDMXSystemArray() {}
    // Refills the systems window's list while it is open.
    virtual void PopulateSystemsWindow() {}
    // Refills the wheel load view's list of loads and shows the view.
    virtual void DisplayWheelLoads() {}
    // Sets the system of the fixture's entry in the patched-fixture list.
    virtual void SetSystemInPatchedFixtureArray(const QString& uuid, int64_t system) { (void)uuid, (void)system; }
    // The name of DMX system 1 to 10; empty for a number without a system.
    virtual QString DMXSystemName(int64_t system) const
    {
        (void)system;
        return QString();
    }
    // The patch map of DMX system 1 to 10; null for any other number or a
    // system without a map.
    virtual IPatchSystem* GetPatchSystem(int64_t system)
    {
        (void)system;
        return nullptr;
    }
    // Whether a slot of the range is held by another patch point as well
    // (patch point 0 main .. 4 supply); a window without occupancy says no.
    virtual bool IsDMXAddressOverlapping(const QString& fixtureUUID, int64_t system, int64_t universe, int64_t address,
                                         int64_t count, int64_t patchPoint) const
    {
        (void)fixtureUUID, (void)system, (void)universe, (void)address, (void)count, (void)patchPoint;
        return false;
    }
    // The show's position names in list order; update first brings the list
    // up to date with the positions that fixtures name.
    virtual QStringList PositionNames(bool update)
    {
        (void)update;
        return {};
    }
    // The show's positions in list order; null for a window without them.
    virtual std::vector<std::shared_ptr<CPosition>>* PositionsArray() { return nullptr; }
    // Adds the positions that fixtures name and the list lacks; unless
    // skipCounts, recounts each position's fixtures and their weight.
    virtual void UpdatePositionsArray(bool skipCounts) { (void)skipCounts; }
    // Replaces the rows of Positions by the list. A write the show refuses is
    // shown in a box, or, given `refusals`, added to them untold: a step
    // writing the table tells it once the show has taken the step back.
    virtual void SavePositionsArray(QStringList* refusals = nullptr) { (void)refusals; }
    // The main window's popups of a rig cell (rows without tags, the current
    // value preselected quietly); a window without them leaves the popup as it is.
    virtual void BuildPositionsPopup(KEPopupMenu* popup, const QString& current) { (void)popup, (void)current; }
    virtual void BuildOrientationPopup(KEPopupMenu* popup, const QString& current) { (void)popup, (void)current; }
    virtual void BuildMountingPopup(KEPopupMenu* popup, const QString& current) { (void)popup, (void)current; }
    // The distinct layers of the rig's fixtures, an empty one as an empty row.
    virtual void BuildConsolePatchLayerPopup(KEPopupMenu* popup, const QString& current) { (void)popup, (void)current; }
    virtual int64_t BuildLampPopup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
    {
        (void)popup, (void)profile, (void)current;
        return -1;
    }
    virtual int64_t BuildLensPopup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
    {
        (void)popup, (void)profile, (void)current;
        return -1;
    }
    virtual int64_t BuildInternalLensPopup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
    {
        (void)popup, (void)profile, (void)current;
        return -1;
    }
    virtual int64_t BuildBay1Popup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
    {
        (void)popup, (void)profile, (void)current;
        return -1;
    }
    virtual int64_t BuildBay2Popup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
    {
        (void)popup, (void)profile, (void)current;
        return -1;
    }
    virtual void BuildGoboColourLoadPopup(KEPopupMenu* popup, RecordSet* loads, const QString& current)
    {
        (void)popup, (void)loads, (void)current;
    }
    // The show's ConsoleDataFormat (1 grandMA1 .. 7 grandMA3; 0 none).
    virtual int64_t GetConsoleDataFormat() const { return 0; }
    // Whether the window's tracked cue data are being built right now.
    virtual bool IsTrackedCueDataThreadRunning() const { return false; }
    // Whether the show holds rig fixtures / an imported console patch.
    virtual bool HasRigData() const { return false; }
    virtual bool HasConsolePatchData() const { return false; }
    // The fixture type of a channel or fixture number in the console patch or
    // the rig; empty when none has it.
    virtual QString GetConsoleChannelProfileString(int64_t channel) const
    {
        (void)channel;
        return {};
    }
    virtual QString GetConsoleFixtureProfileString(int64_t fixture) const
    {
        (void)fixture;
        return {};
    }
    virtual QString GetRigFixtureProfileString(int64_t fixtureNumber) const
    {
        (void)fixtureNumber;
        return {};
    }
    virtual QString GetRigChannelProfileString(int64_t channel) const
    {
        (void)channel;
        return {};
    }

    // The lists the window keeps in memory of the show, which a step changes
    // or its refresh fills while the step's transaction is open (the positions
    // list; the DMX systems, their slot occupancy and the patch cache; the
    // systems window and the rig view's cell popups), as they stand before a
    // step. The answer, run once the show refused the step or rolled
    // it back, gives them back as the show holds them, so no later edit or
    // save stores what the step meant to write. A window without such lists
    // answers nothing to run.
    virtual std::function<void()> ListsBeforeStep() { return {}; }

    // Hands an action to the console patch view's dispatcher; a window without
    // that view does nothing.
    virtual void ConsolePatchViewDispatch(const QString& action) { (void)action; }

    // The document's patch cache; null when it has none.
    virtual IPatchCache* GetPatchCache() { return nullptr; }

    // Colours of the changed-field markers, by who made the change: the
    // application's settings, handed on by the window.
    virtual QColor userChangedMarkerColour() const { return QColor(0, 0, 255); }
    virtual QColor importChangedMarkerColour() const { return QColor(255, 0, 255); }
    virtual QColor networkChangedMarkerColour() const { return QColor(0, 255, 255); }
    virtual QColor consoleChangedMarkerColour() const { return QColor(0, 255, 0); }

    // The status bar's general and mode panes; a window without a status bar
    // shows nothing.
    virtual void StatusBar_SetGeneralStatus(const QString& text) { (void)text; }
    virtual void StatusBar_SetModeStatus(const QString& text, bool blink) { (void)text, (void)blink; }

    // The report page's ribbon buttons "ReportPrint", "ReportSavePDF",
    // "ReportRefresh" and "ReportTemplateEditor" (whose menu holds the template
    // commands); a window without a ribbon has nothing to switch.
    virtual void SetReportPrintEnable(bool enable) { (void)enable; }
    virtual void SetReportSaveAsPDFEnable(bool enable) { (void)enable; }
    virtual void SetReportRefreshEnable(bool enable) { (void)enable; }
    virtual void SetReportEditTemplateEnable(bool enable) { (void)enable; }

    // Shows a dialog or window of the show by class name, modal within this
    // window, and answers what it hands back (invalid: nothing shown).
    virtual QVariant OpenDialog(const QString& dialogClass, const QVariantList& args = {})
    {
        (void)dialogClass, (void)args;
        return {};
    }

    // The current document window, or null when no show is open.
    static IDocumentWindow* Current();
    static void SetCurrent(IDocumentWindow* window);
    // The current document window; raises the nil-object exception naming
    // `who` when no show is open.
    static IDocumentWindow& Require(const QString& who);
};
