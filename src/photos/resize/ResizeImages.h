#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class CCueList_CueInfo;
class CPresetData_PresetInfo;
class FwPicture;
class SQLiteDatabase;

// The shared state and routines of a photo resize run: the settings the resize
// photos dialog leaves for the progress dialog, the lists of what a listed run
// works on (UUIDs: the worker loads its own copy of each record, never the
// views' records), and the picture rule.
//
// The settings and lists belong to the main thread. A run's worker gets a copy
// of the settings and the list moved out of the module, so nothing here is
// shared between threads. The picture routines are pure and may run anywhere;
// their failures (a picture that cannot be decoded or encoded) are answered as
// "unchanged", never raised.
namespace ResizeImages {

enum class eModifyImageType : int64_t { PresetImages = 0, CueImages = 1, ReferenceImages = 2 };

struct Settings {
    eModifyImageType ModifyImageType = eModifyImageType::PresetImages;
    double ScaleFactor = 0.0;
    bool DoNotResizeSmallerThan = false;
    int64_t MinimumWidth = 800;
    int64_t MinimumHeight = 600;
    bool ResizeCurrentlyViewed = false;
    bool ResizeSelected = false;
    bool ResizeAll = false;
    bool IncludeChannels = false;
};

// The program run's settings, as the last confirmation left them.
Settings& CurrentSettings();
// True once a confirmation completed; the dialog then restores the settings.
bool SettingsSaved();
void SetSettingsSaved();
// Back to the program's start state, lists emptied (tests).
void ResetSettings();

// The UUIDs of a listed run, in run order.
QStringList& PresetUUIDList();
QStringList& CueUUIDList();
void ClearPresetLists();
void ClearCueObjectList();

struct Target {
    int width = 0;
    int height = 0;
    double factor = 0;
    bool operator==(const Target&) const = default;
};
// The size a W x H photo becomes under the settings, or nothing when the rule
// leaves it alone (or a side would fall below one pixel). Sides are cut to
// whole pixels; with the minimum rule a photo that plain scaling would take
// below the minimum is fitted by the larger of the two ratios.
std::optional<Target> ComputeResizeTarget(int64_t width, int64_t height, const Settings& settings);

// Resizes an encoded photo in place; true when it changed. The size comes from
// the image header, so a photo the rule leaves alone is never decoded.
bool ResizePicture(FwPicture& picture, const Settings& settings);

// The changed photo slots of a record after ResizeRecordImages: index 0-3 for
// Image1-Image4, the new bytes where a slot changed.
using ChangedPhotos = std::array<std::optional<QByteArray>, 4>;
bool AnyChanged(const ChangedPhotos& changed);

// Resizes the four photos of a record in memory (reading unread preset photos
// first); nothing else of the record changes and nothing is saved.
ChangedPhotos ResizePresetObjectImages(CPresetData_PresetInfo& preset, const Settings& settings);
ChangedPhotos ResizeCueObjectImages(CCueList_CueInfo& cue, const Settings& settings);

// The UUIDs of every preset entry, each followed, with `includeChannels`, by
// its channel entries in ChannelNumber order; of the given presets the same.
// Empty UUIDs are skipped. False with `error` set when a query failed.
bool PrepareAllPresetUUIDList(SQLiteDatabase& db, bool includeChannels, QStringList& out, QString& error);
bool PreparePresetUUIDList(SQLiteDatabase& db, const QStringList& presets, bool includeChannels, QStringList& out,
                           QString& error);
// The UUIDs of every cue information row.
bool PrepareAllCueUUIDList(SQLiteDatabase& db, QStringList& out, QString& error);

} // namespace ResizeImages
