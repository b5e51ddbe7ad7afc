#pragma once

#include "imports/vx76/stream/Vx76ImportOptions.h"
#include "imports/vx76/stream/Vx76Objects.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CueLedger;
struct CueDataConsoleContext;
struct CueKey;
struct DocContext;
struct Vx76ImportContext;
class Vx76ReplacedKinds;

// The writers of one streaming Vx76 import run: the handlers hand each
// finished device, preset, palette, group and cue to them, and they store it
// in the context's show as new rows, never merging with existing ones. Each
// kind is gated by the run's options; a save the database refuses leaves that
// row out and is not counted, with a line in the import log (and, but for a
// cue's rows, in the system debug log), and the run goes on; a cue's cue data rows are
// told to the run's cue rows unit, when it has one. The removal of what the
// run replaces is given to the run's removals (Vx76ReplacedKinds) before the
// file is read, and each kind's goes in with the first of the file's rows of
// that kind the show takes: a removal the show refuses keeps the file out.
// Exceptions pass to the caller. The writers open no transaction of their
// own: the run's thread holds one around each chunk of the file. They run on
// that thread; the counters may be read from any thread.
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

    // Gives the run's removals of what it replaces: every kind when it
    // replaces all console data, else only the kinds it imports, in the order
    // beam, colour, cue, group, patch, preset data. Each is tried and then
    // held until the show takes a row of the file of its kind (the patch with
    // the first device, …), so a kind the show takes none of keeps its old
    // rows; a preset type the show holds no rows of has nothing to remove and
    // logs so. A kind the show refuses to give up ends the removals: false,
    // with the reason in `error` and the removal's error lines logged (the
    // kinds after it are not given); nothing is removed then.
    bool DeleteData(Vx76ReplacedKinds& kinds, QString& error);

    virtual void SavePatch(const Vx76DeviceObject* device);
    virtual void SavePreset(const Vx76PresetPaletteObject* preset);
    virtual void SaveColorPalette(const Vx76PresetPaletteObject* palette);
    virtual void SaveBeamPalette(const Vx76PresetPaletteObject* palette);
    virtual void SaveGroup(const Vx76GroupObject* group);
    // Changes the parameter records it stores: an intensity's label becomes
    // "Inten", an unreferenced value's reference label becomes its value.
    virtual void SaveCue(Vx76CueObject* cue);
    // The four version lines and the show's console control type: the lines
    // once per run, when LogVersionInfo has not written them at the root's start.
    void SaveVersionInfo(const Vx76InfoObject* info);
    // The four version lines, at the root's start: the lines that name a
    // refused row of the file then stand under them in the log.
    void LogVersionInfo(const Vx76InfoObject* info);
    bool VersionInfoSaved() const { return mVersionInfoSaved; }
    // Whether cue rows were set aside for a row of another kind
    // (Vx76ImportContext::setAsideCueRows) and wait to be written again.
    bool HasCueRowsAside() const { return !mAsideCues.empty() || mAsideData > 0; }
    // Writes the cue rows set aside again, in the run's unit of cue rows now
    // begun, and tells its ledger of the cues refused and the cue data brought
    // with them; nothing when none were set aside.
    void WriteCueRowsAside();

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
    bool deletePresetType(Vx76ReplacedKinds& kinds, const QString& presetType, const QString& kind, QString& error);
    // One of the window's table removals: its "Deleted all …" lines go to the
    // log once it stood, its error lines at once when the show refuses it.
    bool deleteTables(Vx76ReplacedKinds& kinds, const QString& kind, bool (*remove)(DocContext&, QStringList&, QStringList&),
                      QString& error);
    // A cue of the file the unit of the run's cue rows holds with none of its
    // cue data stored: its row (nothing for one the show refused) and its key.
    struct HeldCue {
        std::shared_ptr<const Vx76CueObject> row; // the cue without its fixtures; null: refused
        QString stackKey;
        QString cueNumber;
        int64_t entry = 0;
    };
    // One cue element: its row, then its cue data. `entry`: its ordinal in
    // the file (CueKey::entry).
    void saveCue(Vx76CueObject& cue, int64_t entry);
    // The cue's row: whether it went in (counted, or logged when refused),
    // told to the unit's ledger when there is one.
    bool saveCueRow(const Vx76CueObject& cue, const CueKey& key, CueLedger* cues, QString& refusal);
    // Before a row of another kind: the unit's held cue rows are set aside.
    void otherRows();
    // A row of the file in the run's open level: whether it went in.
    bool write(const QString& kind, const std::function<bool()>& save);
    // A refused save: one line in the system debug log and the import log.
    void reportSaveError(const QString& text) const;

    Vx76ImportContext& mCtx;
    Vx76ImportOptions mOptions;
    std::shared_ptr<const CueDataConsoleContext> mCueContext;
    // The cues the run's unit holds with none of their cue data stored, and
    // the cue data rows the file brought with them (refused, or left out with
    // a refused cue row); those set aside, to be written again.
    std::vector<HeldCue> mHeldCues, mAsideCues;
    int64_t mHeldData = 0, mAsideData = 0;
    int64_t mCueEntries = 0;
    bool mVersionInfoSaved = false;
    bool mVersionLinesLogged = false;
    std::atomic<int64_t> mPatchDevicesImported{0}, mPresetsImported{0}, mColorPalettesImported{0}, mBeamPalettesImported{0},
        mGroupsImported{0}, mCuesImported{0};
};
