#pragma once

#include "imports/vx76/stream/Vx76ImportOptions.h"
#include "imports/vx76/stream/Vx76Objects.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

struct CueDataConsoleContext;
struct DocContext;
struct Vx76ImportContext;

// The writers of one streaming Vx76 import run: the handlers hand each
// finished device, preset, palette, group and cue to them, and they store it
// in the context's show as new rows, never merging with existing ones. Each
// kind is gated by the run's options; a save the database refuses leaves that
// row out and is not counted, with a line in the system debug log (a cue's
// rows: in the import log), and the run goes on; a cue's cue data rows are
// told to the run's cue rows unit, when it has one. The removal of what the
// run replaces is one step of the thread's: a removal the show refuses ends
// the step, and the thread keeps the file out. Exceptions pass to the caller. The writers open no transaction of their own: the
// run's thread holds one around the removal and around each chunk of the file. They run on that thread; the counters may be read
// from any thread.
class modVx76StreamImport {
public:
    modVx76StreamImport(Vx76ImportContext& ctx, Vx76ImportOptions options);
    virtual ~modVx76StreamImport() = default;

    const Vx76ImportOptions& ImportOptions() const { return mOptions; }
    Vx76ImportContext& Context() { return mCtx; }

    bool ShouldImportPatch() const { return mOptions.ImportPatch; }
    bool ShouldImportPresets() const { return mOptions.ImportPresets; }
    bool ShouldImportColors() const { return mOptions.ImportColors; }
    bool ShouldImportBeams() const { return mOptions.ImportBeams; }
    bool ShouldImportGroups() const { return mOptions.ImportGroups; }
    bool ShouldImportStack(const QString& stackNumber) const;

    // The non-empty labels, one blank between them.
    static QString JoinLabels(const QString& first, const QString& second, const QString& third);
    // One line of the show's import log; normal lines are dropped while it logs only errors.
    void WriteImportLog(const QString& text, bool isError = false) const;

    // Removes what the run replaces: every kind when it replaces all console
    // data, else only the kinds it imports, in the order beam, colour, cue,
    // group, patch, preset data, inside the thread's transaction of the
    // removal. A kind the show refuses to give up ends the removal: false,
    // with the reason in `error` (the kinds after it do not run). The lines of
    // the removal wait for the end of its step: EndDeleteData logs them in
    // their order, those saying a kind was deleted only when the step was
    // stored.
    bool DeleteData(QString& error);
    void EndDeleteData(bool stored);
    bool DeletePresetData(QString& error) { return deletePresetType(QStringLiteral("Preset"), error); }
    bool DeleteColorData(QString& error) { return deletePresetType(QStringLiteral("Color"), error); }
    bool DeleteBeamData(QString& error) { return deletePresetType(QStringLiteral("Beam"), error); }
    bool DeletePatchData(QString& error);
    bool DeleteGroupData(QString& error);
    bool DeleteCueData(QString& error);

    virtual void SavePatch(const Vx76DeviceObject* device);
    virtual void SavePreset(const Vx76PresetPaletteObject* preset);
    virtual void SaveColorPalette(const Vx76PresetPaletteObject* palette);
    virtual void SaveBeamPalette(const Vx76PresetPaletteObject* palette);
    virtual void SaveGroup(const Vx76GroupObject* group);
    // Changes the parameter records it stores: an intensity's label becomes
    // "Inten", an unreferenced value's reference label becomes its value.
    virtual void SaveCue(Vx76CueObject* cue);
    // The four version lines and the show's console control type.
    void SaveVersionInfo(const Vx76InfoObject* info);
    bool VersionInfoSaved() const { return mVersionInfoSaved; }

    struct Counts {
        int64_t PatchDevicesImported = 0, PresetsImported = 0, ColorPalettesImported = 0, BeamPalettesImported = 0,
                GroupsImported = 0, CuesImported = 0;
    };
    Counts ImportCounts() const;
    void ResetImportCounts();
    // The counts as they were when the show last took a commit, for a run
    // whose later rows the show did not keep.
    void SetImportCounts(const Counts& counts);

private:
    enum class PresetKind { Preset, Color, Beam };
    void savePresetPalette(const Vx76PresetPaletteObject* object, PresetKind kind);
    bool deletePresetType(const QString& presetType, QString& error);
    // One of the window's table removals, its lines kept for EndDeleteData.
    bool deleteTables(bool (*remove)(DocContext&, QStringList&, QStringList&), QString& error);
    void logLater(const QString& text, bool isError = false, bool deleted = false);
    // A refused save: one line in the system debug log.
    void reportSaveError(const QString& text) const;

    Vx76ImportContext& mCtx;
    Vx76ImportOptions mOptions;
    std::shared_ptr<const CueDataConsoleContext> mCueContext;
    // The removal's lines until its step ends; `deleted` marks a line that
    // says rows went.
    struct PendingLine {
        QString text;
        bool isError;
        bool deleted;
    };
    std::vector<PendingLine> mDeleteLines;
    bool mVersionInfoSaved = false;
    std::atomic<int64_t> mPatchDevicesImported{0}, mPresetsImported{0}, mColorPalettesImported{0}, mBeamPalettesImported{0},
        mGroupsImported{0}, mCuesImported{0};
};
